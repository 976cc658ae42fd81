#include "RacinePartagee.h"

#include <algorithm>
#include <utility>

namespace rapide {

RacinePartagee::RacinePartagee(std::chrono::microseconds attente, Prise prise)
    : attente_(attente), prise_(std::move(prise)), aide_(std::make_unique<Recherche>()) {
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

namespace {
constexpr size_t BEAUCOUP = 64; // root successors
} // namespace

// Depth 4 and more: the first-level nodes are then inner nodes, and the searches long enough.
bool RacinePartagee::Merite(const Requete& requete, int32_t successeurs) {
    return successeurs >= 2 && FicheDe(requete.type).profondeur >= 4;
}

std::optional<Recherche::Choix>
RacinePartagee::Racines(Recherche& principale, const ListeCoups& liste, const Requete& requete) {
    if (!Merite(requete, liste.Nombre())) return std::nullopt;
    // The likely winner first, as Racines takes it, then the rest in generation order.
    const int32_t premier = GagnantProbable(liste);
    {
        const std::lock_guard<std::mutex> verrou(verrou_);
        ordre_.clear();
        ordre_.push_back(premier);
        for (int32_t i = 0; i < liste.Nombre(); ++i)
            if (i != premier) ordre_.push_back(i);
        suivant_ = 0;
        dernier_ = ordre_.size();
        meilleur_ = -VICTOIRE;
        rang_ = AUCUN;
        arrete_ = false;
        actifs_ = 1; // the helper counts itself in when it joins
        noeudsAideFil_ = 0;
        requete_ = requete;
        liste_ = &liste;
        debut_ = std::chrono::steady_clock::now();
        appele_ = false;
        Appeler();
    }
    AccesAide acces(principale);
    Travailler(0, acces, liste);

    std::unique_lock<std::mutex> verrou(verrou_);
    fini_.wait(verrou, [this] { return faite_ == demandee_; });
    liste_ = nullptr;
    noeudsAide_ = noeudsAideFil_;
    return Recherche::Choix{meilleur_, rang_, arrete_};
}

// The caller's thread, under verrou_: calls the helper in once the search has lasted.
void RacinePartagee::Appeler() {
    if (appele_ || std::chrono::steady_clock::now() - debut_ < attente_) return;
    appele_ = true;
    ++demandee_;
    reveil_.notify_one();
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
            ++actifs_;
            requete = requete_;
            liste = liste_;
            numero = demandee_;
        }
        aide_->Preparer(requete.position, requete.cote, requete.type,
                        FicheDe(requete.type).profondeur, requete.arret);
        AccesAide acces(*aide_);
        Travailler(1, acces, *liste);
        {
            const std::lock_guard<std::mutex> verrou(verrou_);
            enCours_ = false;
            faite_ = numero;
            noeudsAideFil_ = aide_->Noeuds() - 1; // the root is the caller's
        }
        fini_.notify_one();
    }
}

// Successor i is asked the root rule's question (RegleRacine.h) for the best read when it is
// taken; its answer stays true while the other thread raises the best. The first successor with
// the largest value is always asked a question it answers yes to, so it is recorded, and
// nothing after it with the same value replaces it.
void RacinePartagee::Travailler(int32_t moi, AccesAide& recherche, const ListeCoups& liste) {
    bool partager = false;
    const auto valeur = [&](int32_t i, int32_t alpha, int32_t beta) {
        return partager ? Successeur(moi, recherche, liste, i, alpha, beta)
                        : recherche.SuccesseurRacine(liste, i, alpha, beta);
    };
    for (;;) {
        int32_t i = 0, meilleur = 0, rang = AUCUN;
        {
            std::unique_lock<std::mutex> verrou(verrou_);
            // With no best yet, a successor would be searched for its exact value: the helper
            // helps the caller with its first one instead.
            if (moi == 1)
                change_.wait(verrou, [&] {
                    return arrete_ || rang_ != AUCUN || suivant_ >= dernier_ || AideUtile(moi);
                });
            if (moi == 0) Appeler();
            if (arrete_ || suivant_ >= dernier_) break;
            if (moi == 1 && rang_ == AUCUN) {
                AiderUneFois(moi, recherche, liste, verrou);
                continue;
            }
            // The caller takes them in order; the helper from the end when they are many
            // (measured: less work than taking them in turn, each thread's memories serving
            // neighbours), else the next one, searched against the best found soonest.
            i = moi == 1 && ordre_.size() > BEAUCOUP ? ordre_[--dernier_] : ordre_[suivant_++];
            meilleur = meilleur_;
            rang = rang_;
            // The caller's node is shared only with a helper to share it with, or that may
            // come (the first successor may hold most of the work); a node not shared is
            // searched exactly as Racines does.
            partager = moi == 1 || rang == AUCUN || appele_;
        }
        if (prise_) prise_(moi, i);
        const std::optional<int32_t> v = Demander(
            i, ChoixRacine{meilleur, rang}, [&] { return valeur(i, -VICTOIRE, VICTOIRE); },
            [&](int32_t alpha, int32_t beta) {
                const int32_t w = valeur(i, alpha, alpha + 1);
                return !recherche.Arretee() && w > alpha && w < beta ? valeur(i, alpha, beta) : w;
            });
        const std::lock_guard<std::mutex> verrou(verrou_);
        if (recherche.Arretee()) arrete_ = true;
        if (arrete_) break;
        if (v && ChoixRacine{meilleur_, rang_}.Remplace(*v, i)) {
            meilleur_ = *v;
            rang_ = i;
            change_.notify_all();
        }
    }
    {
        const std::lock_guard<std::mutex> verrou(verrou_);
        --actifs_;
        if (moi == 0 && !enCours_) faite_ = demandee_; // the helper has not joined: it need not
    }
    change_.notify_all();
    Aider(moi, recherche, liste);
}

