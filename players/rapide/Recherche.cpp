#include "Recherche.h"

namespace rapide {

namespace {

constexpr bool ProfondeursTiennent() {
    for (const FicheJoueur& f : Joueurs)
        if (f.profondeur < 0 || f.profondeur >= NIVEAUX) return false;
    return true;
}
static_assert(ProfondeursTiennent(), "a roster depth needs more levels of successors");

// Told into the key of a minimising node in a deepening: a position searched as the engine
// side's move and as the opponent's, the same plies left, are different nodes.
constexpr uint64_t CLE_MINIMISANTE = 0x6A09E667F3BCC909ull;

} // namespace

Recherche::Recherche(int32_t niveaux, uint32_t entrees)
    : table_(entrees), niveaux_(static_cast<std::size_t>(niveaux)) {}

void Recherche::Commencer(const Damier& p, int32_t cote, int32_t type,
                          const std::atomic<bool>* arret) {
    arret_ = {arret, false};
    const FicheJoueur& fiche = FicheDe(type);
    cote_ = cote;
    regle_ = fiche.successeurs;
    decidee_ = fiche.evaluation == RegleEvaluation::Decidee;
    evaluateur_.Preparer(cote, fiche.evaluation);
    position_.Charger(p);
    table_.NouvellePasse();
    for (Niveau& niveau : niveaux_)
        niveau.tueurs[0] = niveau.tueurs[1] = 0;
    indiceChoisi_ = AUCUN;
}

void Recherche::Preparer(const Damier& p, int32_t cote, int32_t type, int32_t profondeur,
                         const std::atomic<bool>* arret) {
    Commencer(p, cote, type, arret);
    profondeurMax_ = profondeur;
    noeuds_ = 1;
    approfondir_ = false;
    for (int32_t ply = 0; ply < PROFONDEUR_LIMITE; ++ply) {
        cleNiveau_[ply] = CLES.profondeur[ply];
        etage_[ply] = static_cast<uint8_t>(ply);
    }
}

void Recherche::PreparerApprofondissement(const Damier& p, int32_t cote, int32_t type,
                                          const std::atomic<bool>* arret, const Montre* montre,
                                          Instant echeance) {
    Commencer(p, cote, type, arret);
    arret_.montre = montre;
    arret_.echeance = echeance;
    noeuds_ = 0;
    approfondir_ = true;
    rangPrecedent_ = AUCUN;
}

// The plies left counted down from PROFONDEUR_LIMITE: nearer the root, a smaller etage, so the
// table's rule that a node nearer the root keeps its place holds in a deepening too.
void Recherche::Approfondir(int32_t profondeur) {
    profondeurMax_ = profondeur;
    ++noeuds_; // the root
    for (int32_t ply = 0; ply < profondeur; ++ply) {
        const int32_t reste = profondeur - ply;
        const uint64_t cote = ply % 2 == 0 ? 0 : CLE_MINIMISANTE;
        cleNiveau_[ply] = CLES.profondeur[reste] ^ cote;
        etage_[ply] = static_cast<uint8_t>(PROFONDEUR_LIMITE - reste);
        clePrecedente_[ply] = CLES.profondeur[reste - 1] ^ cote;
        etagePrecedent_[ply] = static_cast<uint8_t>(PROFONDEUR_LIMITE - reste + 1);
    }
}

ListeCoups& Recherche::Lister(int32_t niveau, int32_t profondeur) {
    ListeCoups& liste = niveaux_[niveau].liste;
    liste.Commencer(position_, saut_, regle_, cote_, profondeur, chainesHumaines_);
    return liste;
}

bool Recherche::Perdue() const {
    return position_.Gagnant() == (cote_ == CoteGauche ? CoteDroit : CoteGauche);
}

Reponse Recherche::Racine(const Damier& racine, const AutresRacines& autres) {
    Reponse reponse{0, racine, 0};
    indiceChoisi_ = AUCUN;
    if (arret_.Demande()) {
        // stopped before it began
    } else if (profondeurMax_ == 0) {
        reponse.valeur = Evaluer();
    } else if (Perdue()) {
        reponse.valeur = -VICTOIRE;
    } else {
        ListeCoups& liste = Lister(0, 0);
        liste.Tout();
        if (liste.Nombre() == 0) {
            reponse.valeur = Evaluer();
        } else {
            std::optional<Choix> choix = autres ? autres(liste) : std::nullopt;
            if (!choix) choix = Racines(liste);
            if (choix->interrompue) arret_.vu = true;
            reponse.valeur = choix->valeur;
            indiceChoisi_ = choix->rang == AUCUN ? 0 : choix->rang;
            reponse.choisi = Appliquer(racine, liste[indiceChoisi_], liste.Chaines());
            if (approfondir_) rangPrecedent_ = liste[indiceChoisi_].rang;
        }
    }
    reponse.noeuds = noeuds_;
    if (arret_.vu) {
        reponse.valeur = 0;
        reponse.choisi = racine;
        reponse.interrompue = true;
        indiceChoisi_ = AUCUN;
    }
    return reponse;
}

// The root's rule (RegleRacine.h), its likely choice first: the last depth's in a deepening,
// else a chain into the goal, if any (long chains before it then cost only a proof that they do
// not win).
Recherche::Choix Recherche::Racines(const ListeCoups& liste) {
    int32_t premier = GagnantProbable(liste);
    if (approfondir_) {
        premier = 0;
        for (int32_t i = 0; i < liste.Nombre(); ++i)
            if (liste[i].rang == rangPrecedent_) premier = i;
    }
    Evaluateur::Feuilles feuilles;
    const ChoixRacine choix = ChoisirRacine(
        liste.Nombre(), premier, [&](int32_t i) { return ValeurExacte(liste, liste[i], feuilles); },
        [&](int32_t i, int32_t alpha, int32_t beta) {
            return EnfantFenetreNulle(0, liste, liste[i], feuilles, alpha, beta, false);
        },
        [this] { return arret_.vu; });
    return {choix.valeur, choix.indice, false};
}

// A root successor's exact value. With won, lost or 0 the only values, two questions, each on a
// null window, tell it (a bound past 0 can only be the win or the loss itself).
int32_t Recherche::ValeurExacte(const ListeCoups& liste, const Coup& coup,
                                Evaluateur::Feuilles& feuilles) {
    if (!decidee_) return Enfant(0, liste, coup, feuilles, -VICTOIRE, VICTOIRE);
    int32_t v = Enfant(0, liste, coup, feuilles, -1, 0);
    if (!arret_.vu && v >= 0 && v < VICTOIRE) v = Enfant(0, liste, coup, feuilles, 0, 1);
    return v;
}

int32_t Recherche::SuccesseurRacine(const ListeCoups& liste, int32_t i, int32_t alpha,
                                    int32_t beta) {
    Evaluateur::Feuilles feuilles;
    return Enfant(0, liste, liste[i], feuilles, alpha, beta);
}

void Recherche::Descendre(const ListeCoups& racine, int32_t i) {
    annulationRacine_ = position_.Jouer(racine[i], racine.Chaines());
}

void Recherche::Remonter(const ListeCoups& racine, int32_t i) {
    position_.Defaire(racine[i], racine.Chaines(), annulationRacine_);
}

std::optional<int32_t> Recherche::OuvrirNiveauUn(int32_t alpha, int32_t beta) {
    ++noeuds_;
    if (arret_.Demande()) return 0;
    if (Gagnee()) return VICTOIRE;
    const uint64_t cleNoeud = CleNoeud(1);
    int32_t rangTable = AUCUN;
    if (const Entree* entree = table_.Sonder(cleNoeud, etage_[1])) {
        if (entree->Repond(alpha, beta)) return entree->valeur;
        rangTable = entree->meilleur;
    }
    Lister(1, 1).Tout();
    if (niveaux_[1].liste.Nombre() == 0) return SansSuccesseur(cleNoeud, 1);
    nombreNiveauUn_ = Ordonner(niveaux_[1], rangTable);
    return std::nullopt;
}

int32_t Recherche::EnfantNiveauUn(const ListeCoups& liste, int32_t j, int32_t alpha, int32_t beta,
                                  bool premier) {
    Evaluateur::Feuilles feuilles;
    return EnfantFenetreNulle(1, liste, liste[j], feuilles, alpha, beta, premier);
}

void Recherche::FermerNiveauUn(int32_t alpha, int32_t beta, int32_t valeur, int32_t rang) {
    Fenetre fenetre(false, alpha, beta);
    fenetre.meilleur = valeur;
    fenetre.rang = rang;
    Conclure(CleNoeud(1), 1, fenetre);
}

int32_t Recherche::Noeud(int32_t profondeur, int32_t alpha, int32_t beta) {
    ++noeuds_;
    if (arret_.Demande()) return 0; // the value means nothing: every caller unwinds
    const bool max = profondeur % 2 == 0;
    if (max ? Perdue() : Gagnee()) return max ? -VICTOIRE : VICTOIRE;

    const uint64_t cleNoeud = CleNoeud(profondeur);
    int32_t rangTable = AUCUN; // the best move the table remembers
    if (const Entree* entree = table_.Sonder(cleNoeud, etage_[profondeur])) {
        if (entree->Repond(alpha, beta)) return entree->valeur;
        rangTable = entree->meilleur;
    } else if (approfondir_ && profondeurMax_ - profondeur >= 2) {
        const uint64_t cle = position_.cle ^ clePrecedente_[profondeur];
        if (const Entree* precedente = table_.Sonder(cle, etagePrecedent_[profondeur]))
            rangTable = precedente->meilleur; // the last depth's choice here
    }
    if (HorsDePortee(profondeur, alpha, beta)) return 0;
    if (profondeur + 1 == profondeurMax_) return NoeudFeuilles(profondeur, alpha, beta, cleNoeud);
    // Below a reach evaluation every child costs a listing of all its chains: the whole
    // listing here is cheap beside them, and lets the moves be ordered.
    if (evaluateur_.ParPortees()) return NoeudComplet(profondeur, alpha, beta, cleNoeud, rangTable);
    return NoeudALaDemande(profondeur, alpha, beta, cleNoeud, rangTable);
}

// With won, lost or 0 the only values, every leaf and every node without successors of a
// subtree in which the ball never stands on a side's deciding place is worth 0 or the other
// side's win: the node is worth no more than 0 for the engine side when it cannot win within
// the plies left, no less when it cannot lose, exactly 0 when neither can happen. One ply from
// the leaves no man placed matters; two plies from them at the engine side's node, only its
// one man ahead of the ball does (the opponent's move is the last), so the ball goes no
// further than over the men and that one. Higher up, placements let it go too far to tell.
bool Recherche::HorsDePortee(int32_t profondeur, int32_t alpha, int32_t beta) {
    if (!decidee_) return false;
    const int32_t reste = profondeurMax_ - profondeur;
    const bool max = profondeur % 2 == 0;
    const bool devant = reste == 2 && max && regle_ == RegleSuccesseurs::DevantOuVoisines;
    if (reste != 1 && !devant) return false;
    // Only what would make the node search all its moves is asked: that the side to move
    // cannot win (it would otherwise need a better move than 0); a refutation is cheap.
    const uint32_t gain = BitCote(cote_), perte = DEUX_COTES & ~gain;
    uint32_t cible = 0;
    if (max ? alpha >= 0 : beta <= 0)
        cible = max ? gain : perte;
    else if (alpha < 0 && beta > 0)
        cible = DEUX_COTES;
    if (cible == 0) return false;
    Bits hommes = position_.hommes;
    if (devant) {
        const int32_t k = CaseDevantBalle(position_, cote_);
        if (k != AUCUN) Poser(hommes, k);
    }
    return (horizon_.Gagnants(hommes, position_.balle, cible) & cible) == 0;
}

// The table's move first, then the others in generation order, listed as needed.
int32_t Recherche::NoeudALaDemande(int32_t profondeur, int32_t alpha, int32_t beta,
                                   uint64_t cleNoeud, int32_t rangTable) {
    ListeCoups& liste = Lister(profondeur, profondeur);
    int32_t premier = AUCUN; // the table's move in the listing
    if (rangTable != AUCUN)
        while (liste.Total() <= rangTable && liste.Suivant())
            if (liste.Dernier().rang == rangTable) {
                premier = liste.Nombre() - 1;
                break;
            }
    if (liste.Nombre() == 0 && !liste.Suivant()) return SansSuccesseur(cleNoeud, profondeur);

    Fenetre fenetre(profondeur % 2 == 0, alpha, beta);
    Evaluateur::Feuilles feuilles;
    for (int32_t q = premier == AUCUN ? 0 : -1;; ++q) {
        const int32_t i = q < 0 ? premier : q;
        if (q >= 0 && i == premier) continue;
        if (i >= liste.Nombre() && !liste.Suivant()) break;
        const Coup coup = liste[i];
        const int32_t v = EnfantFenetreNulle(profondeur, liste, coup, feuilles, fenetre.alpha,
                                             fenetre.beta, fenetre.rang == AUCUN);
        if (arret_.vu) return 0;
        if (fenetre.Retenir(v, coup.rang)) break;
    }
    return Conclure(cleNoeud, profondeur, fenetre);
}

// The table's move first, then the moves that cut this depth off before, then the rest in
// generation order.
int32_t Recherche::NoeudComplet(int32_t profondeur, int32_t alpha, int32_t beta, uint64_t cleNoeud,
                                int32_t rangTable) {
    Niveau& niveau = niveaux_[profondeur];
    ListeCoups& liste = Lister(profondeur, profondeur);
    liste.Tout();
    if (liste.Nombre() == 0) return SansSuccesseur(cleNoeud, profondeur);
    const int32_t n = Ordonner(niveau, rangTable);

    Fenetre fenetre(profondeur % 2 == 0, alpha, beta);
    Evaluateur::Feuilles feuilles;
    for (int32_t q = 0; q < n; ++q) {
        const Coup& coup = liste[niveau.ordre[q]];
        const int32_t v = EnfantFenetreNulle(profondeur, liste, coup, feuilles, fenetre.alpha,
                                             fenetre.beta, q == 0);
        if (arret_.vu) return 0;
        if (fenetre.Retenir(v, coup.rang)) {
            if (niveau.tueurs[0] != coup.delta) {
                niveau.tueurs[1] = niveau.tueurs[0];
                niveau.tueurs[0] = coup.delta;
            }
            break;
        }
    }
    return Conclure(cleNoeud, profondeur, fenetre);
}

// Fills the level's order with its listing's moves; gives their count.
int32_t Recherche::Ordonner(Niveau& niveau, int32_t rangTable) const {
    return OrdreDesCoups(niveau.liste, rangTable, niveau.tueurs, niveau.ordre);
}

// A node just above the leaves. For an evaluation that reads the ball's place alone, a chain's
// leaf is valued from where it leaves the ball, and every placement has the node's own value:
// one of them stands for all.
int32_t Recherche::NoeudFeuilles(int32_t profondeur, int32_t alpha, int32_t beta,
                                 uint64_t cleNoeud) {
    const bool egaux = evaluateur_.PlacementsEgaux();
    ListeCoups& liste = Lister(profondeur, profondeur);
    Fenetre fenetre(profondeur % 2 == 0, alpha, beta);
    bool poseValuee = false;
    Evaluateur::Feuilles feuilles;
    while (liste.Suivant()) {
        const Coup& coup = liste.Dernier();
        if (coup.pose != AUCUN && egaux && poseValuee) {
            if (liste.PosesSeulesRestent()) break; // all of the value already met
            continue;
        }
        ++noeuds_;
        poseValuee = poseValuee || coup.pose != AUCUN;
        const int32_t v = Feuille(liste, coup, egaux, feuilles, fenetre.alpha, fenetre.beta);
        if (arret_.vu) return 0; // a leaf's walk saw the stop
        if (fenetre.Retenir(v, coup.rang)) break;
    }
    if (liste.Nombre() == 0) return SansSuccesseur(cleNoeud, profondeur);
    return Conclure(cleNoeud, profondeur, fenetre);
}

// The value of a leaf, made only when nothing else tells it; a reach evaluation's is exact only
// strictly between bas and haut, a bound beyond them.
int32_t Recherche::Feuille(const ListeCoups& liste, const Coup& coup, bool egaux,
                           Evaluateur::Feuilles& feuilles, int32_t bas, int32_t haut) {
    if (coup.feuille != INCONNUE) return coup.feuille;
    if (evaluateur_.ParPortees())
        return evaluateur_.EvaluerApresEntre(
            position_, coup, coup.pose != AUCUN ? nullptr : liste.Chaines(), bas, haut);
    if (coup.pose != AUCUN)
        return egaux ? evaluateur_.ValeurBalle(position_.balle)
                     : evaluateur_.ValeurPose(feuilles, position_, coup);
    if (egaux) return evaluateur_.ValeurBalle(liste.Chaines()[coup.chaine].balle);
    return evaluateur_.EvaluerApres(position_, coup, liste.Chaines());
}

// The value of the successor `coup` of the node at depth `profondeur`.
int32_t Recherche::Enfant(int32_t profondeur, const ListeCoups& liste, const Coup& coup,
                          Evaluateur::Feuilles& feuilles, int32_t alpha, int32_t beta) {
    if (profondeur + 1 == profondeurMax_) {
        ++noeuds_;
        return Feuille(liste, coup, false, feuilles, alpha, beta);
    }
    const Position::Annulation annulation = position_.Jouer(coup, liste.Chaines());
    const int32_t v = Noeud(profondeur + 1, alpha, beta);
    position_.Defaire(coup, liste.Chaines(), annulation);
    return v;
}

// A child after the first is first asked only whether it beats the best so far (a null window,
// which lets its own children cut off sooner); only a child that does is searched again for
// its value. Fail-soft bounds keep every answer exact where it counts.
int32_t Recherche::EnfantFenetreNulle(int32_t profondeur, const ListeCoups& liste, const Coup& coup,
                                      Evaluateur::Feuilles& feuilles, int32_t alpha, int32_t beta,
                                      bool premier) {
    if (premier || profondeur + 1 == profondeurMax_)
        return Enfant(profondeur, liste, coup, feuilles, alpha, beta);
    if (profondeur % 2 == 0) {
        const int32_t v = Enfant(profondeur, liste, coup, feuilles, alpha, alpha + 1);
        return v > alpha && v < beta ? Enfant(profondeur, liste, coup, feuilles, alpha, beta) : v;
    }
    const int32_t v = Enfant(profondeur, liste, coup, feuilles, beta - 1, beta);
    return v < beta && v > alpha ? Enfant(profondeur, liste, coup, feuilles, alpha, beta) : v;
}

// A node with no successor is worth its own evaluation.
int32_t Recherche::SansSuccesseur(uint64_t cleNoeud, int32_t profondeur) {
    const int32_t v = Evaluer();
    Stocker(cleNoeud, profondeur, v, Exacte, AUCUN);
    return v;
}

int32_t Recherche::Conclure(uint64_t cleNoeud, int32_t profondeur, const Fenetre& fenetre) {
    Stocker(cleNoeud, profondeur, fenetre.meilleur, fenetre.Drapeau(), fenetre.rang);
    return fenetre.meilleur;
}

// A stopped search's values mean nothing: none goes into the table.
void Recherche::Stocker(uint64_t cleNoeud, int32_t profondeur, int32_t valeur, uint8_t drapeau,
                        int32_t rang) {
    if (!arret_.vu) table_.Stocker(cleNoeud, etage_[profondeur], valeur, drapeau, rang);
}

} // namespace rapide
