#include "Solveur.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include <sys/mman.h>

namespace {

constexpr uint32_t INFINI = 100'000'000;

constexpr ValeurNoeud PROUVE{0, INFINI, 0};
constexpr ValeurNoeud REFUTE{INFINI, 0, 0};
constexpr ValeurNoeud NEUF{1, 1, 0};

// Sums of unsolved children stay below INFINI, which means solved.
uint32_t Somme(uint64_t s) {
    return static_cast<uint32_t>(std::min<uint64_t>(s, INFINI - 1));
}

uint32_t Plafonne(uint64_t s) {
    return static_cast<uint32_t>(std::min<uint64_t>(s, INFINI));
}

// A proof writes at most one entry a node: sixteen entries a node of the budget keep collisions
// rare, and a small budget does not pay for the whole table.
int32_t BitsPourBudget(uint64_t noeudsMax) {
    int32_t bits = 4;
    while (bits < 40 && (uint64_t{1} << bits) / 16 < noeudsMax)
        ++bits;
    return bits;
}

// The line of a proof found near the end of the budget is still drawn: it re-searches what the
// table no longer holds.
constexpr uint64_t NOEUDS_LIGNE_MIN = 4096;

} // namespace

// The table is read at random, a line per child: on huge pages its reads miss the address
// cache far less often. When the memory cannot be had, a smaller table serves.
Solveur::Solveur(const ReglagesSolveur& reglages)
    : reglages_(reglages),
      cadres_(static_cast<std::size_t>(std::clamp(reglages.pliesMax, 1, PLIES_LIMITE)) + 2) {
    reglages_.pliesMax = std::clamp(reglages_.pliesMax, 1, PLIES_LIMITE);
    const uint32_t pas = reglages_.pasAvancement;
    if (pas == 0 || (pas & (pas - 1)) != 0) reglages_.pasAvancement = 256;
    constexpr std::size_t GRANDE_PAGE = std::size_t{2} << 20;
    const int32_t bits =
        std::min(std::clamp(reglages.bitsTable, 4, 30), BitsPourBudget(reglages.noeudsMax));
    for (seaux_ = std::size_t{1} << (bits - 1); seaux_ > 1; seaux_ /= 2) {
        const std::size_t octets = seaux_ * sizeof(Seau);
        void* p = std::aligned_alloc(octets >= GRANDE_PAGE ? GRANDE_PAGE : alignof(Seau), octets);
        if (p == nullptr) continue;
        if (octets >= GRANDE_PAGE) ::madvise(p, octets, MADV_HUGEPAGE);
        table_.reset(static_cast<Seau*>(p));
        break;
    }
    if (!table_) table_.reset(static_cast<Seau*>(std::aligned_alloc(alignof(Seau), sizeof(Seau))));
    std::uninitialized_default_construct_n(table_.get(), seaux_);
}

void Solveur::Liberer::operator()(Seau* s) const {
    std::free(s);
}

uint64_t Solveur::CleNoeud(uint64_t cleDamier, int32_t trait, int32_t reste) const {
    return cleDamier ^ CLES_SOLVEUR.trait[trait] ^ CLES_SOLVEUR.attaquant[attaquant_] ^
           CLES_SOLVEUR.reste[reste];
}

const Solveur::EntreeTable* Solveur::Lire(uint64_t cle) const {
    const Seau& s = table_[static_cast<std::size_t>(cle) & (seaux_ - 1)];
    for (const EntreeTable& e : s.e)
        if (e.cle == cle) return &e;
    return nullptr;
}

void Solveur::Precharger(uint64_t cle) const {
    __builtin_prefetch(&table_[static_cast<std::size_t>(cle) & (seaux_ - 1)]);
}

// The entry of the same node is updated; otherwise the one with the least work behind it goes.
void Solveur::Ecrire(uint64_t cle, const ValeurNoeud& v, uint64_t travail) {
    Seau& s = table_[static_cast<std::size_t>(cle) & (seaux_ - 1)];
    EntreeTable* cible = &s.e[0];
    for (EntreeTable& e : s.e) {
        if (e.cle == cle) {
            cible = &e;
            break;
        }
        if (e.travail < cible->travail) cible = &e;
    }
    *cible = {cle, v.pn, v.dn, static_cast<uint32_t>(std::min<uint64_t>(travail, UINT32_MAX)),
              v.distance};
}

