/*
 * Builds the French sentences of the status bar from game data, keeping no state between calls.
 * Small helpers turn a player kind, a side or a cell into words, and the public functions fit
 * those words into templates. TexteChaine serves both the moves played and the hints, so a change
 * to its format shows in both.
 */
#include "TextesFenetre.h"

#include <QStringList>

#include <algorithm>

#include "Conseil.h"
#include "Tournoi.h"

namespace {

QString Nom(int32_t type) {
    return QString::fromLatin1(NomJoueur(type));
}

QString NomCote(int32_t cote) {
    return cote == CoteGauche ? "gauche" : "droit";
}

// An intersection as the user counts it: column and row from the top left.
QString Lieu(int32_t c) {
    // The goals get their own phrase before the column and row tables are read.
    if (c == BUT_GAUCHE) return "dans le but gauche";
    if (c == BUT_DROIT) return "dans le but droit";
    return QString("en colonne %1, ligne %2").arg(Colonne[c]).arg(Ligne[c]);
}

} // namespace

QString TexteChaine(const std::vector<int32_t>& chemin) {
    QStringList cases;
    for (int32_t c : chemin)
        cases << (c == BUT_GAUCHE  ? QString("but-gauche")
                  : c == BUT_DROIT ? QString("but-droit")
                                   : QString::number(c));
    return "balle " + cases.join('-');
}

QString TexteCoupJoue(int32_t type, const CoupNote& coup) {
    const QString tete = Nom(type) + " : ";
    // A pose of 0 or more is a placement, and the chain is then not looked at. mid(3) drops the
    // leading "en ", so "en colonne 11, ligne 10" becomes "colonne 11, ligne 10".
    if (coup.pose >= 0)
        return tete + QString("pion %1 (%2)").arg(coup.pose).arg(Lieu(coup.pose).mid(3));
    // A chain includes its starting cell, so fewer than two cells means no jump. This also keeps
    // back() below off an empty chain.
    if (coup.chemin.size() < 2) return tete + "passe";
    const int32_t fin = coup.chemin.back();
    // Goal phrases begin with "dans", not "en ", so they are kept whole.
    const QString lieu = fin == BUT_GAUCHE || fin == BUT_DROIT ? Lieu(fin) : Lieu(fin).mid(3);
    return tete + TexteChaine(coup.chemin) + " (" + lieu + ")";
}

QString TexteReflexion(const Partie& p) {
    // The right player is named when its kind is above 0, otherwise the left one.
    return QString("%1 reflechit...").arg(Nom(p.joueurDroit > 0 ? p.joueurDroit : p.joueurGauche));
}

QString TexteCoupMachine(const Partie& p, int32_t partieTournoi, int32_t numero) {
    // Each arg call fills the lowest-numbered markers left, so the calls must follow the order of
    // the template; both names go in one call, for %3 and %4.
    if (partieTournoi > 0)
        return QString("Tournoi : partie %1/%2, %3 contre %4, coup %5")
            .arg(partieTournoi)
            .arg(PARTIES_TOURNOI)
            .arg(Nom(p.joueurGauche), Nom(p.joueurDroit))
            .arg(numero);
    return QString("Partie : %1 contre %2, coup %3")
        .arg(Nom(p.joueurGauche), Nom(p.joueurDroit))
        .arg(numero);
}

QString BilanPartie(const Partie& p) {
    const IssuePartie& i = p.issue;
    // Any result that is neither side reads as a draw. It must be ruled out first, because NomCote
    // answers "droit" for everything but CoteGauche.
    if (i.resultat != CoteGauche && i.resultat != CoteDroit)
        return QString("Partie terminee : nulle apres %1 coups").arg(i.coups);
    return QString("Partie terminee : %1 (%2) gagne, %3, %4 coups")
        .arg(Nom(p.Joueur(i.resultat)), NomCote(i.resultat),
             i.raison == RaisonFin::Temps ? "au temps" : "balle au but")
        .arg(i.coups);
}

QString BilanTournoi(const ResultatsTournoi& resultats, bool ecrit) {
    if (!ecrit) return "Tournoi termine : ResultaTournoi non ecrit";
    // The first by points; ties are named together.
    int32_t meilleurs = 0;
    // Player kinds count from 1, so entry 0 is skipped. If nobody scored, the best stays 0 and
    // every kind ties.
    for (int32_t k = 1; k < NOMBRE_TYPES; ++k)
        meilleurs = std::max(meilleurs, resultats.points[k]);
    QStringList premiers;
    // A second pass is needed because ties are known only once the maximum is: points of 4, 7 and
    // 7 name the last two, with "premiers".
    for (int32_t k = 1; k < NOMBRE_TYPES; ++k)
        if (resultats.points[k] == meilleurs) premiers << Nom(k);
    return QString("Tournoi termine : ResultaTournoi ecrit, %1 %2 avec %3 points")
        .arg(premiers.join(" et "), premiers.size() > 1 ? "premiers" : "premier")
        .arg(meilleurs);
}

QString TexteConseil(int32_t cote, const Conseil& c) {
    const QString tete =
        QString("Conseil de %1 pour le joueur %2 : ").arg(Nom(JOUEUR_CONSEIL), NomCote(cote));
    QString coup;
    switch (c.sorte) {
    case SorteConseil::Aucun:
        return tete + "aucun coup";
    case SorteConseil::Terminer:
        coup = "Coup Termine";
        break;
    case SorteConseil::Pose:
        coup = "un pion " + Lieu(c.marque);
        break;
    case SorteConseil::Saut:
        // The chain must not be empty here; its last cell is where the ball lands.
        coup = "la balle " + Lieu(c.chemin.back());
        // A chain of 4 cells is 3 jumps, spelled out in full. A single jump has 2 cells and needs
        // only its landing.
        if (c.chemin.size() > 2) coup += QString(" en %1 sauts : ").arg(c.chemin.size() - 1);
        if (c.chemin.size() > 2) coup += TexteChaine(c.chemin);
        break;
    }
    if (c.perdu) {
        // Still the move that resists longest, but not one to hope from.
        coup += ", toutes les reponses perdent";
        // Plies are halved rounding up, so 4 plies give 2 moves and 5 give 3. At 0 or below, no
        // length is stated.
        if (c.pliesPerte > 0) coup += QString(" (perte en %1 coups)").arg((c.pliesPerte + 1) / 2);
        return tete + coup;
    }
    // A negative count means there is no win to announce.
    if (c.pliesGain < 0) return tete + coup;
    // A win in n plies is the adviser's side's (n + 1) / 2-th move.
    const int32_t coups = (c.pliesGain + 1) / 2;
    // 1 ply gives 1 move, "gain immediat"; 3 plies give 2 and 5 give 3.
    return tete + coup +
           (coups == 1 ? QString(", gain immediat") : QString(", gain en %1 coups").arg(coups));
}
