#include "AnalyseMaitre.h"

#include <chrono>
#include <optional>

#include "Chercher.h"
#include "CoupsNotes.h"
#include "Maitre.h"
#include "Solveur.h"

namespace {

// The solver's word first, within a budget that answers at once; then Maitre deepening.
constexpr uint64_t NOEUDS_VERDICT = 5'000;
constexpr int32_t PLIES_VERDICT = 5;
// The line after Maitre's move: the next moves by short searches, each side's own.
constexpr int32_t PLIES_LIGNE = 4;
constexpr uint64_t NOEUDS_LIGNE = 1'500;
// The first value shown, within a few hundredths of a second.
constexpr uint64_t NOEUDS_PREMIER = 3'000;

std::vector<CoupNote> LigneMaitre(const Damier& d, int32_t cote, const Damier& choisi,
                                  RegleChaines regle, const std::atomic<bool>& arret,
                                  Chercheur& suite) {
    std::vector<CoupNote> ligne;
    const std::optional<CoupNote> premier = CoupEntre(d, choisi);
    if (!premier) return ligne;
    ligne.push_back(*premier);
    Damier p = choisi;
    int32_t trait = cote;
    for (int32_t k = 1; k < PLIES_LIGNE && Gagnant(p) == 0 && !arret.load(); ++k) {
        trait = trait == CoteGauche ? CoteDroit : CoteGauche;
        Requete q{p, trait, TypeMaitre, &arret};
        q.maitre.noeuds = NOEUDS_LIGNE;
        q.maitre.fils = 1;
        q.maitre.chaines = regle;
        const Reponse r = suite.Chercher(q);
        if (r.interrompue) break;
        const std::optional<CoupNote> c = CoupEntre(p, r.choisi);
        if (!c || r.choisi == p) break;
        ligne.push_back(*c);
        p = r.choisi;
    }
    return ligne;
}

} // namespace

MoteurAnalyse MoteurAnalyseMaitre() {
    return [](const Damier& d, int32_t cote, RegleChaines regle, const std::atomic<bool>& arret,
              const std::function<void(const LectureAnalyse&)>& rendre) {
        const auto debut = std::chrono::steady_clock::now();
        auto secondes = [&] {
            return std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
        };
        ReglagesSolveur rs;
        rs.noeudsMax = NOEUDS_VERDICT;
        rs.pliesMax = PLIES_VERDICT;
        rs.bitsTable = 16;
        rs.chaines = regle;
        Solveur solveur(rs);
        solveur.SurAvancement([&](const Avancement&) {
            if (arret.load()) solveur.Arreter(Arret::Interrompu);
        });
        const ResultatPreuve preuve = solveur.Resoudre(d, cote);
        if (arret.load()) return;
        if (preuve.verdict != Verdict::Inconnu) {
            LectureAnalyse l;
            l.valeur = preuve.verdict == Verdict::Gain ? VICTOIRE : -VICTOIRE;
            l.plies = preuve.plies;
            l.noeuds = preuve.noeuds;
            l.secondes = secondes();
            l.ligne = preuve.ligne;
            rendre(l);
            return; // proven: nothing deeper to say
        }
        Chercheur suite(Moteur::Rapide, 1);
        // A first value at once from a short search; the deepening (whose own proof comes
        // first) follows.
        {
            Requete q{d, cote, TypeMaitre, &arret};
            q.maitre.noeuds = NOEUDS_PREMIER;
            q.maitre.fils = 1;
            q.maitre.chaines = regle;
            const Reponse r = suite.Chercher(q);
            if (arret.load() || r.interrompue) return;
            LectureAnalyse l;
            l.valeur = r.valeur;
            l.plies = r.pliesProuves;
            l.noeuds = r.noeuds;
            l.secondes = secondes();
            l.ligne = LigneMaitre(d, cote, r.choisi, regle, arret, suite);
            if (arret.load()) return;
            rendre(l);
        }
        // The one place the pane calls Maitre itself: it needs each depth as it completes.
        BudgetMaitre r;
        r.secondes = 1e6; // until stopped
        r.fils = 1;
        r.chaines = regle;
        const SurProfondeurMaitre surProfondeur = [&](const ProfondeurMaitre& p) {
            LectureAnalyse l;
            l.profondeur = p.profondeur;
            l.valeur = p.valeur;
            l.plies = p.pliesDecides;
            l.noeuds = p.noeuds;
            l.secondes = secondes();
            l.ligne = LigneMaitre(d, cote, p.choisi, regle, arret, suite);
            if (!arret.load()) rendre(l);
        };
        Maitre maitre;
        maitre.Jouer(d, cote, r, &arret, 0, surProfondeur);
    };
}
