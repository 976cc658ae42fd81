/*
 * Appends to a list headed by its count, ignoring values already present.
 */
#include "TableauBorne.h"

#include <cstdio>

void AjouteElementTableauBorne(int32_t* liste, int32_t v, int32_t capacite) {
    const int32_t n = liste[0];
    for (int32_t j = 1; j <= n; ++j)
        if (liste[j] == v) return;
    // Element 0 uses a slot: capacity 10 holds 9 values.
    if (n >= capacite - 1) {
        std::fputs("PB AjouteElementTableauBorne\n", stdout);
        return;
    }
    liste[n + 1] = v;
    liste[0] = n + 1;
}
