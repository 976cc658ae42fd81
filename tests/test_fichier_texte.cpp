// The one text-file writer: where files are written (links, special files, directories, long
// names), their modes, and what a failure or a kill leaves.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Aides.h"
#include "FichierTexte.h"
#include "PositionTexte.h"

namespace {

namespace fs = std::filesystem;

std::string Contenu(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

mode_t Mode(const fs::path& p) {
    struct stat s {};
    EXPECT_EQ(::lstat(p.c_str(), &s), 0) << p;
    return s.st_mode;
}

// Sets the umask for the life of the object.
class Umask {
  public:
    explicit Umask(mode_t m) : avant_(::umask(m)) {}
    ~Umask() { ::umask(avant_); }

  private:
    mode_t avant_;
};

const MethodeEcriture Methodes[] = {MethodeEcriture::Anonyme, MethodeEcriture::NomFixe};

const char* NomMethode(MethodeEcriture m) {
    return m == MethodeEcriture::Anonyme ? "unnamed temporary" : "fixed temporary name";
}

class Ecriture : public testing::Test {
  protected:
    fs::path dossier =
        fs::temp_directory_path() / ("brandovel-cibles-" + std::to_string(::getpid()));
    fs::path ailleurs = dossier / "ailleurs";
    const std::string texte = EcritDamierTexte(Position(180));

    void SetUp() override {
        fs::remove_all(dossier);
        fs::create_directories(ailleurs);
    }
    void TearDown() override { fs::remove_all(dossier); }

    // Every name in the two directories, so that no temporary can hide.
    std::vector<std::string> Noms() const {
        std::vector<std::string> noms;
        for (const auto& e : fs::recursive_directory_iterator(dossier))
            noms.push_back(e.path().lexically_relative(dossier).string());
        std::sort(noms.begin(), noms.end());
        return noms;
    }
    void Vide() {
        fs::remove_all(dossier);
        fs::create_directories(ailleurs);
    }
};

} // namespace

// A file is replaced by a complete one or left as it was: a write that fails part way (here a
// file size limit, as on a full disk) keeps the old file and leaves no temporary file beside it.
TEST_F(Ecriture, RemplacementSur) {
    const fs::path nom = dossier / "ResultaTournoi";
    ASSERT_TRUE(EcrireFichierTexte(nom.c_str(), "old\n"));

    rlimit avant{};
    ::getrlimit(RLIMIT_FSIZE, &avant);
    const auto ancien = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limite = avant;
    limite.rlim_cur = 100;
    ::setrlimit(RLIMIT_FSIZE, &limite);
    const bool ecrit = EcrireFichierTexte(nom.c_str(), texte);
    const bool essai = EssaiEcriture(nom.c_str(), texte.size());
    ::setrlimit(RLIMIT_FSIZE, &avant);
    std::signal(SIGXFSZ, ancien);

    EXPECT_FALSE(ecrit);
    EXPECT_FALSE(essai);
    EXPECT_EQ(Contenu(nom), "old\n");
    EXPECT_EQ(Noms(), (std::vector<std::string>{"ResultaTournoi", "ailleurs"}));

    EXPECT_TRUE(EssaiEcriture(nom.c_str(), texte.size()));
    ASSERT_TRUE(EcrireFichierTexte(nom.c_str(), texte));
    EXPECT_EQ(Contenu(nom), texte);
    EXPECT_EQ(Noms(), (std::vector<std::string>{"ResultaTournoi", "ailleurs"}));
}

// A link is followed: its target gets the new content and keeps its mode, the link stays.
TEST_F(Ecriture, LienSuiviPasRemplace) {
    const struct {
        const char* nom;
        std::vector<std::pair<std::string, std::string>> liens; // name, what it points to
        const char* cible; // the file finally written, under `dossier`
        bool existe;
    } cas[] = {
        {"relative link to another directory", {{"lien", "ailleurs/vrai"}}, "ailleurs/vrai", true},
        {"chain: absolute link to a relative one",
         {{"lien", (fs::temp_directory_path() / ("brandovel-cibles-" + std::to_string(::getpid())) /
                    "ailleurs/relais")
                       .string()},
          {"ailleurs/relais", "vrai"}},
         "ailleurs/vrai",
         true},
        {"dangling link: its target is created",
         {{"lien", "ailleurs/neuf"}},
         "ailleurs/neuf",
         false},
    };
    const Umask umask(022);
    for (const MethodeEcriture m : Methodes)
        for (const auto& c : cas) {
            SCOPED_TRACE(std::string(c.nom) + ", " + NomMethode(m));
            Vide();
            if (c.existe) {
                std::ofstream(dossier / c.cible) << "old\n";
                fs::permissions(dossier / c.cible, fs::perms(0640));
            }
            for (const auto& [nom, vers] : c.liens)
                fs::create_symlink(vers, dossier / nom);
            const std::vector<std::string> avant = Noms();

            EXPECT_TRUE(EssaiEcriture((dossier / "lien").c_str(), texte.size(), m))
                << std::strerror(errno);
            EXPECT_EQ(Noms(), avant) << "the check makes no file";
            ASSERT_TRUE(EcrireFichierTexte((dossier / "lien").c_str(), texte, m))
                << std::strerror(errno);

            for (const auto& [nom, vers] : c.liens) {
                EXPECT_TRUE(fs::is_symlink(dossier / nom)) << nom;
                EXPECT_EQ(fs::read_symlink(dossier / nom).string(), vers);
            }
            EXPECT_EQ(Contenu(dossier / c.cible), texte);
            EXPECT_TRUE(S_ISREG(Mode(dossier / c.cible)));
            EXPECT_EQ(Mode(dossier / c.cible) & 07777, c.existe ? 0640u : 0644u);
            std::vector<std::string> attendu = avant;
            if (!c.existe) attendu.push_back(c.cible);
            std::sort(attendu.begin(), attendu.end());
            EXPECT_EQ(Noms(), attendu) << "no temporary left";
        }
}

// Pipes and devices are written in place and stay what they are; a socket cannot be opened.
TEST_F(Ecriture, FichiersSpeciauxEcritsEnPlace) {
    for (const MethodeEcriture m : Methodes) {
        SCOPED_TRACE(NomMethode(m));
        Vide();
        // A pipe: its reader gets the whole text, and the pipe is still there for the next one.
        // The test holds both of its ends, so that opening it does not wait.
        const fs::path tube = dossier / "tube";
        ASSERT_EQ(::mkfifo(tube.c_str(), 0644), 0);
        const int bouts = ::open(tube.c_str(), O_RDWR | O_NONBLOCK);
        ASSERT_GE(bouts, 0);
        EXPECT_TRUE(EcrireFichierTexte(tube.c_str(), texte, m)) << std::strerror(errno);
        std::string lu(2 * texte.size(), '\0');
        const ssize_t n = ::read(bouts, lu.data(), lu.size());
        lu.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
        EXPECT_EQ(lu, texte);
        ::close(bouts);
        ASSERT_TRUE(S_ISFIFO(Mode(tube)));

        // A pipe whose reader goes away: a failure (EPIPE), not a signal that ends the program.
        std::thread parti([&] { ::close(::open(tube.c_str(), O_RDONLY)); });
        errno = 0;
        EXPECT_FALSE(EcrireFichierTexte(tube.c_str(), std::string(1 << 20, 'x'), m));
        EXPECT_EQ(errno, EPIPE);
        parti.join();

        // A pipe known only by a descriptor's link, as /dev/stdout is: the link's text
        // ("pipe:[...]") names no file, the kernel still opens it.
        int bouts2[2];
        ASSERT_EQ(::pipe(bouts2), 0);
        const std::string parDescripteur = "/dev/fd/" + std::to_string(bouts2[1]);
        EXPECT_TRUE(EcrireFichierTexte(parDescripteur.c_str(), texte, m)) << std::strerror(errno);
        EXPECT_TRUE(EssaiEcriture(parDescripteur.c_str(), texte.size(), m));
        std::string parLien(2 * texte.size(), '\0');
        const ssize_t l = ::read(bouts2[0], parLien.data(), parLien.size());
        parLien.resize(l > 0 ? static_cast<std::size_t>(l) : 0);
        EXPECT_EQ(parLien, texte);
        ::close(bouts2[0]);
        ::close(bouts2[1]);

        // A socket.
        const fs::path prise = dossier / "prise";
        const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un adresse{};
        adresse.sun_family = AF_UNIX;
        std::snprintf(adresse.sun_path, sizeof adresse.sun_path, "%s", prise.c_str());
        ASSERT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse), 0);
        EXPECT_FALSE(EcrireFichierTexte(prise.c_str(), texte, m));
        EXPECT_EQ(errno, ENXIO);
        EXPECT_FALSE(EssaiEcriture(prise.c_str(), texte.size(), m));
        EXPECT_TRUE(S_ISSOCK(Mode(prise)));
        ::close(s);

