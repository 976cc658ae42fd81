#include "Tournoi.h"

#include <cstdio>

#include "Moteur.h"
#include "PositionTexte.h"

int32_t TableauCroise[10][10];
int32_t PointsTournoi[10];
int32_t SdosTournoi[10];

void MarquerResultat(int32_t gauche, int32_t droit, int32_t resultat) {
    switch (resultat) {
    case 1:
        TableauCroise[gauche][droit] = 2;
        PointsTournoi[gauche] += 2;
        break;
    case 2:
        TableauCroise[gauche][droit] = 0;
        PointsTournoi[droit] += 2;
        break;
    default:
        TableauCroise[gauche][droit] = 1;
        PointsTournoi[gauche] += 1;
        PointsTournoi[droit] += 1;
        break;
    }
}

void CalculerSdos() {
    for (int32_t k = 1; k <= 7; ++k)
        SdosTournoi[k] = 0;
    for (int32_t l = 1; l <= 7; ++l)
        for (int32_t r = 1; r <= 7; ++r) {
            if (l == r) continue;
            if (TableauCroise[l][r] == 2)
                SdosTournoi[l] += PointsTournoi[r];
            else if (TableauCroise[l][r] == 0)
                SdosTournoi[r] += PointsTournoi[l];
        }
}

std::string TexteResultatsTournoi() {
    std::string t;
    char tampon[64];
    auto ajoute = [&](const char* format, auto v) {
        std::snprintf(tampon, sizeof tampon, format, v);
        t += tampon;
    };
    t += "            ";
    for (int32_t k = 1; k <= 7; ++k)
        ajoute("%12s", NomsJoueurs[k]);
    t += "\n";
    for (int32_t l = 1; l <= 7; ++l) {
        ajoute("%-12s", NomsJoueurs[l]);
        for (int32_t r = 1; r <= 7; ++r)
            ajoute("%12d", TableauCroise[l][r]);
        t += "\n";
    }
    t += "\n\nNom         Score SDOS \n";
    for (int32_t k = 1; k <= 7; ++k) {
        ajoute("%-12s", NomsJoueurs[k]);
        ajoute("%5d", PointsTournoi[k]);
        ajoute("%4d", SdosTournoi[k]);
        t += "\n";
    }
    return t;
}

IssueTournoi JouerTournoi(Affichage& a, const char* fichier, void (*jouerPartie)(Affichage&)) {
    const int32_t gaucheAvant = JoueurGauche;
    const int32_t droitAvant = JoueurDroit;
    for (int32_t k = 1; k <= 7; ++k)
        PointsTournoi[k] = SdosTournoi[k] = 0;
    a.AfficherScores();

    int32_t numero = 0;
    for (int32_t l = 1; l <= 7; ++l)
        for (int32_t r = 1; r <= 7; ++r) {
            TableauCroise[l][r] = 0;
            if (l == r) continue;
            JoueurGauche = l;
            JoueurDroit = r;
            NouveauClick(a);
            a.AfficherNomsJoueurs();
            a.DebutPartieTournoi(++numero);
            jouerPartie(a);
            MarquerResultat(l, r, ResultatPartie);
            a.AfficherScores();
            a.FinPartieTournoi(numero);
        }
    CalculerSdos();

    JoueurGauche = gaucheAvant;
    JoueurDroit = droitAvant;
    a.AfficherNomsJoueurs();

    return EcrireFichierTexte(fichier, TexteResultatsTournoi()) ? IssueTournoi::Ecrit
                                                                : IssueTournoi::FichierImpossible;
}

void ActiverTournoi1Click(Affichage& a, void (*jouerPartie)(Affichage&)) {
    if (JouerTournoi(a, "ResultaTournoi", jouerPartie) == IssueTournoi::FichierImpossible)
        a.AfficherMessage("Impossible d'ecrire ResultaTournoi!");
}