ValeurNoeud Solveur::Mid(const Damier& d, uint64_t cle, int32_t trait, int32_t reste,
                         std::size_t ply, uint32_t seuilPn, uint32_t seuilDn, bool developper) {
    const uint64_t cleNoeud = CleNoeud(cle, trait, reste);
    if (!developper)
        if (const EntreeTable* e = Lire(cleNoeud); e && (e->pn == 0 || e->dn == 0))
            return {e->pn, e->dn, e->distance};
    // A line is drawn to its end unless the caller is interrupted.
    if (noeuds_ >= limite_ || demande_ == Arret::Interrompu ||
        (demande_ != Arret::Aucun && !enLigne_)) {
        abandon_ = true;
        return NEUF;
    }
    const uint64_t debut = noeuds_++;
    if ((noeuds_ & (reglages_.pasAvancement - 1)) == 0 && avancement_)
        avancement_({noeuds_, pliesCourants_});

    Cadre& c = cadres_[ply];
    const bool ou = trait == attaquant_; // the attacker needs one good move, the defender all
    const int32_t autre = Adversaire(trait);
    auto conclure = [&](ValeurNoeud v) {
        Ecrire(cleNoeud, v, noeuds_ - debut);
        return v;
    };
    // The value of a child not yet searched.
    auto initiale = [&](uint64_t cleFils) -> ValeurNoeud {
        if (reste == 1) return REFUTE; // at the limit and not won
        if (const EntreeTable* e = Lire(CleNoeud(cleFils, autre, reste - 1)))
            return {e->pn, e->dn, e->distance};
        return NEUF;
    };

    // The children's keys first, then their values, their table lines fetched ahead.
    c.fils.clear();
    const bool complet =
        EnumererChaines(d, cle, c.etapes, c.index, reglages_.limiteChaines, reglages_.chaines);
    for (std::size_t i = 0; i < c.etapes.size(); ++i)
        c.fils.push_back({c.etapes[i].cle, NEUF, -1, static_cast<int32_t>(i)});
    // A placement never moves the ball: with one ply left it cannot win for the attacker.
    if (complet && !(ou && reste == 1))
        for (int32_t k = 0; k < NombreCases; ++k)
            if (EtatCase(d, k) == Vide)
                c.fils.push_back({cle ^ CLES_SOLVEUR.homme[k], NEUF, k, -1});
    // A few lines in flight at a time: asked all at once, they would queue behind each other.
    constexpr std::size_t AVANCE = 24;
    const std::size_t nombre = c.fils.size();
    for (std::size_t i = 0; reste > 1 && i < std::min(AVANCE, nombre); ++i)
        Precharger(CleNoeud(c.fils[i].cle, autre, reste - 1));
    for (std::size_t i = 0; i < nombre; ++i) {
        if (reste > 1 && i + AVANCE < nombre)
            Precharger(CleNoeud(c.fils[i + AVANCE].cle, autre, reste - 1));
        Fils& f = c.fils[i];
        const int32_t g = f.etape >= 0 ? Gagnant(c.etapes[static_cast<std::size_t>(f.etape)].d) : 0;
        f.v = g == attaquant_ ? PROUVE : g != 0 ? REFUTE : initiale(f.cle);
        // One winning move settles the node; Choix finds it, the only one proven so far.
        if (ou && f.v.pn == 0) return conclure({0, INFINI, f.v.distance + 1});
        if (!ou && f.v.dn == 0) return conclure(REFUTE);
    }
    if (!complet) {
        ++incomplets_;
        return conclure(REFUTE); // some moves unknown: nothing can be shown here
    }
    if (c.fils.empty()) return conclure(REFUTE); // no move at all: won by neither side

    for (;;) {
        // The node's numbers, the child to search and the runner-up's number.
        uint64_t somme = 0;
        uint32_t meilleur = INFINI + 1, second = INFINI;
        std::size_t choisi = 0;
        uint32_t distance = ou ? UINT32_MAX : 0;
        for (std::size_t i = 0; i < c.fils.size(); ++i) {
            const ValeurNoeud& v = c.fils[i].v;
            const uint32_t cle1 = ou ? v.pn : v.dn;
            somme += ou ? v.dn : v.pn;
            if (cle1 < meilleur) {
                second = meilleur;
                meilleur = cle1;
                choisi = i;
            } else if (cle1 < second) {
                second = cle1;
            }
            if (v.pn == 0)
                distance = ou ? std::min(distance, v.distance) : std::max(distance, v.distance);
        }
        second = std::min(second, INFINI);
        ValeurNoeud n{};
        if (ou) {
            n.pn = meilleur;
            n.dn = meilleur == 0 ? INFINI : meilleur >= INFINI ? 0 : Somme(somme);
        } else {
            n.dn = meilleur;
            n.pn = meilleur == 0 ? INFINI : meilleur >= INFINI ? 0 : Somme(somme);
        }
        if (n.pn == 0) n.distance = distance + 1;
        if (n.pn >= seuilPn || n.dn >= seuilDn) return conclure(n);

        Fils& f = c.fils[choisi];
        uint32_t seuilPnFils, seuilDnFils;
        if (ou) {
            seuilPnFils = std::min(seuilPn, second + 1);
            seuilDnFils = seuilDn >= INFINI ? INFINI : Plafonne(uint64_t{seuilDn} - n.dn + f.v.dn);
        } else {
            seuilDnFils = std::min(seuilDn, second + 1);
            seuilPnFils = seuilPn >= INFINI ? INFINI : Plafonne(uint64_t{seuilPn} - n.pn + f.v.pn);
        }
        Damier q = f.etape >= 0 ? c.etapes[static_cast<std::size_t>(f.etape)].d : d;
        if (f.pose >= 0) PoserPierre(q, f.pose);
        const ValeurNoeud v =
            Mid(q, f.cle, autre, reste - 1, ply + 1, seuilPnFils, seuilDnFils, false);
        if (abandon_) return n; // unfinished: nothing is recorded
        c.fils[choisi].v = v;
    }
}

