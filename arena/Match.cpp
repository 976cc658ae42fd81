#include "Match.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "Affichage.h"
#include "CoupsNotes.h"
#include "Deroulement.h"
#include "PartieMachines.h"

namespace {

// The arena draws nothing: it writes down each move as the game's run plays it.
class FeuilleArene : public Affichage {
  public:
    FeuilleArene(const Partie& p, Enregistrement& e) : p_(p), e_(e), avant_(p.position) {}
    void ApresCoupMachine(const CoupMachine&) override {
        // Every answer is one of the kind's successors, which a chain search finds again.
        e_.liste.push_back(CoupEntre(avant_, p_.position).value_or(CoupNote{}));
        avant_ = p_.position;
    }

  private:
    const Partie& p_;
    Enregistrement& e_;
    Damier avant_;
};

} // namespace

PartieJouee JouerPartieArene(const DemandePartie& demande, Chercheur& moteur) {
    PartieJouee jouee{demande, {3, RaisonFin::Coups, 0}, {}};
    Enregistrement& e = jouee.enregistrement;
    e.partie = demande.numero;
    e.gauche = NomDe(demande.gauche);
    e.droit = NomDe(demande.droit);
    e.depart = *demande.ouverture;
    // As a game between computers in the window: clocks reset, the left side first.
    Partie partie;
    partie.position = e.depart;
    partie.joueurGauche = demande.gauche.type;
    partie.joueurDroit = demande.droit.type;
    partie.budgetMaitre = demande.gauche.budget;
    partie.budgetMaitreDroit = demande.droit.budget;
    InitialiserHorloges(partie.pendule);
    FeuilleArene feuille(partie, e);
    // A game must not hang on the games its engine played before: a match then gives the same
    // games on any number of threads, resumed or played in slices.
    moteur.NouvellePartie();
    Derouler(LancerPartieClick(partie, feuille), moteur);
    jouee.issue = partie.issue;
    e.resultat = jouee.issue.resultat;
    e.raison = NomRaison(jouee.issue.raison);
    e.coups = jouee.issue.coups;
    return jouee;
}

std::vector<DemandePartie> PartiesDesPaires(const std::vector<int32_t>& paires,
                                            const JoueurNomme& premier, const JoueurNomme& second,
                                            const std::vector<Damier>& ouvertures) {
    std::vector<DemandePartie> demandes;
    for (const int32_t p : paires) {
        const Damier* o = &ouvertures[static_cast<std::size_t>(p - 1) % ouvertures.size()];
        demandes.push_back({2 * p - 1, p, premier, second, o});
        demandes.push_back({2 * p, p, second, premier, o});
    }
    return demandes;
}

void JouerParties(int32_t fils, const std::vector<DemandePartie>& demandes,
                  const std::function<bool(const PartieJouee&)>& fin) {
    if (fils <= 1) {
        Chercheur chercheur;
        for (const DemandePartie& d : demandes)
            if (!fin(JouerPartieArene(d, chercheur))) return;
        return;
    }
    std::mutex verrou;
    std::condition_variable finie;
    std::vector<std::optional<PartieJouee>> jouees(demandes.size());
    std::atomic<std::size_t> prochaine{0};
    std::atomic<bool> arret{false};
    std::vector<std::thread> threads;
    for (int32_t t = 0; t < fils; ++t)
        threads.emplace_back([&] {
            Chercheur chercheur;
            for (std::size_t i; !arret.load() && (i = prochaine++) < demandes.size();) {
                PartieJouee p = JouerPartieArene(demandes[i], chercheur);
                {
                    const std::lock_guard<std::mutex> garde(verrou);
                    jouees[i] = std::move(p);
                }
                finie.notify_all();
            }
        });
    for (std::size_t i = 0; i < demandes.size(); ++i) {
        PartieJouee p;
        {
            std::unique_lock<std::mutex> garde(verrou);
            finie.wait(garde, [&] { return jouees[i].has_value(); });
            p = std::move(*jouees[i]);
            jouees[i].reset();
        }
        if (!fin(p)) {
            arret = true;
            break;
        }
    }
    for (std::thread& t : threads)
        t.join();
}
