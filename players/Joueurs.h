#pragma once
// The roster: everything that tells one kind of player from another, in one table. The literal
// engine, the fast engine, the window's menus and the console all read it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Requete.h"

constexpr int32_t VICTOIRE = 1000000;     // a position won for the side searched for
constexpr int32_t MAX_SUCCESSEURS = 1000; // a node keeps the first 1000 of its successors
constexpr int32_t PROFONDEUR_LIMITE = 36;

enum TypeJoueur : int32_t {
    Humain = 0,
    Simplet = 1,
    Tulvane = 2,
    Dorvel = 3,
    Gusmir = 4,
    Welkamp = 5,
    Hurnavi = 6,
    Introspect = 7,
};
constexpr int32_t NOMBRE_TYPES = 8;

// Which successors a kind considers, in the order they are listed.
enum class RegleSuccesseurs : int32_t {
    CasesVides,          // every jump chain, then a man on every empty cell
    AtteintesEtVoisines, // chains, then a man on each reached cell and its neighbours
    Voisines,            // chains, then a man on the neighbours of the reached cells
    DevantOuVoisines,    // the engine side's nodes: one man ahead of the ball, then the chains;
                         // the opponent's: as Voisines
};

// How a kind values a position.
enum class RegleEvaluation : int32_t {
    ColonneDeLaBalle,  // the ball's column (Simplet)
    PorteesSomme,      // both reaches of the ball's chains (Tulvane)
    Positionnelle,     // ball and men (Dorvel)
    Decidee,           // won, lost or nothing (Gusmir)
    ColonneSeule,      // the ball's column, goals aside (Welkamp)
    RayonImpair,       // the column and the men ahead at odd distances (Hurnavi)
    ColonnePlusPortee, // the column first, the reach towards the goal next (Introspect)
};

struct FicheJoueur {
    const char* nom;     // as labels, the results file and the console show it
    const char* legende; // its entry in the player menus
    const char* entree;  // the menu entry's object name, before the side's digit
    int32_t profondeur;  // depth of the search
    RegleSuccesseurs successeurs;
    RegleEvaluation evaluation;
};

inline constexpr FicheJoueur Joueurs[NOMBRE_TYPES] = {
    {"Humain", "Humain", "Humain", 3, RegleSuccesseurs::CasesVides,
     RegleEvaluation::ColonneDeLaBalle},
    {"Simplet", "Simplet", "Joueur1", 3, RegleSuccesseurs::CasesVides,
     RegleEvaluation::ColonneDeLaBalle},
    {"Tulvane", "Tulvane", "Joueur2", 4, RegleSuccesseurs::AtteintesEtVoisines,
     RegleEvaluation::PorteesSomme},
    {"Dorvel", "Dorvel", "Joueur3", 4, RegleSuccesseurs::Voisines, RegleEvaluation::Positionnelle},
    {"Gusmir", "Gusmir", "Joueur4", 6, RegleSuccesseurs::DevantOuVoisines,
     RegleEvaluation::Decidee},
    {"Welkamp", "Welkamp", "Joueur5", 4, RegleSuccesseurs::Voisines, RegleEvaluation::ColonneSeule},
    {"Hurnavi", "Hur Navi", "Joueur6", 1, RegleSuccesseurs::Voisines, RegleEvaluation::RayonImpair},
    {"Introspect", "Introspect", "Introspect", 4, RegleSuccesseurs::AtteintesEtVoisines,
     RegleEvaluation::ColonnePlusPortee},
};

// The kind that scored most in the tournament (tests/golden/ResultaTournoi): the window's hint
// and the console's analysis when no kind is named play it.
constexpr int32_t JoueurLePlusFort = Gusmir;

// A kind outside 0..7 plays as Humain.
constexpr const FicheJoueur& FicheDe(int32_t type) {
    return Joueurs[type >= 0 && type < NOMBRE_TYPES ? type : Humain];
}

extern const char* const NomsJoueurs[NOMBRE_TYPES];

// Maitre, the project's own player (Maitre.h), is no kind of the roster: no loop over the seven
// meets it, the tournament never plays it, and it plays wherever a request names it.
constexpr int32_t TypeMaitre = NOMBRE_TYPES;
constexpr const char* NOM_MAITRE = "Maitre";

// The name of a roster kind or of Maitre.
inline const char* NomJoueur(int32_t type) {
    return type == TypeMaitre ? NOM_MAITRE : FicheDe(type).nom;
}

// A kind from its name (any case) or its number 0..7, or Maitre from its name; -1 otherwise.
int32_t TypeDepuisNom(std::string_view texte);

// A player as the arena names it: a kind, or Maitre with its budget written after its name,
// "Maitre:0.5s" (seconds a move), "Maitre:20000n" (nodes a move), "Maitre:2t" (threads), in
// any order and combination. Two players of the same kind and budget are the same player.
struct JoueurNomme {
    int32_t type = Humain;
    BudgetMaitre budget{};

    // A roster kind stands for itself wherever a player is asked for.
    constexpr JoueurNomme(int32_t t = Humain, BudgetMaitre b = {}) : type(t), budget(b) {}

    bool operator==(const JoueurNomme& o) const {
        return type == o.type && (type != TypeMaitre || budget == o.budget);
    }
};
// Nothing when the text names no player, or gives a budget to a roster kind or a bad one.
std::optional<JoueurNomme> LireJoueur(std::string_view texte);
// The name LireJoueur reads back: the kind's name, and Maitre's budget where not the default.
std::string NomDe(const JoueurNomme& j);