ValeurNoeud Solveur::Developper(const Damier& d, int32_t trait, int32_t reste) {
    return Mid(d, CleSolveur(d), trait, reste, 0, INFINI, INFINI, true);
}

int32_t Solveur::Choix(bool attaquantAuTrait) const {
    int32_t choisi = -1;
    const std::vector<Fils>& fils = cadres_[0].fils;
    for (std::size_t i = 0; i < fils.size(); ++i) {
        if (fils[i].v.pn != 0) continue;
        if (choisi < 0 ||
            (attaquantAuTrait
                 ? fils[i].v.distance < fils[static_cast<std::size_t>(choisi)].v.distance
                 : fils[i].v.distance > fils[static_cast<std::size_t>(choisi)].v.distance))
            choisi = static_cast<int32_t>(i);
    }
    return choisi;
}

SuccesseurSolveur Solveur::FilsDeRacine(const Damier& d, int32_t i) const {
    const Cadre& c = cadres_[0];
    const Fils& f = c.fils[static_cast<std::size_t>(i)];
    SuccesseurSolveur s{d, {}};
    if (f.pose >= 0) {
        PoserPierre(s.d, f.pose);
        s.coup.pose = f.pose;
    } else {
        s.d = c.etapes[static_cast<std::size_t>(f.etape)].d;
        s.coup = CheminEtape(c.etapes, f.etape, CaseBalle(d));
    }
    return s;
}

// The line of a proven root: the attacker's shortest wins, the defender's longest answers.
std::vector<CoupNote> Solveur::Variante(Damier d, int32_t trait, int32_t reste) {
    std::vector<CoupNote> ligne;
    limite_ = noeuds_ + std::max(reglages_.noeudsMax, NOEUDS_LIGNE_MIN);
    enLigne_ = true;
    for (; reste > 0 && Gagnant(d) == 0; --reste, trait = Adversaire(trait)) {
        const ValeurNoeud v = Developper(d, trait, reste);
        if (abandon_ || v.pn != 0) break;
        const int32_t i = Choix(trait == attaquant_);
        if (i < 0) break;
        SuccesseurSolveur s = FilsDeRacine(d, i);
        ligne.push_back(std::move(s.coup));
        d = s.d;
    }
    enLigne_ = false;
    return ligne;
}

ResultatPreuve Solveur::Resoudre(const Damier& d, int32_t cote) {
    ResultatPreuve r;
    noeuds_ = 0;
    incomplets_ = 0;
    abandon_ = false;
    demande_ = Arret::Aucun;
    limite_ = reglages_.noeudsMax;
    const int32_t gagnant = Gagnant(d);
    if (gagnant != 0) { // already over
        r.verdict = gagnant == cote ? Verdict::Gain : Verdict::Perte;
        r.plies = 0;
        return r;
    }
    const uint64_t cle = CleSolveur(d);
    for (int32_t p = 1; p <= reglages_.pliesMax; ++p) {
        attaquant_ = p % 2 == 1 ? cote : Adversaire(cote);
        pliesCourants_ = p;
        const ValeurNoeud v = Mid(d, cle, cote, p, 0, INFINI, INFINI, false);
        if (abandon_) {
            r.arret = noeuds_ >= limite_ ? Arret::Noeuds : demande_;
            break;
        }
        if (v.pn == 0) {
            r.verdict = attaquant_ == cote ? Verdict::Gain : Verdict::Perte;
            r.plies = p;
            r.noeuds = noeuds_;
            r.incomplets = incomplets_;
            r.ligne = Variante(d, cote, p);
            return r;
        }
        r.pliesSansPreuve = p;
    }
    if (!abandon_) r.arret = Arret::Plies;
    r.noeuds = noeuds_;
    r.incomplets = incomplets_;
    return r;
}

std::optional<SuccesseurSolveur> Solveur::Reponse(const Damier& d, int32_t cote, int32_t plies) {
    if (Gagnant(d) != 0 || plies < 1 || plies > reglages_.pliesMax) return std::nullopt;
    attaquant_ = cote;
    abandon_ = false;
    limite_ = noeuds_ + reglages_.noeudsMax;
    const ValeurNoeud v = Developper(d, cote, plies);
    if (abandon_ || v.pn != 0) return std::nullopt;
    const int32_t i = Choix(true);
    if (i < 0) return std::nullopt;
    return FilsDeRacine(d, i);
}