// A first-level node, where the side against the engine picks the least value. The first
// successor alone (it usually settles the node), then the rest shared: each is asked within
// alpha..b, b the least value found when it is taken (or beta), and the node's value is the
// least answer. An answer above b is a lower bound above a value already found, which does not
// change the least; one within alpha..b is exact; one at most alpha proves the node at most
// alpha, which is all its caller asked. So the least answer is the node's fail-soft value, in
// whatever order the answers come.
int32_t RacinePartagee::Successeur(int32_t moi, AccesAide& recherche, const ListeCoups& liste,
                                   int32_t i, int32_t alpha, int32_t beta) {
    recherche.Descendre(liste, i);
    if (const std::optional<int32_t> v = recherche.OuvrirNiveauUn(alpha, beta)) {
        recherche.Remonter(liste, i);
        return *v;
    }
    const ListeCoups& enfants = recherche.ListeNiveauUn();
    const int32_t* ordre = recherche.OrdreNiveauUn();
    const int32_t nombre = recherche.NombreNiveauUn();
    NoeudOuvert premier;
    premier.alpha = alpha;
    Retenir(premier, recherche.EnfantNiveauUn(enfants, ordre[0], alpha, beta, true),
            enfants[ordre[0]].rang);
    int32_t valeur = premier.meilleur, rang = premier.rang;
    bool arrete = recherche.Arretee();
    if (!arrete && valeur > alpha && nombre > 1) {
        NoeudOuvert& noeud = ouverts_[moi];
        {
            const std::lock_guard<std::mutex> verrou(verrou_);
            noeud = {true, i, &enfants, ordre, nombre, 1, alpha, beta, valeur, rang, 0};
        }
        change_.notify_all();
        for (;;) {
            int32_t k = 0, b = 0;
            {
                const std::lock_guard<std::mutex> verrou(verrou_);
                if (moi == 0) Appeler();
                if (arrete_ || noeud.meilleur <= alpha || noeud.suivant >= nombre) break;
                k = ordre[noeud.suivant++];
                b = std::min(beta, noeud.meilleur);
            }
            const int32_t v = recherche.EnfantNiveauUn(enfants, k, alpha, b, false);
            const std::lock_guard<std::mutex> verrou(verrou_);
            if (recherche.Arretee()) {
                arrete_ = true;
                break;
            }
            Retenir(noeud, v, enfants[k].rang);
        }
        std::unique_lock<std::mutex> verrou(verrou_);
        noeud.ouvert = false;
        change_.wait(verrou, [&noeud] { return noeud.aides == 0; });
        valeur = noeud.meilleur;
        rang = noeud.rang;
        arrete = arrete_;
    }
    // A stopped search keeps nothing; an answer the other thread gave is as good as its own.
    if (!arrete) recherche.FermerNiveauUn(alpha, beta, valeur, rang);
    recherche.Remonter(liste, i);
    return valeur;
}

void RacinePartagee::Retenir(NoeudOuvert& noeud, int32_t v, int32_t rang) {
    if (v < noeud.meilleur) {
        noeud.meilleur = v;
        noeud.rang = rang;
    }
}

// Whether the other thread's node has a successor to take; under verrou_.
bool RacinePartagee::AideUtile(int32_t moi) const {
    const NoeudOuvert& noeud = ouverts_[1 - moi];
    return noeud.ouvert && noeud.suivant < noeud.nombre && noeud.meilleur > noeud.alpha;
}

// Searches one successor of the other thread's node (AideUtile) and gives the node its answer.
// Called with verrou_ held, which it lets go meanwhile.
void RacinePartagee::AiderUneFois(int32_t moi, AccesAide& recherche, const ListeCoups& liste,
                                  std::unique_lock<std::mutex>& verrou) {
    NoeudOuvert& noeud = ouverts_[1 - moi];
    ++noeud.aides;
    const int32_t i = noeud.i;
    const int32_t k = noeud.ordre[noeud.suivant++];
    const int32_t alpha = noeud.alpha;
    const int32_t b = std::min(noeud.beta, noeud.meilleur);
    const ListeCoups& enfants = *noeud.liste;
    verrou.unlock();
    recherche.Descendre(liste, i);
    const int32_t v = recherche.EnfantNiveauUn(enfants, k, alpha, b, false);
    recherche.Remonter(liste, i);
    verrou.lock();
    if (recherche.Arretee())
        arrete_ = true;
    else
        Retenir(noeud, v, enfants[k].rang);
    --noeud.aides;
    change_.notify_all();
}

// Out of root successors: helps the other thread with its nodes until it too is out of root
// successors (it then has no node left to share).
void RacinePartagee::Aider(int32_t moi, AccesAide& recherche, const ListeCoups& liste) {
    std::unique_lock<std::mutex> verrou(verrou_);
    for (;;) {
        change_.wait(verrou, [&] { return actifs_ == 0 || arrete_ || AideUtile(moi); });
        if (actifs_ == 0 || arrete_) return;
        AiderUneFois(moi, recherche, liste, verrou);
    }
}

} // namespace rapide
