/*
 * Picks a move by searching one position that it changes in place and restores after each trial.
 * Chercher runs the root move by move at growing depths, Noeud searches the plies below, and
 * Quiescence settles the positions where the depth runs out. Each ply keeps its chains and moves
 * in its own stage of etages_, so a deeper call leaves its parent's list intact. A stop makes the
 * recursion return 0, a value without meaning, so callers undo their move first and then test
 * arrete_ before they use the result.
 */
#include "RechercheMaitre.h"

#include <algorithm>
#include <utility>

#include "PoidsMaitre.h"

namespace maitre {

namespace {

constexpr int32_t QPLIES_MAX = 6;        // the quiescence's own depth
constexpr int32_t DECIDEE = GAIN - 1000; // beyond: a win or loss, counted in plies

// A win is scored from the root, but the table may meet the same position at another ply, so it
// stores the distance from the node itself. At ply 3, a win worth 999995 is stored as 999998; read
// back at ply 7 by DepuisTable it becomes 999991. Values short of DECIDEE pass unchanged.
int32_t VersTable(int32_t v, int32_t ply) {
    return v >= DECIDEE ? v + ply : v <= -DECIDEE ? v - ply : v;
}
int32_t DepuisTable(int32_t v, int32_t ply) {
    return v >= DECIDEE ? v - ply : v <= -DECIDEE ? v + ply : v;
}

// How far towards `cote`'s goal a column is, from the centre.
int32_t Avance(int32_t cote, int32_t colonne) {
    // Column 13 gives 3 for the left side and -3 for the right side.
    return cote == CoteGauche ? colonne - 10 : 10 - colonne;
}

} // namespace

// Quiescence can start at ply 64 and go 6 plies further, so index 70 must exist. The vector is
// sized once here, which keeps the references to stages held during recursion valid.
RechercheMaitre::RechercheMaitre(TableMaitre& table, int32_t decalage)
    : table_(table), decalage_(decalage), etages_(PLIES_MAX + QPLIES_MAX + 2) {}

// Once true, the answer stays true until the next Chercher, so the whole recursion unwinds.
bool RechercheMaitre::Arreter() {
    if (arrete_) return true;
    // The first depth is never cut by the node budget: a move is always found.
    if (bornes_.noeuds != 0 && profondeur_ > 1 && noeuds_ >= bornes_.noeuds) return arrete_ = true;
    // Both callers count their node just before asking, so the signals are read at one node in
    // sixteen.
    if ((noeuds_ & 15) != 0) return false; // a clock reading costs little beside a node
    if (signaux_.Leve() || signaux_.Echu()) return arrete_ = true;
    return false;
}

// True when the chains listed from here reach the edge column the other side aims at: it could use
// such a chain next turn if nothing changes.
bool RechercheMaitre::Menace(const Chaines& c) const {
    return trait_ == CoteGauche ? c.colonneMin <= 1 : c.colonneMax >= 19;
}

// With the left side to move, the ball on column 12 and chains reaching from 9 to 15, this gives
// 100*2 + 25*3 - 60*3 + 20 = 115. The stage's chains must already be listed for the current
// position.
int32_t RechercheMaitre::Evaluer(const Chaines& c) const {
    const int32_t colonne = ColonneDe(position_.balle);
    const int32_t propre = trait_ == CoteGauche ? c.colonneMax - colonne : colonne - c.colonneMin;
    const int32_t autre = trait_ == CoteGauche ? colonne - c.colonneMin : c.colonneMax - colonne;
    return POIDS.colonne * Avance(trait_, colonne) + POIDS.potentiel * propre -
           POIDS.menace * autre + POIDS.trait;
}

void RechercheMaitre::Lister(Etage& e, bool poses, bool posesSurMenace) {
    e.n = 0;
    const Chaines& c = e.chaines;
    const int32_t colonne = ColonneDe(position_.balle);
    // Chains get a note near 1000, plus 10 per column gained: from column 12 to 15 makes 1030. A
    // placement starts from its history alone, so one that has often cut can come before them.
    for (int32_t i = 0; i < c.n; ++i)
        e.coups[e.n++] = {
            -1, i, c.c[i].delta,
            1000 + 10 * (Avance(trait_, ColonneDe(c.c[i].balle)) - Avance(trait_, colonne))};
    if (!poses && !posesSurMenace) return;
    Bits cases;
    CasesUtiles(position_, c, cases);
    commun::PourChaque(cases, [&](int32_t k) {
        e.coups[e.n++] = {k, -1, commun::CLES.homme[k], histoire_[trait_][k]};
    });
}

void RechercheMaitre::Noter(Etage& e, int32_t ply, uint32_t coupTable) {
    (void)ply;
    for (int32_t i = 0; i < e.n; ++i) {
        CoupMaitre& c = e.coups[i];
        // Id sets its lowest bit, so an empty killer slot, which is 0, matches no move.
        const uint32_t id = c.Id();
        if (coupTable != 0 && id == coupTable)
            c.note = 1 << 30;
        else if (c.pose >= 0 && (id == e.tueurs[0] || id == e.tueurs[1]))
            c.note += 1 << 20;
    }
}

// The best of the moves left from i on, swapped into place.
const CoupMaitre& RechercheMaitre::Prendre(Etage& e, int32_t i) {
    // One selection step at a time, as a cutoff often leaves the rest unsorted. Moves before i
    // have been handed out and stay put.
    int32_t m = i;
    for (int32_t j = i + 1; j < e.n; ++j)
        if (e.coups[j].note > e.coups[m].note) m = j;
    std::swap(e.coups[i], e.coups[m]);
    return e.coups[i];
}

void RechercheMaitre::Jouer(const Etage& e, const CoupMaitre& c) {
    if (c.pose >= 0) {
        commun::Poser(position_.hommes, c.pose);
    } else {
        const ChaineMaitre& ch = e.chaines.c[c.chaine];
        for (int32_t m = 0; m < commun::MOTS; ++m)
            position_.hommes.m[m] &= ~ch.otes.m[m];
        position_.balle = ch.balle;
    }
    // The delta is XOR-ed in, so Defaire restores the key by applying the same delta again.
    position_.cle ^= c.delta;
    trait_ = Adversaire(trait_);
}

// Needs the same stage and move as Jouer, with the stage's chains unchanged, since the lifted men
// are read back from them. The ball's former cell comes from the caller because Jouer does not
// keep it.
void RechercheMaitre::Defaire(const Etage& e, const CoupMaitre& c, int32_t balle) {
    if (c.pose >= 0) {
        commun::Oter(position_.hommes, c.pose);
    } else {
        const ChaineMaitre& ch = e.chaines.c[c.chaine];
        for (int32_t m = 0; m < commun::MOTS; ++m)
            position_.hommes.m[m] |= ch.otes.m[m];
    }
    position_.balle = balle;
    position_.cle ^= c.delta;
    trait_ = Adversaire(trait_);
}

int32_t RechercheMaitre::Quiescence(int32_t alpha, int32_t beta, int32_t ply, int32_t qply) {
    ++noeuds_;
    if (Arreter()) return 0;
    Etage& e = etages_[ply];
    ListerChaines(position_, saut_, trait_, regle_, true, e.chaines);
    if (e.chaines.gain >= 0) return GAIN - ply;
    const bool menace = Menace(e.chaines);
    int32_t meilleur;
    if (menace) {
        // Only a jump, or a man that turns the winning chain aside, saves the side to move.
        meilleur = -(GAIN - ply - 1);
        if (qply >= QPLIES_MAX) return Evaluer(e.chaines);
    } else {
        // Without a threat the side to move may decline every chain, so the static value is a
        // floor. Under a threat that floor would hide the loss, hence the lost score above.
        meilleur = Evaluer(e.chaines);
        if (meilleur >= beta || qply >= QPLIES_MAX) return meilleur;
    }
    alpha = std::max(alpha, meilleur);
    Lister(e, false, menace && qply < 2); // men only near the top: each costs a whole walk
    const int32_t colonne = ColonneDe(position_.balle);
    const int32_t balle = position_.balle;
    for (int32_t i = 0; i < e.n; ++i) {
        const CoupMaitre& c = Prendre(e, i);
        // Without a threat, only the chains that carry the ball forward.
        if (!menace && (c.pose >= 0 || Avance(trait_, ColonneDe(e.chaines.c[c.chaine].balle)) <=
                                           Avance(trait_, colonne)))
            continue;
        Jouer(e, c);
        const int32_t v = -Quiescence(-beta, -alpha, ply + 1, qply + 1);
        Defaire(e, c, balle);
        if (arrete_) return 0;
        if (v > meilleur) {
            meilleur = v;
            if (v > alpha) alpha = v;
            if (alpha >= beta) break;
        }
    }
    return meilleur;
}

int32_t RechercheMaitre::Noeud(int32_t profondeur, int32_t alpha, int32_t beta, int32_t ply) {
    if (profondeur <= 0 || ply >= PLIES_MAX) return Quiescence(alpha, beta, ply, 0);
    ++noeuds_;
    if (Arreter()) return 0;
    Etage& e = etages_[ply];
    ListerChaines(position_, saut_, trait_, regle_, true, e.chaines);
    if (e.chaines.gain >= 0) return GAIN - ply;
    // No line can be longer than the win that is already shorter.
    alpha = std::max(alpha, -(GAIN - ply - 1));
    // With no win at once, the nearest win is two plies further and the worst loss comes on the
    // next ply. At ply 3 the window is therefore clipped to -999996 and 999995.
    beta = std::min(beta, GAIN - ply - 2);
    if (alpha >= beta) return alpha;

    const uint64_t cle = Cle();
    DonneeTable t{};
    uint32_t coupTable = 0;
    // A stored value ends the node only in a null window and from at least this depth; otherwise
    // the entry just supplies the move to try first.
    if (table_.Sonder(cle, t)) {
        coupTable = t.coup;
        const int32_t v = DepuisTable(t.valeur, ply);
        if (t.profondeur >= profondeur && beta - alpha == 1 &&
            commun::RepondFenetre(t.nature, v, alpha, beta))
            return v;
    }

    Lister(e, true, false);
    Noter(e, ply, coupTable);
    // Taken after the clipping, to tell at the end whether any move raised alpha.
    const int32_t alpha0 = alpha;
    const int32_t balle = position_.balle;
    int32_t meilleur = -(GAIN - ply - 1); // no move at all cannot happen in play
    uint32_t meilleurCoup = 0;
    for (int32_t i = 0; i < e.n; ++i) {
        const CoupMaitre c = Prendre(e, i);
        Jouer(e, c);
        int32_t v;
        if (i == 0) {
            v = -Noeud(profondeur - 1, -beta, -alpha, ply + 1);
        } else {
            // Late quiet placements first get a shallower null-window look.
            int32_t r = 0;
            // At depth 6, the move at index 5 is searched to depth 4 instead of 5, and the one at
            // index 12 to depth 3. The note test exempts killers and the table's move.
            if (profondeur >= 3 && i >= 3 && c.pose >= 0 && c.note < (1 << 20)) r = i >= 12 ? 2 : 1;
            v = -Noeud(profondeur - 1 - r, -alpha - 1, -alpha, ply + 1);
            if (v > alpha && r > 0) v = -Noeud(profondeur - 1, -alpha - 1, -alpha, ply + 1);
            // In a null window no integer lies strictly between alpha and beta, so this full
            // search happens only in wider windows.
            if (v > alpha && v < beta) v = -Noeud(profondeur - 1, -beta, -alpha, ply + 1);
        }
        Defaire(e, c, balle);
        if (arrete_) return 0;
        if (v > meilleur) {
            meilleur = v;
            meilleurCoup = c.Id();
            if (v > alpha) {
                alpha = v;
                if (alpha >= beta) {
                    if (c.pose >= 0) {
                        commun::RetenirTueur(e.tueurs, c.Id());
                        // Defaire has already given the move back, so trait_ is the side that
                        // played it. A cutoff at depth 5 adds 25. Halving the side's whole row
                        // past 1 << 18 keeps the relative order and holds history below the 1 <<
                        // 20 killer bonus.
                        histoire_[trait_][c.pose] += profondeur * profondeur;
                        if (histoire_[trait_][c.pose] > (1 << 18))
                            for (auto& h : histoire_[trait_])
                                h /= 2;
                    }
                    break;
                }
            }
        }
    }
    // Reached only by an unstopped node, so a stopped search never writes a meaningless 0 to the
    // table.
    const Nature nature = meilleur >= beta ? Minorant : meilleur > alpha0 ? Exacte : Majorant;
    table_.Stocker(cle, {VersTable(meilleur, ply), profondeur, nature, meilleurCoup});
    return meilleur;
}

ResultatRecherche RechercheMaitre::Chercher(const Damier& p, int32_t cote, RegleChaines regle,
                                            const Bornes& bornes) {
    ResultatRecherche r;
    position_.Charger(p);
    trait_ = cote;
    regle_ = regle;
    bornes_ = bornes;
    signaux_ = {bornes.arret, bornes.fin, bornes.montre, bornes.echeance};
    noeuds_ = 0;
    arrete_ = false;
    for (auto& e : etages_)
        e.tueurs[0] = e.tueurs[1] = 0;
    // Killers belong to plies of the former search and are dropped; history is kept at an eighth,
    // 800 becoming 100, so that new cutoffs soon outweigh it.
    for (auto& h : histoire_)
        for (auto& x : h)
            x /= 8;
    if (position_.balle >= CASES_MAX || position_.Gagnant() != 0) return r;

    Etage& racine = etages_[0];
    ListerChaines(position_, saut_, trait_, regle_, true, racine.chaines);
    if (racine.chaines.gain >= 0) { // the win at once: nothing to search
        const CoupMaitre c{-1, racine.chaines.gain, racine.chaines.c[racine.chaines.gain].delta, 0};
        Jouer(racine, c);
        r.valeur = GAIN;
        r.profondeur = 1;
        r.coup = true;
        r.choisi = position_.VersDamier();
        r.noeuds = 1;
        Defaire(racine, c, CaseBalle(p));
        return r;
    }
    // From here the root's moves keep their places: notes, ordre and meilleurIndice all refer to
    // them by index, so Prendre must not be used on this stage.
    Lister(racine, true, false);
    if (racine.n == 0) return r;
    const int32_t balle = position_.balle;
    int32_t meilleurIndice = 0;
    std::vector<int32_t> notes(racine.n, 0);
    for (int32_t profondeur = 1 + decalage_; profondeur <= bornes_.profondeurMax; ++profondeur) {
        profondeur_ = profondeur;
        int32_t alpha = -GAIN, beta = GAIN;
        int32_t meilleur = -GAIN, choix = -1;
        // The last depth's best first, then by the values it found.
        std::vector<int32_t> ordre(racine.n);
        for (int32_t i = 0; i < racine.n; ++i)
            ordre[i] = i;
        std::stable_sort(ordre.begin(), ordre.end(), [&](int32_t a, int32_t b) {
            if (a == meilleurIndice || b == meilleurIndice) return a == meilleurIndice && b != a;
            return notes[a] > notes[b];
        });
        for (int32_t k = 0; k < racine.n; ++k) {
            const int32_t i = ordre[k];
            const CoupMaitre c = racine.coups[i];
            Jouer(racine, c);
            int32_t v;
            if (k == 0) {
                v = -Noeud(profondeur - 1, -beta, -alpha, 1);
            } else if (bornes_.toutesValeurs) {
                // With alpha at 150 and marge at 40, the window is 110 to 150. A result of 150 or
                // more is searched again, so a tie with the best also gets its full value.
                const int32_t bas = std::max(-GAIN, alpha - bornes_.marge);
                v = -Noeud(profondeur - 1, -alpha, -bas, 1);
                if (v >= alpha && !arrete_) v = -Noeud(profondeur - 1, -beta, -alpha, 1);
            } else {
                v = -Noeud(profondeur - 1, -alpha - 1, -alpha, 1);
                if (v > alpha && !arrete_) v = -Noeud(profondeur - 1, -beta, -alpha, 1);
            }
            Defaire(racine, c, balle);
            // Leaves before notes[i] is written, so the unfinished move changes neither the choice
            // nor the ordering.
            if (arrete_) break;
            notes[i] = v;
            if (v > meilleur) {
                meilleur = v;
                choix = i;
                alpha = std::max(alpha, v);
            }
        }
        // A depth stopped half way still counts what it settled: its first move is the last
        // depth's choice, and any move that replaced it was searched with the full window.
        if (choix >= 0 && (!arrete_ || choix != meilleurIndice || !r.coup)) {
            // If a stopped depth only confirmed the earlier choice, this is skipped and r.valeur
            // stays that of the last completed depth.
            meilleurIndice = choix;
            r.valeur = meilleur;
            r.coup = true;
        }
        if (arrete_) break;
        r.profondeur = profondeur;
        // Copied only once the depth is complete, so the values never mix two depths.
        if (bornes_.toutesValeurs) r.valeurs = notes;
        if (bornes_.surProfondeur) {
            const CoupMaitre c = racine.coups[meilleurIndice];
            Jouer(racine, c);
            const Damier choisi = position_.VersDamier();
            Defaire(racine, c, balle);
            bornes_.surProfondeur(profondeur, meilleur, choisi);
        }
        if (meilleur >= DECIDEE || meilleur <= -DECIDEE) break; // decided: deeper says the same
        // The soft limit is looked at between depths only; echeance is what can interrupt one
        // under way.
        if (bornes_.montre && (*bornes_.montre)() >= bornes_.douce) break;
    }
    // When the caller's own flag is set, coup stays false instead: no move is made up for a
    // cancelled search.
    if (!r.coup && !(bornes_.arret && bornes_.arret->load())) {
        // Out of time before the first depth ended: the move the ordering likes best.
        meilleurIndice = 0;
        for (int32_t i = 1; i < racine.n; ++i)
            if (racine.coups[i].note > racine.coups[meilleurIndice].note) meilleurIndice = i;
        r.coup = true;
    }
    // Built in the order of racine.coups, so suites[i] is the position that valeurs[i] values.
    if (!r.valeurs.empty())
        for (int32_t i = 0; i < racine.n; ++i) {
            Jouer(racine, racine.coups[i]);
            r.suites.push_back(position_.VersDamier());
            Defaire(racine, racine.coups[i], balle);
        }
    if (r.coup) {
        const CoupMaitre c = racine.coups[meilleurIndice];
        Jouer(racine, c);
        r.choisi = position_.VersDamier();
        Defaire(racine, c, balle);
    }
    r.noeuds = noeuds_;
    return r;
}

} // namespace maitre
