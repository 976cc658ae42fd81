#pragma once
// Maitre's levels and the seven, in Elo on one scale, with the half-width of the 95 %
// interval: the window's captions and the opponents of the player's rating read them.
// Measured by scripts/calibre-niveaux on 2026-12-18 04:23–04:55 UTC: a ladder of the seven and the
// levels, 4 pairs of openings a pairing, one of the seven alone, 48 pairs a pairing, a match of
// each level against the one below and of level 1 against Gusmir, 100 pairs each, one
// maximum-likelihood fit over all the games (brandovel-cli openings --count 100 --seed 11), the top
// level at 0.1 s a move, 4 games at a time; ratings shifted so that the seven's finite ratings
// average 0 (the ladder's scale of docs/arene.md). Run the script again after a change of play.
#include <cstdint>

struct EloMesure {
    double elo;
    double demiIntervalle;
};

// Index 0 is level 1.
inline constexpr EloMesure ELO_NIVEAUX[15] = {
    {118.5, 44.6},   {247.1, 50.8},   {297.3, 54.1},   {332.0, 56.9},   {395.0, 60.5},
    {462.2, 66.2},   {731.2, 80.9},   {966.8, 93.9},   {1101.8, 102.5}, {1197.6, 109.3},
    {1286.6, 115.4}, {1368.4, 121.4}, {1582.6, 130.5}, {1804.5, 140.4}, {2092.4, 153.5},
};

// By name, strongest on the ladder of docs/arene.md first.
struct EloSept {
    const char* nom;
    EloMesure mesure;
};
inline constexpr EloSept ELO_SEPT[7] = {
    {"Gusmir", {222.7, 29.4}},    {"Tulvane", {333.5, 35.0}}, {"Hurnavi", {72.9, 28.0}},
    {"Introspect", {29.2, 27.7}}, {"Dorvel", {-83.3, 28.3}},  {"Welkamp", {-287.5, 34.4}},
    {"Simplet", {-287.5, 34.4}},
};
