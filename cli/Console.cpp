#include "Console.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "LecturePosition.h"

namespace {

std::string Minuscules(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// The roster's computer players in order, and Humain where it may play.
std::string NomsPermis(bool humainPermis) {
    std::string noms;
    for (int32_t k = 0; k < NOMBRE_TYPES; ++k)
        if (k != Humain) noms += std::string(noms.empty() ? "" : " ") + NomsJoueurs[k];
    return humainPermis ? noms + " " + NomsJoueurs[Humain] : noms;
}

CLI::Validator ValidateurJoueur(bool humainPermis) {
    return CLI::Validator(
        [humainPermis](std::string& s) -> std::string {
            const int32_t k = TypeDepuisNom(s);
            if (k < 0 || (k == Humain && !humainPermis))
                return "unknown player '" + s + "' (" + NomsPermis(humainPermis) + ", or 1.." +
                       std::to_string(NOMBRE_TYPES - 1) + ")";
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
                          const std::string& aide, bool humainPermis) {
    return c->add_option(nom, joueur, aide)->check(ValidateurJoueur(humainPermis));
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
