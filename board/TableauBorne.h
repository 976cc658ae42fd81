#pragma once
// Bounded lists of cell indices: element 0 holds the count, the values follow in the order
// they were added. Lists are plain int32_t arrays owned by whoever declares them.
#include <cstdint>

constexpr void ViderTableauBorne(int32_t* liste) {
    liste[0] = 0;
}

// 1 when v is in the list. Only the low 9 bits take part: a cell index always fits in them.
inline int32_t AppartientTableauBorne(const int32_t* liste, int32_t v) {
    const int32_t n = liste[0];
    for (int32_t j = 1; j <= n; ++j)
        if ((liste[j] & 0x1FF) == (v & 0x1FF)) return 1;
    return 0;
}

// Adds v at the end unless an equal value (all 32 bits) is present or the list is full;
// `capacite` is the number of integers the list was declared with, count included.
void AjouteElementTableauBorne(int32_t* liste, int32_t v, int32_t capacite);

// Adds v at the end without any test: only for lists whose capacity is known to suffice.
constexpr void EmpileElementTableauBorne(int32_t* liste, int32_t v) {
    liste[++liste[0]] = v;
}

constexpr void ConcateneTableauBorne(int32_t* dest, const int32_t* src) {
    for (int32_t j = 1; j <= src[0]; ++j)
        EmpileElementTableauBorne(dest, src[j]);
}
