/*
 * Answers a search request and offers test probes, all on one search object that the engine keeps
 * between calls. Preparer sets that object up, so it comes before the root search, a listing or an
 * evaluation. With a second thread, the root search hands its listing to the shared root, which
 * may take the choice over. The probes overwrite the same state, so they cannot run during a
 * search.
 */
#include "MoteurRapide.h"

#include <cstring>
#include <vector>

#include "Alea.h"
#include "RacinePartagee.h"
#include "Recherche.h"

using rapide::Recherche;

MoteurRapide::MoteurRapide(int32_t fils)
    : MoteurRapide(fils, rapide::RacinePartagee::ATTENTE_AIDE) {}

MoteurRapide::MoteurRapide(int32_t fils, std::chrono::microseconds attente)
    : recherche_(std::make_unique<Recherche>()) {
    // With fewer than two threads this stays null, and Cherche takes the plain path.
    if (fils >= 2) partage_ = std::make_unique<rapide::RacinePartagee>(attente);
}
// Defined here because the header only declares the two owned types, and unique_ptr needs them
// complete to delete them.
MoteurRapide::~MoteurRapide() = default;

Reponse MoteurRapide::Cherche(const Requete& r) {
    recherche_->Preparer(r.position, r.cote, r.type, FicheDe(r.type).profondeur, r.arret);
    if (commence_) commence_();
    if (!partage_) return recherche_->Racine(r.position);
    bool partagee = false;
    // An empty choice leaves partagee false, so the helper's nodes are added only when the root
    // was really shared.
    Reponse reponse = recherche_->Racine(r.position, [&](const rapide::ListeCoups& liste) {
        const auto choix = partage_->Racines(*recherche_, liste, r);
        partagee = choix.has_value();
        return choix;
    });
    if (partagee) reponse.noeuds += partage_->NoeudsAide();
    return reponse;
}

std::vector<MoteurRapide::Successeur> MoteurRapide::Liste(const Damier& p, int32_t type,
                                                          int32_t cote, int32_t profondeur) {
    recherche_->Preparer(p, cote, type, profondeur + 1);
    rapide::ListeCoups& liste = recherche_->Lister(0, profondeur);
    liste.Tout();
    std::vector<Successeur> successeurs;
    for (int32_t i = 0; i < liste.Nombre(); ++i)
        successeurs.push_back(
            {liste[i].rang, rapide::Appliquer(p, liste[i], liste.Chaines()), liste[i].feuille});
    return successeurs;
}

int32_t MoteurRapide::Evaluation(const Damier& p, int32_t type, int32_t cote) {
    // Called for its set-up of the position, side and kind; the list itself is dropped.
    Liste(p, type, cote, 0);
    return recherche_->Evaluer();
}

std::string MoteurRapide::JouerDefaire(const Damier& p, int32_t type, int32_t cote, uint32_t graine,
                                       int32_t coups) {
    Liste(p, type, cote, 0);
    rapide::Position& position = recherche_->PositionCourante();
    struct Pas {
        rapide::Position avant;
        const rapide::ListeCoups* liste;
        rapide::Coup coup;
        rapide::Position::Annulation annulation;
    };
    std::vector<Pas> pas;
    Alea alea(graine);
    for (int32_t n = 0; n < coups && n < rapide::NIVEAUX; ++n) {
        rapide::ListeCoups& liste = recherche_->Lister(n, n);
        liste.Tout();
        if (liste.Nombre() == 0) break;
        const rapide::Coup coup = liste[alea.Suivant() % static_cast<uint32_t>(liste.Nombre())];
        // Worked out before Jouer changes the position it starts from.
        const Damier attendu = rapide::Appliquer(position.VersDamier(), coup, liste.Chaines());
        Pas fait{position, &liste, coup, {}};
        fait.annulation = position.Jouer(coup, liste.Chaines());
        pas.push_back(fait);
        Damier sansBut = attendu;
        ViderCase(sansBut, BUT_GAUCHE);
        ViderCase(sansBut, BUT_DROIT);
        if (!(position.VersDamier() == sansBut))
            return "move " + std::to_string(n) + " made another position";
        if (position.cle != position.CleCalculee())
            return "move " + std::to_string(n) + ": wrong key";
    }
    // Last move first, since each undo starts from the position its own move left: after three
    // moves, 2, 1, then 0. Each reads its chains from the listing of its own level.
    for (int32_t n = static_cast<int32_t>(pas.size()) - 1; n >= 0; --n) {
        position.Defaire(pas[n].coup, pas[n].liste->Chaines(), pas[n].annulation);
        const rapide::Position& avant = pas[n].avant;
        if (std::memcmp(&position.hommes, &avant.hommes, sizeof(rapide::Bits)) != 0 ||
            position.balle != avant.balle || position.cle != avant.cle)
            return "undoing move " + std::to_string(n) + " left another position";
    }
    return {};
}
