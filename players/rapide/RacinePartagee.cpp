#include "RacinePartagee.h"

namespace rapide {

RacinePartagee::RacinePartagee() : aide_(std::make_unique<Recherche>()) {
    fil_ = std::thread([this] { Boucle(); });
}

RacinePartagee::~RacinePartagee() {
    {
        const std::lock_guard<std::mutex> verrou(verrou_);
        fin_ = true;
    }
    reveil_.notify_one();
    fil_.join();
}

bool RacinePartagee::Merite(const Requete& requete, int32_t successeurs) {
    return successeurs >= 2 && FicheDe(requete.type).profondeur >= 4;
}

std::optional<Recherche::Choix>
RacinePartagee::Racines(Recherche& principale, const ListeCoups& liste, const Requete& requete) {
    if (!Merite(requete, liste.Nombre())) return std::nullopt;
    // The likely winner first, as Racines takes it, then the rest in generation order.
    int32_t premier = 0;
    for (int32_t i = 0; i < liste.Nombre(); ++i)
        if (liste[i].feuille == VICTOIRE) {
            premier = i;
            break;
        }
    {
        const std::lock_guard<std::mutex> verrou(verrou_);
        ordre_.clear();
        ordre_.push_back(premier);
        for (int32_t i = 0; i < liste.Nombre(); ++i)
            if (i != premier) ordre_.push_back(i);
        suivant_ = 0;
        meilleur_ = -VICTOIRE;
        rang_ = AUCUN;
        arrete_ = false;
        noeudsAideFil_ = 0;
        requete_ = requete;
        liste_ = &liste;
        ++demandee_;
    }
    reveil_.notify_one();
    Travailler(principale, liste);

    std::unique_lock<std::mutex> verrou(verrou_);
    if (!enCours_) faite_ = demandee_; // it has not woken yet: nothing is left for it
    fini_.wait(verrou, [this] { return faite_ == demandee_; });
    liste_ = nullptr;
    noeudsAide_ = noeudsAideFil_;
    return Recherche::Choix{meilleur_, rang_, arrete_};
}

void RacinePartagee::Boucle() {
    for (;;) {
        Requete requete;
        const ListeCoups* liste = nullptr;
        uint64_t numero = 0;
        {
            std::unique_lock<std::mutex> verrou(verrou_);
            reveil_.wait(verrou, [this] { return fin_ || faite_ != demandee_; });
            if (fin_) return;
            enCours_ = true;
            requete = requete_;
            liste = liste_;
            numero = demandee_;
        }
        aide_->Preparer(requete.position, requete.cote, requete.type,
                        FicheDe(requete.type).profondeur, requete.arret);
        Travailler(*aide_, *liste);
        {
            const std::lock_guard<std::mutex> verrou(verrou_);
            enCours_ = false;
            faite_ = numero;
            noeudsAideFil_ = aide_->Noeuds() - 1; // the root is the caller's
        }
        fini_.notify_one();
    }
}

// Successor i is asked a question that depends on the best (v, r) read when it is taken: with
// none yet, its exact value; before r, whether it reaches v (ties go to the earlier one), and
// its exact value if it does; after r, whether it beats v, and its exact value if it does.
// Every answer stays true while the other thread raises the best: the best only grows, as
// (value, then the earlier rank), so a successor proven below v, or not above v and after r,
// stays out of the final choice, and one that is a candidate carries its exact value. The
// first successor with the largest value is always asked a question it answers yes to, so it
// is recorded, and nothing after it with the same value replaces it.
void RacinePartagee::Travailler(Recherche& recherche, const ListeCoups& liste) {
    for (;;) {
        int32_t i = 0, meilleur = 0, rang = AUCUN;
        {
            const std::lock_guard<std::mutex> verrou(verrou_);
            if (arrete_ || suivant_ >= ordre_.size()) return;
            i = ordre_[suivant_++];
            meilleur = meilleur_;
            rang = rang_;
        }
        int32_t v = 0;
        bool candidat = false;
        if (rang == AUCUN || (i < rang && meilleur == -VICTOIRE)) {
            v = recherche.SuccesseurRacine(liste, i, -VICTOIRE, VICTOIRE);
            candidat = true;
        } else if (i < rang) {
            v = recherche.SuccesseurRacine(liste, i, meilleur - 1, meilleur);
            if (!recherche.Arretee() && v >= meilleur && v < VICTOIRE)
                v = recherche.SuccesseurRacine(liste, i, meilleur - 1, VICTOIRE);
            candidat = v >= meilleur;
        } else {
            if (meilleur == VICTOIRE) continue; // nothing after can beat a win
            v = recherche.SuccesseurRacine(liste, i, meilleur, meilleur + 1);
            if (!recherche.Arretee() && v > meilleur && v < VICTOIRE)
                v = recherche.SuccesseurRacine(liste, i, meilleur, VICTOIRE);
            candidat = v > meilleur;
        }
        const std::lock_guard<std::mutex> verrou(verrou_);
        if (recherche.Arretee()) {
            arrete_ = true;
            return;
        }
        if (candidat && (rang_ == AUCUN || v > meilleur_ || (v == meilleur_ && i < rang_))) {
            meilleur_ = v;
            rang_ = i;
        }
    }
}

} // namespace rapide
