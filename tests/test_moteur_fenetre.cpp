// The window's engine worker on its own: answers come back on the asking thread, through its
// event loop, as the engine gives them; a cancelled or replaced search never answers, even one
// whose answer is already on its way; a search held before it starts lets go once cancelled.
#include <QCoreApplication>

#include <memory>
#include <thread>
#include <vector>

#include "FenetreEssai.h"
#include "MoteurFenetre.h"

using essai::Attendre;

namespace {

struct Recu {
    int n = 0;
    Reponse reponse{};
    std::thread::id fil;
};

// The search's answer goes to `recu`.
std::function<void(const Reponse&)> Vers(Recu& recu) {
    return [&recu](const Reponse& r) {
        ++recu.n;
        recu.reponse = r;
        recu.fil = std::this_thread::get_id();
    };
}

Requete Demande() {
    return {Position(180, {181, 200, 300}), CoteDroit, Introspect};
}
Requete Autre() {
    return {Position(180, {300}), CoteDroit, Hurnavi};
}

} // namespace

TEST(MoteurFenetre, LaReponseArriveSurLeFilQuiDemande) {
    MoteurFenetre moteur;
    Recu recu;
    moteur.Chercher(Demande(), Vers(recu));
    ASSERT_TRUE(Attendre([&] { return recu.n > 0; }));
    EXPECT_EQ(recu.fil, std::this_thread::get_id());
    Chercheur seul;
    const Reponse attendue = seul.Chercher(Demande());
    EXPECT_FALSE(recu.reponse.interrompue);
    EXPECT_EQ(recu.reponse.valeur, attendue.valeur);
    EXPECT_TRUE(recu.reponse.choisi == attendue.choisi);
    EXPECT_EQ(recu.n, 1);
}

// Cancelled while held, or replaced by another request while held: no answer ever comes for
// it. The worker's searches come one after another, so once a later search has answered, an
// answer of the first would have come already.
TEST(MoteurFenetre, RechercheAnnuleeOuRemplaceeSansReponse) {
    for (const bool remplacee : {false, true}) {
        SCOPED_TRACE(remplacee ? "replaced" : "cancelled");
        auto loquet = std::make_shared<essai::Loquet>();
        MoteurFenetre moteur(essai::Tenir(loquet));
        Recu premiere, suivante;
        loquet->Armer();
        moteur.Chercher(Demande(), Vers(premiere));
        ASSERT_TRUE(Attendre([&] { return loquet->tenue.load(); }));
        if (!remplacee) moteur.Annuler();
        moteur.Chercher(Autre(), Vers(suivante));
        ASSERT_TRUE(Attendre([&] { return !loquet->tenue; })) << "the held search let go";
        ASSERT_TRUE(Attendre([&] { return suivante.n > 0; }));
        EXPECT_EQ(premiere.n, 0);
        EXPECT_EQ(suivante.n, 1);
        EXPECT_TRUE(suivante.reponse.choisi == Chercheur().Chercher(Autre()).choisi);
    }
}

// A search that ends just as the window replaces it: its answer is waiting when the new request
// comes, and is not taken for the new one's. The worker holds that answer until the request is
// replaced, then holds the new search until the waiting answer has been read.
TEST(MoteurFenetre, ReponseEnRoutePendantLeRemplacement) {
    struct Course {
        std::atomic<int> reponses{0};
        std::atomic<bool> remplacee{false};
    };
    const auto course = std::make_shared<Course>();
    auto loquet = std::make_shared<essai::Loquet>();
    MoteurFenetre moteur(essai::Tenir(loquet), [course] {
        if (++course->reponses > 1) return;
        while (!course->remplacee)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
    // A failed assertion below still lets the worker end.
    const std::unique_ptr<Course, void (*)(Course*)> lacher(course.get(),
                                                            [](Course* c) { c->remplacee = true; });
    Recu premiere, suivante;
    loquet->Armer(1); // the first search runs, the second is held
    moteur.Chercher(Demande(), Vers(premiere));
    ASSERT_TRUE(Attendre([&] { return course->reponses > 0; }));
    moteur.Chercher(Autre(), Vers(suivante));
    course->remplacee = true;
    ASSERT_TRUE(Attendre([&] { return loquet->tenue.load(); }));
    // The first answer's wake-up is in the pipe: the event loop reads it now.
    for (int k = 0; k < 3; ++k)
        QCoreApplication::processEvents();
    EXPECT_EQ(suivante.n, 0) << "the first search's answer went to the second request";
    loquet->Relacher();
    ASSERT_TRUE(Attendre([&] { return suivante.n > 0; }));
    EXPECT_EQ(premiere.n, 0);
    EXPECT_EQ(suivante.n, 1);
    EXPECT_TRUE(suivante.reponse.choisi == Chercheur().Chercher(Autre()).choisi);
}

// The worker ends while a search is held: its end cancels the search, which lets go, and the
// thread is joined (a hold that ignored the stop flag would hang here).
TEST(MoteurFenetre, FinPendantUneRechercheTenue) {
    auto loquet = std::make_shared<essai::Loquet>();
    Recu recu;
    {
        MoteurFenetre moteur(essai::Tenir(loquet));
        loquet->Armer();
        moteur.Chercher(Demande(), Vers(recu));
        ASSERT_TRUE(Attendre([&] { return loquet->tenue.load(); }));
    }
    EXPECT_FALSE(loquet->tenue);
    EXPECT_EQ(recu.n, 0);
    EXPECT_EQ(loquet.use_count(), 1) << "the worker let go of its hook";
}
