#include "Match.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "PartieMachines.h"
#include "Rejeu.h"

PartieJouee JouerPartieArene(const DemandePartie& demande, Chercheur& moteur) {
    PartieJouee jouee{demande, {3, RaisonFin::Coups, 0}, {}};
    Enregistrement& e = jouee.enregistrement;
    e.partie = demande.numero;
    e.gauche = NomDe(demande.gauche);
    e.droit = NomDe(demande.droit);
    e.depart = *demande.ouverture;
    // As a game between computers in the window: clocks reset, the left side first.
    Damier position = e.depart;
    Pendule pendule;
    InitialiserHorloges(pendule);
    pendule.trait = CoteGauche;
    for (int32_t coups = 1;; ++coups) {
        const int32_t cote = pendule.trait == CoteGauche ? CoteGauche : CoteDroit;
        const JoueurNomme& joueur = cote == CoteGauche ? demande.gauche : demande.droit;
        Requete requete{position, cote, joueur.type};
        requete.maitre = joueur.budget;
        requete.reste = ResteHorloge(pendule, cote);
        const Reponse r = moteur.Chercher(requete);
        // Every answer is one of the kind's successors, which a chain search finds again.
        const std::optional<CoupNote> coup = CoupEntre(position, r.choisi);
        e.liste.push_back(coup.value_or(CoupNote{}));
        JouerReponse(position, pendule, cote, coups, r);
        RaisonFin raison = RaisonFin::Coups;
        const int32_t resultat = JugerPartie(position, pendule, coups, raison);
        if (resultat != 0) {
            jouee.issue = {resultat, raison, coups};
            break;
        }
    }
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
