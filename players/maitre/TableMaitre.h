#pragma once
// Maitre's transposition table, one for both of its threads: an entry is two 64-bit words, the
// key XOR-ed with the data, read and written without a lock; a torn entry fails the key check
// and is simply not found.
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "NatureValeur.h"

namespace maitre {

using commun::Exacte;
using commun::Majorant;
using commun::Minorant;
using commun::Nature;

struct DonneeTable {
    int32_t valeur;
    int32_t profondeur;
    Nature nature;
    uint32_t coup; // the best move's identity (CoupMaitre::Id), 0 when none
};

class TableMaitre {
  public:
    // 2^bits entries of 16 bytes, zero pages from the system: a fresh table costs nothing until
    // a search touches it, so a player's first short move is not spent clearing memory.
    explicit TableMaitre(int32_t bits = 20)
        : masque_((std::size_t{1} << bits) - 1),
          mots_(static_cast<uint64_t*>(std::calloc(std::size_t{2} << bits, sizeof(uint64_t)))) {}

    // False when the memory could not be had: the table then finds nothing and keeps nothing.
    bool Prete() const { return mots_ != nullptr; }

    bool Sonder(uint64_t cle, DonneeTable& d) const {
        if (!mots_) return false;
        uint64_t* e = &mots_[2 * (cle & masque_)];
        const uint64_t donnee = std::atomic_ref<uint64_t>(e[1]).load(std::memory_order_relaxed);
        if ((std::atomic_ref<uint64_t>(e[0]).load(std::memory_order_relaxed) ^ donnee) != cle)
            return false;
        d.valeur = static_cast<int32_t>(static_cast<uint32_t>(donnee));
        d.profondeur = static_cast<int32_t>((donnee >> 32) & 0xFF);
        d.nature = static_cast<Nature>((donnee >> 40) & 3);
        d.coup = static_cast<uint32_t>(donnee >> 42);
        return true;
    }
    void Stocker(uint64_t cle, const DonneeTable& d) {
        if (!mots_) return;
        uint64_t* e = &mots_[2 * (cle & masque_)];
        const uint64_t donnee = uint64_t{static_cast<uint32_t>(d.valeur)} |
                                uint64_t{static_cast<uint8_t>(d.profondeur)} << 32 |
                                uint64_t{d.nature} << 40 | uint64_t{d.coup & 0x3FFFFF} << 42;
        std::atomic_ref<uint64_t>(e[0]).store(cle ^ donnee, std::memory_order_relaxed);
        std::atomic_ref<uint64_t>(e[1]).store(donnee, std::memory_order_relaxed);
    }

  private:
    struct Liberer {
        void operator()(uint64_t* p) const { std::free(p); }
    };
    std::size_t masque_;
    // Two words an entry: the key XOR-ed with the data, then the data.
    std::unique_ptr<uint64_t[], Liberer> mots_;
};

} // namespace maitre
