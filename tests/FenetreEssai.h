#pragma once
// What the window's tests share: a window run headless, reached through AccesFenetre and its
// controls' object names; message boxes, beeps and dialogs observed, not shown; a latch that
// holds the engine worker's searches; waits that fail the test when they time out.
#include <gtest/gtest.h>

#include <QAction>
#include <QEventLoop>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "AccesFenetre.h"
#include "Aides.h"
#include "Pixels.h"
#include "Plateforme.h"
#include "TBrandovel.h"

namespace essai {

namespace fs = std::filesystem;

// Runs the event loop until `condition` holds, for at most `delai`; whether it holds. The loop
// wakes at each event (the worker's answers among them) and every 2 ms, for what the worker's
// thread sets.
inline bool Attendre(const std::function<bool()>& condition,
                     std::chrono::milliseconds delai = std::chrono::minutes(5)) {
    if (condition()) return true;
    QEventLoop boucle;
    QTimer regard;
    QObject::connect(&regard, &QTimer::timeout, &boucle, [&] {
        if (condition()) boucle.quit();
    });
    QTimer::singleShot(delai, &boucle, &QEventLoop::quit);
    regard.start(2);
    boucle.exec();
    return condition();
}

// Holds one of the worker's searches, once armed, until released. A held search also goes
// when its stop flag is set (a close request, the window's end): a test that fails while a
// search is held ends at once, and a test can see that a close cancelled the search.
struct Loquet {
    std::atomic<int> laisser{-1}; // searches to let through before holding one; -1: none
    std::atomic<bool> tenue{false};
    std::atomic<bool> relache{false};

    void Armer(int avant = 0) {
        relache = false;
        laisser = avant;
    }
    void Relacher() {
        laisser = -1;
        relache = true;
    }
};

// The worker's hook for `l`: it keeps the latch alive itself, whatever the test's locals.
inline MoteurFenetre::AvantRecherche Tenir(std::shared_ptr<Loquet> l) {
    return [l](const std::atomic<bool>& arret) {
        const int n = l->laisser;
        if (n < 0) return;
        l->laisser = n - 1;
        if (n > 0) return;
        l->tenue = true;
        while (!l->relache && !arret)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        l->tenue = false;
    };
}

inline std::string Lit(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

// A folder of the system's temporary one, named for the test and the process, removed at the
// end.
struct DossierTemporaire {
    fs::path chemin;
    explicit DossierTemporaire(const std::string& nom)
        : chemin(fs::temp_directory_path() / (nom + "-" + std::to_string(::getpid()))) {
        fs::remove_all(chemin);
        fs::create_directories(chemin);
    }
    ~DossierTemporaire() {
        std::error_code e;
        fs::remove_all(chemin, e);
    }
};

// Runs in `dossier` for its lifetime: the window writes ResultaTournoi where it runs.
struct DossierCourant {
    fs::path avant = fs::current_path();
    explicit DossierCourant(const fs::path& dossier) { fs::current_path(dossier); }
    ~DossierCourant() { fs::current_path(avant); }
};

inline QRgb Et(QRgb a, QRgb b) {
    return (a & b) | 0xFF000000u;
}

// The entry of player `type` in the side's player menu: Humain1, Joueur11 … Introspect2.
inline std::string NomEntreeJoueur(int32_t cote, int32_t type) {
    return Joueurs[type].entree + std::to_string(cote);
}

// The three pictures as the controls hold them.
struct Images {
    QImage goban, gauche, droit;
    explicit Images(TBrandovel& f) {
        const AccesFenetre a(f);
        goban = a.Controle<ImageControle>("ImageGoban").Contenu().Image();
        gauche = a.Controle<ImageControle>("ButGauche").Contenu().Image();
        droit = a.Controle<ImageControle>("ButDroit").Contenu().Image();
    }
    friend bool operator==(const Images&, const Images&) = default;
};

class Fenetre : public testing::Test {
  protected:
    std::vector<std::string> messages;
    int bips = 0;
    std::shared_ptr<Loquet> loquet = std::make_shared<Loquet>();
    std::unique_ptr<TBrandovel> f;
    Bitmap goban = ChargerBitmapRessource("GOBAN19X19");
    QString reponseDialogue;
    QString filtreVu, fichierPropose;

    void SetUp() override {
        IntercepteMessage = [this](const QString& t) { messages.push_back(t.toStdString()); };
        IntercepteBip = [this] { ++bips; };
        ExecuterDialogue = [this](QFileDialog& d) {
            filtreVu = d.nameFilters().join(";");
            fichierPropose = d.selectedFiles().value(0);
            return reponseDialogue;
        };
        f = std::make_unique<TBrandovel>(Tenir(loquet));
    }
    void TearDown() override {
        f.reset();
        IntercepteMessage = nullptr;
        IntercepteBip = nullptr;
    }

    AccesFenetre Acces() const { return AccesFenetre(*f); }
    Partie& Jeu() const { return Acces().Jeu(); }
    bool Occupe() const { return Acces().Occupe(); }
    template <class T> T& Controle(const std::string& nom) const {
        return Acces().Controle<T>(nom);
    }
    QAction& Action(const std::string& nom) const { return Controle<QAction>(nom); }
    QAction& EntreeJoueur(int32_t cote, int32_t type) const {
        return Action(NomEntreeJoueur(cote, type));
    }
    QLabel& Label(const std::string& nom) const { return Controle<QLabel>(nom); }
    QString Texte(const std::string& nom) const { return Label(nom).text(); }
    // What the status bar's own part says (results, who thinks, the hint).
    QString Etat() const { return Texte("Etat"); }
    ImageControle& Image(const std::string& nom) const { return Controle<ImageControle>(nom); }
    QPushButton& Bouton(const std::string& nom) const { return Controle<QPushButton>(nom); }

    // Lets the window's engine work end (a reply, a computer game, a tournament).
    static void Attend(TBrandovel& fenetre) {
        ASSERT_TRUE(Attendre([&] { return !AccesFenetre(fenetre).Occupe(); }))
            << "the window's engine work did not end";
    }
    void Attend() const { Attend(*f); }
    void Clique(int32_t c) const {
        ImageControle& image = Image("ImageGoban");
        const QPoint ici(15 + 25 * (Colonne[c] - 1), 15 + 25 * (Ligne[c] - 1));
        QTest::mousePress(&image, Qt::LeftButton, {}, ici);
        QTest::mouseRelease(&image, Qt::LeftButton, {}, ici);
        Attend();
    }
    void Appuie(const std::string& nom) const {
        QTest::mouseClick(&Bouton(nom), Qt::LeftButton);
        Attend();
    }
    void Met(const Damier& d) const {
        Jeu().position = d;
        f->DessinerDamier();
        f->AfficherPlateau();
    }
    QRgb Ecran(int x, int y) const { return Image("ImageGoban").Contenu().Pixel(x, y); }
};

} // namespace essai
