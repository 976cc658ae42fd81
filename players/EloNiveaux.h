#pragma once
// Maitre's levels and the seven, in Elo on one scale, with the half-width of the 95 %
// interval: the window's captions and the opponents of the player's rating read them.
// Measured by scripts/calibre-niveaux on 2026-12-18 05:16–05:41 UTC: a ladder of the seven and the
// levels, 4 pairs of openings a pairing, one of the seven alone, 48 pairs a pairing, a match of
// each level against the one below and of level 1 against Gusmir, 100 pairs each, one
// maximum-likelihood fit over all the games (brandovel-cli openings --count 100 --seed 11), the top
// level at 0.1 s a move, 10 games at a time; ratings shifted so that the seven's finite ratings
// average 0 (the ladder's scale of docs/arene.md). Run the script again after a change of play.
#include <cstdint>

struct EloMesure {
    double elo;
    double demiIntervalle;
};

// Index 0 is level 1.
inline constexpr EloMesure ELO_NIVEAUX[15] = {
    {184.9, 47.0},   {354.4, 57.0},   {462.8, 63.7},   {565.7, 70.2},   {648.9, 76.7},
    {805.3, 84.9},   {913.9, 92.2},   {1063.8, 100.1}, {1150.6, 106.9}, {1368.2, 116.3},
    {1470.3, 122.8}, {1631.8, 130.0}, {1747.6, 136.2}, {1861.2, 142.4}, {2068.8, 151.3},
};

// By name, strongest on the ladder of docs/arene.md first.
struct EloSept {
    const char* nom;
    EloMesure mesure;
};
inline constexpr EloSept ELO_SEPT[7] = {
    {"Gusmir", {239.2, 30.8}},    {"Tulvane", {335.0, 35.9}}, {"Hurnavi", {75.6, 28.5}},
    {"Introspect", {12.3, 28.2}}, {"Dorvel", {-82.6, 28.7}},  {"Welkamp", {-288.8, 34.7}},
    {"Simplet", {-290.5, 34.8}},
};
