#include "Analyse.h"

#include <algorithm>
#include <chrono>

#include "Arret.h"
#include "Evaluateur.h"
#include "ListeCoups.h"
#include "PositionBits.h"

namespace analyse {

using rapide::AUCUN;
using rapide::Bits;
using rapide::Chaine;
using rapide::Coup;
using rapide::Position;

namespace {

enum Drapeau : uint8_t { Exacte, Minorant, Majorant };

// Told into the key of a minimising node: a position is searched as the engine side's move or
// as the opponent's, and the two are different nodes.
constexpr uint64_t CLE_MINIMISANTE = 0x6A09E667F3BCC909ull;

// The landings of a chain from the cells it removes and where it ends: the one walk of jumps
// from b over the men `hommes` that takes exactly the men `otes` and leaves the ball on `fin`.
bool Parcours(const rapide::RegleSaut& saut, Bits hommes, int32_t b, const Bits& otes,
              const Bits& reste, int32_t fin, std::vector<int32_t>& chemin) {
    if (b == fin) {
        bool egal = true;
        for (int32_t mot = 0; mot < rapide::MOTS; ++mot)
            egal = egal && hommes.m[mot] == reste.m[mot];
        if (egal) return true;
    }
    if (b >= CASES_MAX) return false;
    for (int32_t j = 0; j < 8; ++j) {
        const int32_t c = saut.Saut(hommes, b, j);
        if (c < 0) continue;
        const int32_t s = DirectionsSaut[j];
        Bits apres = hommes;
        bool permis = true;
        for (int32_t k = b + s;; k += s) {
            if (c < CASES_MAX ? k == c : false) break;
            permis = permis && rapide::Test(otes, k);
            rapide::Oter(apres, k);
            if (c >= CASES_MAX && Bord[k]) break;
        }
        if (!permis) continue;
        chemin.push_back(c);
        if (Parcours(saut, apres, c, otes, reste, fin, chemin)) return true;
        chemin.pop_back();
    }
    return false;
}

} // namespace

struct Analyseur::Etat {
    void Commencer(const Damier& p, int32_t cote, int32_t type, const std::atomic<bool>* arret);
    // One depth; false when the stop flag ended it.
    bool Profondeur(int32_t profondeur, Iteration& it);
    int32_t Racine(int32_t profondeur, int32_t& rangChoisi);
    int32_t Noeud(int32_t ply, int32_t restante, int32_t alpha, int32_t beta);
    int32_t Enfant(int32_t ply, int32_t restante, const rapide::Coup& coup,
                   const rapide::Chaine* chaines, int32_t alpha, int32_t beta);
    int32_t Ordonner(int32_t ply, int32_t rangTable);
    bool Perdue() const;
    bool Gagnee() const;
    uint64_t CleNoeud(int32_t ply, int32_t restante) const;
    void Ligne(int32_t profondeur, Iteration& it);
    CoupNote Ecrire(const rapide::Coup& coup, const rapide::Chaine* chaines) const;

    struct Entree {
        uint64_t cle = 0;
        int32_t valeur = 0;
        int32_t meilleur = rapide::AUCUN; // rang of the best move
        uint8_t restante = 0;
        uint8_t drapeau = 0;
        bool occupee = false;
    };
    const Entree* Sonder(uint64_t cle, int32_t restante) const;
    void Stocker(uint64_t cle, int32_t restante, int32_t valeur, uint8_t drapeau, int32_t rang);

    struct Niveau {
        rapide::ListeCoups liste;
        int32_t ordre[MAX_SUCCESSEURS];
        uint64_t tueurs[2];
    };

    static constexpr uint32_t TAILLE_TABLE = 1u << 20; // 24 MB: a long analysis fills it

