// The game record reader on any bytes: it never reads or writes out of bounds, stops at a fault
// with its line, reads a text and the same bytes as a stream alike, and a record it accepts
// writes back to a text that reads to the same record.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "Enregistrement.h"

namespace {

// An invariant that fails names its line, then stops the run for libFuzzer to report.
void Echec(int ligne) {
    std::fprintf(stderr, "invariant broken at %s:%d\n", __FILE__, ligne);
    std::abort();
}
#define Exiger(condition) ((condition) ? (void)0 : Echec(__LINE__))

std::vector<std::string> Textes(LecteurEnregistrements& lecteur) {
    std::vector<std::string> textes;
    for (Enregistrement e; lecteur.Suivant(e);)
        textes.push_back(TexteEnregistrement(e));
    return textes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    const std::string_view texte(reinterpret_cast<const char*>(donnees), taille);
    LecteurEnregistrements enMemoire(texte);
    const std::vector<std::string> lus = Textes(enMemoire);

    // The same bytes as a stream: the same records, the same fault at the same line.
    std::FILE* flux = fmemopen(const_cast<uint8_t*>(donnees), taille, "rb");
    if (taille > 0 && flux != nullptr) {
        LecteurEnregistrements enFlux(flux);
        Exiger(Textes(enFlux) == lus);
        Exiger(enFlux.Erreur().has_value() == enMemoire.Erreur().has_value());
        if (enFlux.Erreur()) {
            Exiger(enFlux.Erreur()->ligne == enMemoire.Erreur()->ligne);
            Exiger(enFlux.Erreur()->message == enMemoire.Erreur()->message);
        }
        std::fclose(flux);
    }
    if (const auto& f = enMemoire.Erreur()) {
        Exiger(!f->message.empty());
        Exiger(f->enregistrement == static_cast<int32_t>(lus.size()) + 1);
        Exiger(f->ligne >= 1);
    }
    // What was read writes back and reads again to the same text.
    for (const std::string& t : lus) {
        const LectureEnregistrements relu = LireEnregistrements(t);
        Exiger(!relu.erreur && relu.enregistrements.size() == 1);
        Exiger(TexteEnregistrement(relu.enregistrements.front()) == t);
        Exiger(relu.enregistrements.front().liste.size() <= COUPS_MAX_ENREGISTREMENT);
    }
    return 0;
}
