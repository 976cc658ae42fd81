#include "Console.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "LecturePosition.h"
#include "NiveauxMaitre.h"

namespace {

std::string Minuscules(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// The roster's computer players in order, and Humain where it may play.
std::string NomsPermis(bool humainPermis, bool maitrePermis) {
    std::string noms;
    for (int32_t k = 0; k < NOMBRE_TYPES; ++k)
        if (k != Humain) noms += std::string(noms.empty() ? "" : " ") + NomsJoueurs[k];
    if (maitrePermis) noms += std::string(" ") + NOM_MAITRE;
    return humainPermis ? noms + " " + NomsJoueurs[Humain] : noms;
}

CLI::Validator ValidateurJoueur(bool humainPermis, bool maitrePermis) {
    return CLI::Validator(
        [humainPermis, maitrePermis](std::string& s) -> std::string {
            const int32_t k = TypeDepuisNom(s);
            if (k < 0 || (k == Humain && !humainPermis) || (k == TypeMaitre && !maitrePermis))
                return "unknown player '" + s + "' (" + NomsPermis(humainPermis, maitrePermis) +
                       ", or 1.." + std::to_string(NOMBRE_TYPES - 1) + ")";
            return {};
        },
        "PLAYER");
}

const CLI::Validator ValidateurCote(
    [](std::string& s) -> std::string {
        return CoteDepuisNom(s) < 0 ? "unknown side '" + s + "' (left or right)" : std::string{};
    },
    "SIDE");

} // namespace

int32_t CoteDepuisNom(const std::string& texte) {
    const std::string t = Minuscules(texte);
    if (t == "left" || t == "gauche" || t == "1") return CoteGauche;
    if (t == "right" || t == "droit" || t == "2") return CoteDroit;
    return -1;
}

CLI::Option* OptionJoueur(CLI::App* c, const std::string& nom, std::string& joueur,
                          const std::string& aide, bool humainPermis, bool maitrePermis) {
    return c->add_option(nom, joueur, aide)->check(ValidateurJoueur(humainPermis, maitrePermis));
}

CLI::Option* OptionCote(CLI::App* c, std::string& cote, const std::string& aide) {
    return c->add_option("--side", cote, aide)->required()->check(ValidateurCote);
}

CLI::Option* OptionFichier(CLI::App* c, std::string& fichier) {
    return c->add_option("FILE", fichier, "position file, - for standard input")->required();
}

CLI::Option* OptionFichiers(CLI::App* c, std::vector<std::string>& fichiers) {
    return c->add_option("FILE", fichiers, "position files, - for standard input")->required();
}

CLI::Option* OptionChaines(CLI::App* c, std::string& regle, const std::string& aide) {
    const CLI::Validator valide(
        [](std::string& s) -> std::string {
            return s == "human" || s == "computer"
                       ? std::string{}
                       : "unknown chain rule '" + s + "' (human or computer)";
        },
        "RULE");
    return c->add_option("--chains", regle, aide)->check(valide);
}

bool LitPosition(const std::string& fichier, Damier& d) {
    std::string erreur;
    bool ok;
    if (fichier == "-") {
        ok = LitDamierFlux(stdin, d, erreur);
    } else {
        ok = LitFichierPosition(fichier.c_str(), d, erreur) == ResultatLecture::Lu;
    }
    if (!ok) std::fprintf(stderr, "brandovel-cli: %s: %s\n", fichier.c_str(), erreur.c_str());
    return ok;
}

void OptionsMaitre(CLI::App* c, BudgetMaitre& budget) {
    OptionSecondes(c, "--time", budget.secondes, "Maitre's seconds a move (default 1)");
    CLI::Option* noeuds =
        OptionNombre<uint64_t>(c, "--nodes", budget.noeuds,
                               "Maitre's nodes a move in place of the time: the same move on every "
                               "run with one thread",
                               1, uint64_t{1} << 40);
    OptionNombre<int32_t>(c, "--level", budget.niveau,
                          "Maitre's level, 1 (about Gusmir) to 10 (full strength, on its time); "
                          "below 10 it spends its own nodes, in place of --nodes",
                          1, NIVEAUX_MAITRE)
        ->excludes(noeuds);
    OptionNombre<uint64_t>(c, "--seed", budget.graine,
                           "seed of a level's choices among its moves: the same moves on every "
                           "run (default 0)",
                           0, UINT64_MAX);
}
