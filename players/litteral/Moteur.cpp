/*
 * Runs a depth-first alpha-beta search over whole positions, steered by global settings. A node at
 * the depth limit is evaluated; above it, a node is tested for a decided game, then expanded by
 * GenereSuccesseurs into the list of its own depth and searched child by child. The kind on the
 * engine's side picks the evaluation, the successor rule and the depth, so sides and kinds must be
 * set before ChoisirProfondeur, and ProfondeurMax before Recherche.
 */
#include "Moteur.h"

#include "Evaluations.h"
#include "Successeurs.h"

namespace litteral {

int32_t CoteMoteur = CoteGauche;
int32_t JoueurGauche = Humain;
int32_t JoueurDroit = Introspect;
int32_t ProfondeurMax = 3;
int32_t ProfondeurCourante = 0;
Damier CoupChoisi{};
uint64_t NoeudsRecherche = 0;

namespace {

// One successor list per depth, reused by every node of that depth.
ListeSuccesseurs ListesParProfondeur[PROFONDEUR_LIMITE];

} // namespace

const int32_t NoeudMax[PROFONDEUR_LIMITE] = {1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0,
                                             1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0};

void PreparerMoteur(int32_t type, int32_t cote, int32_t profondeur) {
    CoteMoteur = cote;
    JoueurGauche = cote == CoteGauche ? type : Humain;
    JoueurDroit = cote == CoteGauche ? Humain : type; // any other side counts as the right
    ProfondeurCourante = profondeur;
}

int32_t TypeMoteur() {
    const int32_t k = CoteMoteur == CoteGauche ? JoueurGauche : JoueurDroit;
    return k >= 0 && k < NOMBRE_TYPES ? k : Humain;
}

void ChoisirProfondeur() {
    ProfondeurMax = FicheDe(TypeMoteur()).profondeur;
}

int32_t Evalue(const Damier& p) {
    switch (FicheDe(TypeMoteur()).evaluation) {
    case RegleEvaluation::PorteesSomme:
        return EvalueTulvane(p);
    case RegleEvaluation::Positionnelle:
        return EvalueDorvel(p);
    case RegleEvaluation::Decidee:
        return EvalueGusmir(p);
    case RegleEvaluation::ColonneSeule:
        return EvalueWelkamp(p);
    case RegleEvaluation::RayonImpair:
        return EvalueHurnavi(p);
    case RegleEvaluation::ColonnePlusPortee:
        return EvalueIntrospect(p);
    case RegleEvaluation::ColonneDeLaBalle:
        break;
    }
    return EvalueSimplet(p);
}

// CoteMoteur is 1 or 2; any other value counts as the right side.
int32_t PartiePerdue(const Damier& p) {
    return Gagnant(p) == (CoteMoteur == CoteGauche ? CoteDroit : CoteGauche);
}

int32_t PartieGagnee(const Damier& p) {
    return Gagnant(p) == (CoteMoteur == CoteGauche ? CoteGauche : CoteDroit);
}

int32_t Recherche(const Damier& p, int32_t profondeur, int32_t alpha, int32_t beta) {
    ++NoeudsRecherche;
    if (profondeur == 0) CoupChoisi = p;
    // The limit is tested before the end of the game, so a decided position at this depth gets its
    // value from Evalue too.
    if (profondeur == ProfondeurMax) return Evalue(p);
    // GenereSuccesseurs may read the parity of this depth. Deeper calls overwrite it, which does
    // not matter here because this node's list is complete before its loop starts.
    ProfondeurCourante = profondeur;

    const bool max = NoeudMax[profondeur] != 0;
    int32_t meilleur;
    if (max) {
        if (PartiePerdue(p)) return -VICTOIRE;
        meilleur = -VICTOIRE;
    } else {
        if (PartieGagnee(p)) return VICTOIRE;
        meilleur = VICTOIRE;
    }

    ListeSuccesseurs& liste = ListesParProfondeur[profondeur];
    liste.n = 0;
    GenereSuccesseurs(p, liste);
    if (liste.n == 0) return Evalue(p);

    // The root's best successor is copied once at the end: `p` may be CoupChoisi itself.
    int32_t choix = 0;
    for (int32_t i = 0; i < liste.n; ++i) {
        const int32_t v = Recherche(liste.d[i], profondeur + 1, alpha, beta);
        if (max) {
            // The strict comparison keeps the first of equal successors. When every value is
            // -VICTOIRE, choix stays 0 and the first successor is played.
            if (v > meilleur) {
                choix = i;
                meilleur = v;
                if (meilleur > alpha) {
                    alpha = meilleur;
                    if (alpha >= beta) break;
                }
            }
        } else if (v < meilleur) {
            meilleur = v;
            if (meilleur < beta) {
                beta = meilleur;
                // With a window of 10 to 50, a child worth 8 lowers beta to 8; since 10 >= 8 the
                // loop stops and 8 is returned, below the window.
                if (alpha >= beta) break;
            }
        }
    }
    if (profondeur == 0) CoupChoisi = liste.d[choix];
    return meilleur;
}

} // namespace litteral