    int32_t cote_ = CoteGauche;
    RegleSuccesseurs regle_ = RegleSuccesseurs::CasesVides;
    Damier racine_{};
    rapide::Position position_;
    rapide::RegleSaut saut_;
    rapide::Arret arret_;
    rapide::Evaluateur evaluateur_{saut_, arret_};
    std::vector<Entree> table_ = std::vector<Entree>(TAILLE_TABLE);
    std::vector<Niveau> niveaux_ = std::vector<Niveau>(PROFONDEUR_LIMITE);
    uint64_t noeuds_ = 0;
    int32_t rangPrecedent_ = rapide::AUCUN; // the best move of the last completed depth
    int32_t decideeEn_ = 0;
    int32_t valeurDecidee_ = 0;
    std::chrono::steady_clock::time_point debut_{};
};

Analyseur::Analyseur() : etat_(std::make_unique<Etat>()) {}
Analyseur::~Analyseur() = default;

void Analyseur::Analyser(const Damier& p, int32_t cote, int32_t type, int32_t profondeurMax,
                         const std::atomic<bool>* arret, bool arreterSiDecidee,
                         const std::function<void(const Iteration&)>& rendre) {
    etat_->Commencer(p, cote, type, arret);
    Iteration it;
    for (int32_t d = 1; d <= profondeurMax && d <= PROFONDEUR_ANALYSE_MAX; ++d) {
        if (!etat_->Profondeur(d, it)) return;
        rendre(it);
        if (arreterSiDecidee && it.decideeEn != 0) return;
    }
}

void Analyseur::Etat::Commencer(const Damier& p, int32_t cote, int32_t type,
                                const std::atomic<bool>* arret) {
    debut_ = std::chrono::steady_clock::now();
    arret_ = {arret, false};
    const FicheJoueur& fiche = FicheDe(type);
    cote_ = cote;
    regle_ = fiche.successeurs;
    evaluateur_.Preparer(cote, fiche.evaluation);
    racine_ = p;
    position_.Charger(p);
    std::fill(table_.begin(), table_.end(), Entree{});
    for (Niveau& niveau : niveaux_)
        niveau.tueurs[0] = niveau.tueurs[1] = 0;
    noeuds_ = 0;
    rangPrecedent_ = AUCUN;
    decideeEn_ = 0;
    valeurDecidee_ = 0;
}

bool Analyseur::Etat::Perdue() const {
    return position_.Gagnant() == (cote_ == CoteGauche ? CoteDroit : CoteGauche);
}

bool Analyseur::Etat::Gagnee() const {
    return position_.Gagnant() == cote_;
}

uint64_t Analyseur::Etat::CleNoeud(int32_t ply, int32_t restante) const {
    return position_.cle ^ rapide::CLES.profondeur[restante] ^ (ply % 2 == 0 ? 0 : CLE_MINIMISANTE);
}

const Analyseur::Etat::Entree* Analyseur::Etat::Sonder(uint64_t cle, int32_t restante) const {
    const Entree& entree = table_[cle & (TAILLE_TABLE - 1)];
    if (entree.occupee && entree.cle == cle && entree.restante == restante) return &entree;
    return nullptr;
}

// A deeper entry stands for more work: another node's shallower entry does not push it out.
void Analyseur::Etat::Stocker(uint64_t cle, int32_t restante, int32_t valeur, uint8_t drapeau,
                              int32_t rang) {
    if (arret_.vu) return; // a stopped search's values mean nothing
    Entree& entree = table_[cle & (TAILLE_TABLE - 1)];
    if (entree.occupee && entree.cle != cle && entree.restante > restante) return;
    entree = {cle, valeur, rang, static_cast<uint8_t>(restante), drapeau, true};
}

bool Analyseur::Etat::Profondeur(int32_t profondeur, Iteration& it) {
    int32_t rang = AUCUN;
    const int32_t v = Racine(profondeur, rang);
    if (arret_.vu) return false;
    it = Iteration{};
    it.profondeur = profondeur;
    it.valeur = v;
    it.noeuds = noeuds_;
    it.choisi = racine_;
    const rapide::ListeCoups& liste = niveaux_[0].liste;
    if (rang != AUCUN)
        for (int32_t i = 0; i < liste.Nombre(); ++i)
            if (liste[i].rang == rang) {
                it.choisi = rapide::Appliquer(racine_, liste[i], liste.Chaines());
                it.coup = true;
            }
    rangPrecedent_ = rang;
    // A won or lost value keeps the first depth k that proved it, which is exact in this sense:
    // no shallower search of the kind proves the outcome, and the search of depth k does. The
    // deciding position comes at ply k, or at ply k - 1 when it is a ball on the last column
    // rather than in the goal: at the limit the evaluations value such a ball by its column,
    // and only the terminal test one ply deeper calls it won. Values are not shortened by the
    // ply of the win: the literal tie rule takes the first winning successor, not the fastest.
    if (v >= VICTOIRE || v <= -VICTOIRE) {
        if (decideeEn_ == 0 || valeurDecidee_ != v) {
            decideeEn_ = profondeur;
            valeurDecidee_ = v;
        }
    } else {
        decideeEn_ = 0;
    }
    it.decideeEn = decideeEn_;
    Ligne(profondeur, it);
    it.secondes = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut_).count();
    return true;
}

