// The `brandovel` program's command line, run as a user runs it, without a display: its own
// options, Qt's options, and anything else refused with exit status 2.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string Lit(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

struct Resultat {
    int statut;
    std::string sortie, erreurs;
};

// `avant` goes before the program on its command line (a command that runs it).
Resultat Lance(const std::string& arguments, const std::string& avant = "") {
    const fs::path dossier =
        fs::temp_directory_path() / ("brandovel-programme-" + std::to_string(::getpid()));
    fs::create_directories(dossier);
    const std::string commande = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM " + avant +
                                 std::string(BRANDOVEL_PROGRAMME) + " " + arguments + " >" +
                                 (dossier / "out").string() + " 2>" + (dossier / "err").string() +
                                 " </dev/null";
    const int s = std::system(commande.c_str());
    Resultat r{WIFEXITED(s) ? WEXITSTATUS(s) : -1, Lit(dossier / "out"), Lit(dossier / "err")};
    fs::remove_all(dossier);
    return r;
}

} // namespace

TEST(Programme, LigneDeCommande) {
    const std::string version = "brandovel " BRANDOVEL_VERSION_PROJET "\n";
    const struct {
        const char* arguments;
        int statut;
        const char* sortie; // the whole standard output
        const char* erreur; // the first line of standard error ("" when empty)
    } cas[] = {
        {"--version", 0, version.c_str(), ""},
        {"-platform offscreen -style Fusion --reverse -stylesheet=x.qss -widgetcount --version", 0,
         version.c_str(), ""},
        {"--platform=offscreen -qwindowtitle 'Un titre' -fontengine=freetype -v", 0,
         version.c_str(), ""},
        {"--verison", 2, "", "brandovel: unknown option: --verison"},
        {"-x --version", 2, "", "brandovel: unknown option: -x"},
        {"--version -platform", 2, "", "brandovel: option needs a value: -platform"},
        {"-reverse=oui", 2, "", "brandovel: option takes no value: -reverse=oui"},
        {"-dialogs xdg --version", 2, "", "brandovel: option needs =value: -dialogs"},
        {"-qmljsdebugger --version", 2, "", "brandovel: option needs =value: -qmljsdebugger"},
        {"--fontengine freetype --version", 2, "", "brandovel: option needs =value: --fontengine"},
        {"partie.korv", 2, "", "brandovel: unexpected argument: partie.korv"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.arguments);
        const Resultat r = Lance(c.arguments);
        EXPECT_EQ(r.statut, c.statut);
        EXPECT_EQ(r.sortie, c.sortie);
        EXPECT_EQ(r.erreurs.substr(0, r.erreurs.find('\n')), c.erreur);
        if (c.statut == 2) {
            // One line, then the usage.
            EXPECT_EQ(r.erreurs.substr(r.erreurs.find('\n') + 1),
                      "Usage: brandovel [--help] [--version] [Qt options]\n");
        }
    }
}

// Without a display and without a Qt platform, the program says what to do instead; a platform
// named on the command line needs no display, and the game starts there (it runs until `timeout`
// ends it: status 124).
TEST(Programme, SansAffichage) {
    const Resultat r = Lance("");
    EXPECT_EQ(r.statut, 1);
    EXPECT_NE(r.erreurs.find("xvfb-run -a brandovel"), std::string::npos) << r.erreurs;

    for (const char* plateforme : {"-platform offscreen", "--platform=offscreen"}) {
        SCOPED_TRACE(plateforme);
        const Resultat lance = Lance(plateforme, "timeout 2 ");
        EXPECT_EQ(lance.statut, 124) << lance.erreurs;
        EXPECT_EQ(lance.erreurs.find("no display"), std::string::npos) << lance.erreurs;
    }
}
