#pragma once
// Maitre's transposition table, one for both of its threads: an entry is two 64-bit words, the
// key XOR-ed with the data, read and written without a lock; a torn entry fails the key check
// and is simply not found.
#include <atomic>
#include <cstdint>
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
    // 2^bits entries of 16 bytes.
    explicit TableMaitre(int32_t bits = 20)
        : masque_((std::size_t{1} << bits) - 1),
          entrees_(std::make_unique<Entree[]>(std::size_t{1} << bits)) {}

    bool Sonder(uint64_t cle, DonneeTable& d) const {
        const Entree& e = entrees_[cle & masque_];
        const uint64_t donnee = e.donnee.load(std::memory_order_relaxed);
        if ((e.cle.load(std::memory_order_relaxed) ^ donnee) != cle) return false;
        d.valeur = static_cast<int32_t>(static_cast<uint32_t>(donnee));
        d.profondeur = static_cast<int32_t>((donnee >> 32) & 0xFF);
        d.nature = static_cast<Nature>((donnee >> 40) & 3);
        d.coup = static_cast<uint32_t>(donnee >> 42);
        return true;
    }
    void Stocker(uint64_t cle, const DonneeTable& d) {
        Entree& e = entrees_[cle & masque_];
        const uint64_t donnee = uint64_t{static_cast<uint32_t>(d.valeur)} |
                                uint64_t{static_cast<uint8_t>(d.profondeur)} << 32 |
                                uint64_t{d.nature} << 40 | uint64_t{d.coup & 0x3FFFFF} << 42;
        e.cle.store(cle ^ donnee, std::memory_order_relaxed);
        e.donnee.store(donnee, std::memory_order_relaxed);
    }
    void Vider() {
        for (std::size_t i = 0; i <= masque_; ++i) {
            entrees_[i].cle.store(0, std::memory_order_relaxed);
            entrees_[i].donnee.store(0, std::memory_order_relaxed);
        }
    }

  private:
    struct Entree {
        std::atomic<uint64_t> cle{0};
        std::atomic<uint64_t> donnee{0};
    };
    std::size_t masque_;
    std::unique_ptr<Entree[]> entrees_;
};

} // namespace maitre