// The literal root: the first successor in generation order with the best value. The last
// depth's best move goes first, for the bound it gives the others.
int32_t Analyseur::Etat::Racine(int32_t profondeur, int32_t& rangChoisi) {
    rangChoisi = AUCUN;
    ++noeuds_;
    if (arret_.Demande()) return 0;
    if (Perdue()) return -VICTOIRE;
    rapide::ListeCoups& liste = niveaux_[0].liste;
    liste.Commencer(position_, saut_, regle_, cote_, 0);
    liste.Tout();
    if (liste.Nombre() == 0) return evaluateur_.Evaluer(position_);

    int32_t premier = 0;
    for (int32_t i = 0; i < liste.Nombre(); ++i)
        if (liste[i].rang == rangPrecedent_) premier = i;
    int32_t meilleur = Enfant(0, profondeur, liste[premier], liste.Chaines(), -VICTOIRE, VICTOIRE);
    int32_t rangMeilleur = liste[premier].rang;
    for (int32_t i = 0; i < liste.Nombre() && !arret_.vu; ++i) {
        if (i == premier) continue;
        const Coup coup = liste[i];
        if (coup.rang < rangMeilleur) { // earlier: does it reach the best?
            const int32_t seuil = std::min(meilleur, VICTOIRE);
            int32_t v = Enfant(0, profondeur, coup, liste.Chaines(), seuil - 1, seuil);
            if (v < seuil || arret_.vu) continue;
            v = Enfant(0, profondeur, coup, liste.Chaines(), seuil - 1, VICTOIRE);
            meilleur = v;
            rangMeilleur = coup.rang;
        } else {                             // later: does it beat the best?
            if (meilleur >= VICTOIRE) break; // the literal root stops at its first win
            int32_t v = Enfant(0, profondeur, coup, liste.Chaines(), meilleur, meilleur + 1);
            if (v <= meilleur || arret_.vu) continue;
            v = Enfant(0, profondeur, coup, liste.Chaines(), meilleur, VICTOIRE);
            meilleur = v;
            rangMeilleur = coup.rang;
        }
    }
    if (arret_.vu) return 0;
    Stocker(CleNoeud(0, profondeur), profondeur, meilleur, Exacte, rangMeilleur);
    rangChoisi = rangMeilleur;
    return meilleur;
}

int32_t Analyseur::Etat::Enfant(int32_t ply, int32_t restante, const Coup& coup,
                                const Chaine* chaines, int32_t alpha, int32_t beta) {
    const Position::Annulation annulation = position_.Jouer(coup, chaines);
    const int32_t v = Noeud(ply + 1, restante - 1, alpha, beta);
    position_.Defaire(coup, chaines, annulation);
    return v;
}

// Fills the level's order: the table's move, the moves that cut this ply off lately, then the
// rest in generation order. Gives the count.
int32_t Analyseur::Etat::Ordonner(int32_t ply, int32_t rangTable) {
    Niveau& niveau = niveaux_[ply];
    return rapide::OrdreDesCoups(niveau.liste, rangTable, niveau.tueurs, niveau.ordre);
}