        // Devices: copies of /dev/null and /dev/full, made where the test may (as root).
        const fs::path nul = dossier / "nul", plein = dossier / "plein";
        if (::mknod(nul.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) != 0 ||
            ::mknod(plein.c_str(), S_IFCHR | 0666, ::makedev(1, 7)) != 0) {
            std::printf("no device nodes here (%s): device rows not run\n", std::strerror(errno));
            continue;
        }
        EXPECT_TRUE(EcrireFichierTexte(nul.c_str(), texte, m)) << std::strerror(errno);
        errno = 0;
        EXPECT_FALSE(EcrireFichierTexte(plein.c_str(), texte, m)) << "every write is checked";
        EXPECT_EQ(errno, ENOSPC);
        for (const auto& [p, numero] : {std::pair{nul, 3u}, std::pair{plein, 7u}}) {
            struct stat e {};
            ASSERT_EQ(::lstat(p.c_str(), &e), 0);
            EXPECT_TRUE(S_ISCHR(e.st_mode)) << p;
            EXPECT_EQ(::minor(e.st_rdev), numero) << p;
        }
        EXPECT_EQ(Noms(), (std::vector<std::string>{"ailleurs", "nul", "plein", "prise", "tube"}))
            << "nothing made beside them";
    }
}

// The early check does not open a pipe or a device: opening a pipe would wake its waiting reader
// and end its input at once, and opening a device may act on it.
TEST_F(Ecriture, EssaiNOuvrePasLesFichiersSpeciaux) {
    const fs::path tube = dossier / "tube", nul = dossier / "nul";
    ASSERT_EQ(::mkfifo(tube.c_str(), 0644), 0);
    const bool appareil = ::mknod(nul.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0;
    const int surveillance = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(surveillance, 0);
    ASSERT_GE(::inotify_add_watch(surveillance, dossier.c_str(), IN_OPEN | IN_CREATE), 0);

    for (const MethodeEcriture m : Methodes) {
        EXPECT_TRUE(EssaiEcriture(tube.c_str(), texte.size(), m)) << "no reader needed";
        if (appareil) {
            EXPECT_TRUE(EssaiEcriture(nul.c_str(), texte.size(), m));
        }
    }
    char evenements[4096];
    EXPECT_EQ(::read(surveillance, evenements, sizeof evenements), -1) << "something was opened";
    EXPECT_EQ(errno, EAGAIN);

    // The watch does see an opening: the check above can fail.
    ::close(::open(tube.c_str(), O_RDWR | O_NONBLOCK));
    EXPECT_GT(::read(surveillance, evenements, sizeof evenements), 0);
    ::close(surveillance);
}

// A directory is refused by the check and by the writer, whatever way it is named.
TEST_F(Ecriture, DossierRefuse) {
    std::ofstream(ailleurs / "garde") << "kept\n";
    fs::create_symlink("ailleurs", dossier / "lien");
    const fs::path noms[] = {ailleurs, dossier / "lien", dossier / "ailleurs/", dossier / "neuf/"};
    for (const MethodeEcriture m : Methodes)
        for (const fs::path& nom : noms) {
            SCOPED_TRACE(nom.string() + ", " + NomMethode(m));
            errno = 0;
            EXPECT_FALSE(EssaiEcriture(nom.c_str(), texte.size(), m));
            EXPECT_EQ(errno, EISDIR);
            errno = 0;
            EXPECT_FALSE(EcrireFichierTexte(nom.c_str(), texte, m));
            EXPECT_EQ(errno, EISDIR);
            EXPECT_EQ(Noms(), (std::vector<std::string>{"ailleurs", "ailleurs/garde", "lien"}));
            EXPECT_EQ(Contenu(ailleurs / "garde"), "kept\n");
        }
    EXPECT_TRUE(CibleEstDossier(ailleurs.c_str()));
    EXPECT_TRUE(CibleEstDossier((dossier / "lien").c_str()));
    EXPECT_TRUE(CibleEstDossier((dossier / "lien/").c_str()));
    EXPECT_TRUE(CibleEstDossier((dossier / "neuf/").c_str()));
    EXPECT_FALSE(CibleEstDossier((ailleurs / "garde").c_str()));
    EXPECT_FALSE(CibleEstDossier((dossier / "absent").c_str()));
}

// Any name the file system takes is taken: the temporary adds nothing to it.
TEST_F(Ecriture, NomsLongs) {
    const std::size_t plusLong =
        static_cast<std::size_t>(::pathconf(dossier.c_str(), _PC_NAME_MAX));
    for (const MethodeEcriture m : Methodes)
        for (const std::size_t longueur : {std::size_t{250}, plusLong}) {
            SCOPED_TRACE(std::to_string(longueur) + ", " + NomMethode(m));
            Vide();
            const fs::path nom = dossier / std::string(longueur, 'r');
            EXPECT_TRUE(EssaiEcriture(nom.c_str(), texte.size(), m)) << std::strerror(errno);
            ASSERT_TRUE(EcrireFichierTexte(nom.c_str(), "old\n", m)) << std::strerror(errno);
            ASSERT_TRUE(EcrireFichierTexte(nom.c_str(), texte, m)) << std::strerror(errno);
            EXPECT_EQ(Contenu(nom), texte);
            EXPECT_EQ(Noms().size(), 2u);
        }
    // One more is the file system's refusal, not the program's.
    errno = 0;
    EXPECT_FALSE(EcrireFichierTexte((dossier / std::string(plusLong + 1, 'r')).c_str(), texte));
    EXPECT_EQ(errno, ENAMETOOLONG);
}

// A new file gets 0666 less the umask; a replaced one keeps its mode, whatever the umask, its
// set-user-ID, set-group-ID and sticky bits included, and (where root gives it to another owner)
// its owner, given before the mode, since a change of owner drops the set-ID bits.
TEST_F(Ecriture, Modes) {
    const struct {
        mode_t umask;
        int avant; // the mode of the file replaced; -1: a new file
        mode_t apres;
        bool autre = false; // owned by another user and group: root only
    } cas[] = {
        {022, -1, 0644},           {077, -1, 0600},     {0, -1, 0666},       {027, -1, 0640},
        {022, 0600, 0600},         {077, 0644, 0644},   {0, 0755, 0755},     {022, 0604, 0604},
        {022, 04755, 04755},       {022, 02755, 02755}, {077, 01644, 01644}, {0, 07777, 07777},
        {022, 06755, 06755, true},
    };
    const bool root = ::geteuid() == 0;
    const uid_t personne = 65534; // nobody, and nogroup
    for (const MethodeEcriture m : Methodes)
        for (const auto& c : cas) {
            if (c.autre && !root) continue;
            SCOPED_TRACE(std::string(NomMethode(m)) + ", umask " + std::to_string(c.umask) +
                         ", before " + std::to_string(c.avant) +
                         (c.autre ? ", another owner" : ""));
            Vide();
            const fs::path nom = dossier / "ResultaTournoi";
            if (c.avant >= 0) {
                std::ofstream(nom) << "old\n";
                if (c.autre) {
                    ASSERT_EQ(::chown(nom.c_str(), personne, personne), 0);
                }
                ASSERT_EQ(::chmod(nom.c_str(), static_cast<mode_t>(c.avant)), 0);
            }
            const Umask umask(c.umask);
            ASSERT_TRUE(EcrireFichierTexte(nom.c_str(), texte, m)) << std::strerror(errno);
            EXPECT_EQ(Mode(nom) & 07777, c.apres);
            EXPECT_EQ(Contenu(nom), texte);
            if (c.autre) {
                struct stat s {};
                ASSERT_EQ(::stat(nom.c_str(), &s), 0);
                EXPECT_EQ(s.st_uid, personne);
                EXPECT_EQ(s.st_gid, personne);
            }
        }
}

// A run killed while it writes (here by the file size limit's signal, at the first write past
// it) leaves the old file whole; an unnamed temporary leaves nothing, a named one is removed
// by the next write in that directory.
TEST_F(Ecriture, TueEnPleineEcriture) {
    const fs::path nom = dossier / "ResultaTournoi";
    for (const MethodeEcriture m : Methodes) {
        SCOPED_TRACE(NomMethode(m));
        Vide();
        std::ofstream(nom) << "old\n";
        const pid_t fils = ::fork();
        ASSERT_GE(fils, 0);
        if (fils == 0) {
            const rlimit sansCore{0, 0};
            ::setrlimit(RLIMIT_CORE, &sansCore);
            std::signal(SIGXFSZ, SIG_DFL);
            const rlimit limite{100, RLIM_INFINITY};
            ::setrlimit(RLIMIT_FSIZE, &limite);
            EcrireFichierTexte(nom.c_str(), texte, m);
            ::_exit(0);
        }
        int statut = 0;
        ASSERT_EQ(::waitpid(fils, &statut, 0), fils);
        ASSERT_TRUE(WIFSIGNALED(statut) && WTERMSIG(statut) == SIGXFSZ) << statut;
        EXPECT_EQ(Contenu(nom), "old\n");
        if (m == MethodeEcriture::Anonyme)
            EXPECT_EQ(Noms(), (std::vector<std::string>{"ResultaTournoi", "ailleurs"}));
        else
            EXPECT_TRUE(fs::exists(dossier / NOM_TEMPORAIRE)) << "the named temporary stays";

        ASSERT_TRUE(EcrireFichierTexte(nom.c_str(), texte, m));
        EXPECT_EQ(Contenu(nom), texte);
        EXPECT_EQ(Noms(), (std::vector<std::string>{"ResultaTournoi", "ailleurs"}));
    }
}
