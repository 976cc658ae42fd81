/*
 * Ties the player's rating to the window: it fills the menu with levels, sets the level and seed
 * in the shared partie_, and saves the rating when a game counts. Menu choices reach partie_
 * through ChoisirNiveau, while the window's calls go to suivi_, whose answer Compter turns into a
 * save or nothing. Around a new game the order matters: AvantNouvellePartie while partie_ still
 * holds the old game, ApresNouvellePartie once it holds the new one.
 */
#include "ClassementFenetre.h"

#include <QAction>
#include <QActionGroup>
#include <QDir>
#include <QMainWindow>
#include <QMenu>
#include <QStandardPaths>
#include <QTimer>

#include <chrono>
#include <cmath>

#include "DialogueClassement.h"
#include "EloNiveaux.h"
#include "Plateforme.h"

namespace {

// "A little above" the player: about a 57 % chance for the level.
constexpr double AU_DESSUS = 50;

int64_t Maintenant() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

} // namespace

// The menu's handlers keep `this`, so the object must stay at its address for as long as the
// actions can be triggered.
ClassementFenetre::ClassementFenetre(QMainWindow& fenetre, QMenu& menu, Partie& partie,
                                     std::string chemin)
    : fenetre_(fenetre), partie_(partie), chemin_(std::move(chemin)) {
    if (chemin_.empty())
        chemin_ = QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
                      .filePath("classement.txt")
                      .toStdString();
    menu.addSeparator();
    auto* groupe = new QActionGroup(&menu);
    for (int32_t k = 1; k <= NIVEAUX_MAITRE; ++k) {
        QAction* a = menu.addAction(Legende(k));
        a->setObjectName(QString("MaitreNiveau%1").arg(k));
        a->setCheckable(true);
        groupe->addAction(a);
        QObject::connect(a, &QAction::triggered, &menu, [this, k] {
            // A level picked by hand ends the automatic choice. setChecked doesn't emit triggered,
            // so neither this nor the mark set in ChoisirNiveau calls a handler again.
            automatique->setChecked(false);
            ChoisirNiveau(k);
        });
        niveaux[k - 1] = a;
    }
    niveaux[NIVEAUX_MAITRE - 1]->setChecked(true); // full strength, as before
    automatique = menu.addAction("Niveau automatique");
    automatique->setObjectName("MaitreNiveauAutomatique");
    automatique->setCheckable(true);
    QObject::connect(automatique, &QAction::triggered, &menu, [this](bool oui) {
        if (oui) ChoisirNiveau(NiveauPour(classement_.cote.r));
    });
    menu.addSeparator();
    monClassement = menu.addAction("Mon classement...");
    monClassement->setObjectName("MonClassement");
    QObject::connect(monClassement, &QAction::triggered, &menu,
                     [this] { MontrerClassement(&fenetre_, classement_); });

    std::string message;
    const classement::Chargement c = classement::ChargerClassement(chemin_, classement_, message);
    if (c == classement::Chargement::Ecarte || c == classement::Chargement::Illisible)
        QTimer::singleShot(0, &fenetre_, [this, message] {
            // `message` is captured by copy, since the constructor has returned by the time this
            // runs.
            AfficherBoiteMessage(&fenetre_,
                                 QString::fromStdString("Le classement n'a pas pu être lu ; un "
                                                        "nouveau commence.\n" +
                                                        message));
        });
    NouvelleGraine();
}

QString ClassementFenetre::Legende(int32_t niveau) {
    return QString("Niveau %1 (≈ %2)").arg(niveau).arg(std::lround(ELO_NIVEAUX[niveau - 1].elo));
}

// Takes the level whose Elo lies closest to cote + AU_DESSUS. For a rating of 600 the target is
// 650: of two levels at 610 and 710, the first wins, 40 away against 60. On a tie the lower level
// stays, because the comparison is strict.
int32_t ClassementFenetre::NiveauPour(double cote) {
    int32_t meilleur = 1;
    for (int32_t k = 2; k <= NIVEAUX_MAITRE; ++k)
        if (std::fabs(ELO_NIVEAUX[k - 1].elo - cote - AU_DESSUS) <
            std::fabs(ELO_NIVEAUX[meilleur - 1].elo - cote - AU_DESSUS))
            meilleur = k;
    return meilleur;
}

// `niveau` counts from 1 while the array counts from 0. The group is exclusive, so checking this
// entry unchecks the previous one.
void ClassementFenetre::ChoisirNiveau(int32_t niveau) {
    partie_.budgetMaitre.niveau = niveau;
    niveaux[niveau - 1]->setChecked(true);
}

void ClassementFenetre::NouvelleGraine() {
    // The clock seeds the window's games, so that they vary; the console's stay reproducible.
    partie_.budgetMaitre.graine =
        static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    // A level of 0 stands for none chosen yet; it becomes the top level, the one the constructor
    // checks.
    if (partie_.budgetMaitre.niveau == 0) partie_.budgetMaitre.niveau = NIVEAUX_MAITRE;
}

void ClassementFenetre::Compter(bool compte) {
    if (!compte) return;
    std::string erreur;
    if (!classement::EnregistrerClassement(chemin_, classement_, erreur))
        AfficherBoiteMessage(
            &fenetre_,
            QString::fromStdString("Le classement n'a pas pu être enregistré.\n" + erreur));
}

void ClassementFenetre::Observer() {
    Compter(suivi_.Observer(partie_, classement_, Maintenant()));
}

void ClassementFenetre::AvantNouvellePartie() {
    Compter(suivi_.Abandonner(partie_, classement_, Maintenant()));
}

void ClassementFenetre::ApresNouvellePartie() {
    NouvelleGraine();
    // The level follows the rating as the last game left it, and is set before Observer shows the
    // new game to suivi_.
    if (automatique->isChecked()) ChoisirNiveau(NiveauPour(classement_.cote.r));
    Observer();
}

void ClassementFenetre::Fermeture() {
    AvantNouvellePartie();
}