// The literal node (the evaluation at the limit, then the terminal test of the node's side),
// fail-soft, the children after the first asked first with a null window.
int32_t Analyseur::Etat::Noeud(int32_t ply, int32_t restante, int32_t alpha, int32_t beta) {
    ++noeuds_;
    if (arret_.Demande()) return 0; // the value means nothing: every caller unwinds
    if (restante == 0) return evaluateur_.Evaluer(position_);
    const bool max = ply % 2 == 0;
    if (max ? Perdue() : Gagnee()) return max ? -VICTOIRE : VICTOIRE;

    const uint64_t cle = CleNoeud(ply, restante);
    int32_t rangTable = AUCUN;
    if (const Entree* entree = Sonder(cle, restante)) {
        if (entree->drapeau == Exacte || (entree->drapeau == Minorant && entree->valeur >= beta) ||
            (entree->drapeau == Majorant && entree->valeur <= alpha))
            return entree->valeur;
        rangTable = entree->meilleur;
    } else if (const Entree* precedente = Sonder(CleNoeud(ply, restante - 1), restante - 1)) {
        rangTable = precedente->meilleur; // the last depth's choice here
    }

    Niveau& niveau = niveaux_[ply];
    niveau.liste.Commencer(position_, saut_, regle_, cote_, ply);
    niveau.liste.Tout();
    if (niveau.liste.Nombre() == 0) {
        const int32_t v = evaluateur_.Evaluer(position_);
        Stocker(cle, restante, v, Exacte, AUCUN);
        return v;
    }
    const int32_t n = Ordonner(ply, rangTable);

    const int32_t alpha0 = alpha, beta0 = beta;
    int32_t meilleur = max ? -VICTOIRE : VICTOIRE;
    int32_t rang = AUCUN;
    for (int32_t q = 0; q < n; ++q) {
        const Coup coup = niveau.liste[niveau.ordre[q]];
        const Chaine* chaines = niveau.liste.Chaines();
        int32_t v;
        if (q == 0 || restante == 1) {
            v = Enfant(ply, restante, coup, chaines, alpha, beta);
        } else if (max) {
            v = Enfant(ply, restante, coup, chaines, alpha, alpha + 1);
            if (v > alpha && v < beta && !arret_.vu)
                v = Enfant(ply, restante, coup, chaines, alpha, beta);
        } else {
            v = Enfant(ply, restante, coup, chaines, beta - 1, beta);
            if (v < beta && v > alpha && !arret_.vu)
                v = Enfant(ply, restante, coup, chaines, alpha, beta);
        }
        if (arret_.vu) return 0;
        if (!(max ? v > meilleur : v < meilleur)) continue;
        meilleur = v;
        rang = coup.rang;
        if (!(max ? meilleur > alpha : meilleur < beta)) continue;
        (max ? alpha : beta) = meilleur;
        if (alpha >= beta) {
            if (niveau.tueurs[0] != coup.delta) {
                niveau.tueurs[1] = niveau.tueurs[0];
                niveau.tueurs[0] = coup.delta;
            }
            break;
        }
    }
    // Values lie within +-VICTOIRE (an evaluation keeps undecided positions far inside it): a
    // bound at either end is the value itself, which lets a decided line be followed whole.
    const bool bout = meilleur <= -VICTOIRE || meilleur >= VICTOIRE;
    const uint8_t drapeau = bout                 ? Exacte
                            : meilleur <= alpha0 ? Majorant
                            : meilleur >= beta0  ? Minorant
                                                 : Exacte;
    Stocker(cle, restante, meilleur, drapeau, rang);
    return meilleur;
}

// The principal variation: the best moves the table keeps for exact nodes, from the root down.
void Analyseur::Etat::Ligne(int32_t profondeur, Iteration& it) {
    Coup joues[PROFONDEUR_LIMITE];
    Position::Annulation annulations[PROFONDEUR_LIMITE];
    int32_t n = 0;
    for (int32_t ply = 0; ply < profondeur; ++ply) {
        const int32_t restante = profondeur - ply;
        if (ply > 0 && (ply % 2 == 0 ? Perdue() : Gagnee())) break;
        const Entree* entree = Sonder(CleNoeud(ply, restante), restante);
        if (entree == nullptr || entree->drapeau != Exacte || entree->meilleur == AUCUN) break;
        rapide::ListeCoups& liste = niveaux_[ply].liste;
        liste.Commencer(position_, saut_, regle_, cote_, ply);
        liste.Tout();
        int32_t i = 0;
        while (i < liste.Nombre() && liste[i].rang != entree->meilleur)
            ++i;
        if (i == liste.Nombre()) break;
        it.ligne.push_back(Ecrire(liste[i], liste.Chaines()));
        joues[n] = liste[i];
        annulations[n] = position_.Jouer(liste[i], liste.Chaines());
        ++n;
    }
    while (n > 0) {
        --n;
        position_.Defaire(joues[n], niveaux_[n].liste.Chaines(), annulations[n]);
    }
}

CoupNote Analyseur::Etat::Ecrire(const Coup& coup, const Chaine* chaines) const {
    CoupNote ecrit;
    if (coup.pose != AUCUN) {
        ecrit.pose = coup.pose;
        return ecrit;
    }
    const Chaine& chaine = chaines[coup.chaine];
    Bits reste = position_.hommes;
    for (int32_t mot = 0; mot < rapide::MOTS; ++mot)
        reste.m[mot] &= ~chaine.otes.m[mot];
    ecrit.chemin.push_back(position_.balle);
    if (!Parcours(saut_, position_.hommes, position_.balle, chaine.otes, reste, chaine.balle,
                  ecrit.chemin))
        ecrit.chemin.push_back(chaine.balle); // not met: its start and its end at least
    return ecrit;
}

} // namespace analyse
