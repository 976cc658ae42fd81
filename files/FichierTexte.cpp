#include "FichierTexte.h"

#include <cerrno>
#include <csignal>
#include <string_view>

#include <fcntl.h>
#include <pthread.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The file a name stands for once the links of its last component are followed.
struct Cible {
    std::string chemin;  // its path
    std::string dossier; // the directory that holds it (a regular or new file)
    std::string nom;     // its name in that directory (a regular or new file)
    bool existe = false;
    struct stat etat {};
};

std::string DossierDe(const std::string& chemin) {
    const std::size_t barre = chemin.find_last_of('/');
    if (barre == std::string::npos) return ".";
    return barre == 0 ? "/" : chemin.substr(0, barre);
}

// Follows the chain of links of the last component, as opening the name would (a link to a
// missing file names that file), to the directory where a regular file is replaced. The
// directories on the way are left to the kernel.
bool TrouverCible(const char* nom, Cible& c) {
    if (nom == nullptr || *nom == '\0') {
        errno = ENOENT;
        return false;
    }
    // A special file or a directory is opened by its name, the kernel following the links:
    // some cannot be followed by their text (/dev/stdout on a pipe reads "pipe:[...]").
    struct stat suivi {};
    if (::stat(nom, &suivi) == 0 && !S_ISREG(suivi.st_mode)) {
        c.chemin = nom;
        c.existe = true;
        c.etat = suivi;
        return true;
    }
    std::string chemin = nom;
    for (int liens = 0;; ++liens) {
        struct stat etat {};
        if (::lstat(chemin.c_str(), &etat) != 0) {
            if (errno != ENOENT) return false;
            c.existe = false;
            break;
        }
        if (!S_ISLNK(etat.st_mode)) {
            c.existe = true;
            c.etat = etat;
            break;
        }
        if (liens == 40) { // the kernel's own limit
            errno = ELOOP;
            return false;
        }
        // The size lstat gives can be 0 (links of /proc) or stale: grow until the text fits.
        std::string lien(static_cast<std::size_t>(etat.st_size > 0 ? etat.st_size : 255) + 1, '\0');
        ssize_t n;
        while ((n = ::readlink(chemin.c_str(), lien.data(), lien.size())) >= 0 &&
               static_cast<std::size_t>(n) >= lien.size())
            lien.resize(2 * lien.size());
        if (n < 0) return false;
        lien.resize(static_cast<std::size_t>(n));
        chemin = !lien.empty() && lien[0] == '/' ? lien : DossierDe(chemin) + "/" + lien;
    }
    const std::size_t barre = chemin.find_last_of('/');
    c.nom = barre == std::string::npos ? chemin : chemin.substr(barre + 1);
    if (c.nom.empty()) { // "dir/": only a directory can bear that name
        errno = EISDIR;
        return false;
    }
    c.chemin = chemin;
    c.dossier = DossierDe(chemin);
    return true;
}

// Writes all of `texte` to fd; false (errno kept) at the first write that fails.
bool EcrireTout(int fd, std::string_view texte) {
    std::size_t fait = 0;
    while (fait < texte.size()) {
        const ssize_t n = ::write(fd, texte.data() + fait, texte.size() - fait);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = ENOSPC;
            return false;
        }
        fait += static_cast<std::size_t>(n);
    }
    return true;
}

// A pipe or a terminal cannot be synced (EINVAL): that is no failure.
bool Synchroniser(int fd) {
    return ::fsync(fd) == 0 || errno == EINVAL || errno == EROFS;
}

// Closes fd; the result is `ok` unless the close fails. errno tells the first failure.
bool Fermer(int fd, bool ok) {
    const int erreur = errno;
    if (::close(fd) != 0) return false;
    errno = erreur;
    return ok;
}

// Keeps the first failure's errno across the cleaning that follows it.
template <typename F> bool Echec(F&& nettoyage) {
    const int erreur = errno;
    nettoyage();
    errno = erreur;
    return false;
}

// The new content of a replaced file keeps the old one's owner (when allowed: only root may
// give a file away) and mode, the owner first since a change of owner drops set-id bits.
bool GarderProprietaireEtMode(int fd, const Cible& c) {
    if (!c.existe) return true;
    struct stat etat {};
    if (::fstat(fd, &etat) != 0) return false;
    if ((etat.st_uid != c.etat.st_uid || etat.st_gid != c.etat.st_gid) &&
        ::fchown(fd, c.etat.st_uid, c.etat.st_gid) != 0 && errno != EPERM)
        return false;
    return ::fchmod(fd, c.etat.st_mode & 07777) == 0;
}

// While the new content takes its name and replaces the old, the directory is locked against
// the other writers of this program (they share NOM_TEMPORAIRE) and the usual termination
// signals wait, so that an interrupted run does not leave the temporary behind.
class Passage {
  public:
    explicit Passage(int dossier) : dossier_(dossier) {
        sigset_t signaux;
        sigemptyset(&signaux);
        for (const int s : {SIGINT, SIGTERM, SIGHUP, SIGQUIT})
            sigaddset(&signaux, s);
        ::pthread_sigmask(SIG_BLOCK, &signaux, &avant_);
        // A directory opened only as a path (no read permission) cannot be locked: the rare
        // writer there goes unguarded.
        verrouille_ = ::flock(dossier_, LOCK_EX) == 0;
        // Under the lock, a temporary can only be the remains of a killed run.
        ::unlinkat(dossier_, NOM_TEMPORAIRE, 0);
    }
    ~Passage() {
        const int erreur = errno;
        if (verrouille_) ::flock(dossier_, LOCK_UN);
        ::pthread_sigmask(SIG_SETMASK, &avant_, nullptr);
        errno = erreur;
    }
    Passage(const Passage&) = delete;
    Passage& operator=(const Passage&) = delete;

  private:
    int dossier_;
    bool verrouille_ = false;
    sigset_t avant_{};
};

int OuvrirDossier(const std::string& dossier) {
    const int fd = ::open(dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0 || errno != EACCES) return fd;
    return ::open(dossier.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
}

// An unnamed file in the directory, or -1: errno EOPNOTSUPP when this file system or kernel
// cannot make one (older kernels say EISDIR).
int FichierAnonyme(int dossier) {
    const int fd = ::openat(dossier, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd < 0 && (errno == EISDIR || errno == EINVAL)) errno = EOPNOTSUPP;
    return fd;
}

// Gives the unnamed file fd the name `nom` in the directory; EEXIST when it is taken. Without
// the privilege of naming a descriptor directly, through its /proc entry.
bool Nommer(int fd, int dossier, const char* nom) {
    if (::linkat(fd, "", dossier, nom, AT_EMPTY_PATH) == 0) return true;
    if (errno != ENOENT && errno != EPERM) return false;
    const std::string proc = "/proc/self/fd/" + std::to_string(fd);
    return ::linkat(AT_FDCWD, proc.c_str(), dossier, nom, AT_SYMLINK_FOLLOW) == 0;
}

bool RemplacerAnonyme(int dossier, int fd, const Cible& c, std::string_view texte) {
    if (!GarderProprietaireEtMode(fd, c) || !EcrireTout(fd, texte) || !Synchroniser(fd))
        return Fermer(fd, false);
    const Passage passage(dossier);
    // A new file takes its name at once: nothing to rename, nothing that could stay behind.
    const char* nom = c.existe ? NOM_TEMPORAIRE : c.nom.c_str();
    if (!Nommer(fd, dossier, nom)) return Fermer(fd, false);
    if (!Fermer(fd, true)) return Echec([&] { ::unlinkat(dossier, nom, 0); });
    if (c.existe && ::renameat(dossier, NOM_TEMPORAIRE, dossier, c.nom.c_str()) != 0)
        return Echec([&] { ::unlinkat(dossier, NOM_TEMPORAIRE, 0); });
    return true;
}

bool RemplacerNomFixe(int dossier, const Cible& c, std::string_view texte) {
    const Passage passage(dossier);
    const int fd = ::openat(dossier, NOM_TEMPORAIRE, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    const bool ecrit = GarderProprietaireEtMode(fd, c) && EcrireTout(fd, texte) && Synchroniser(fd);
    if (!Fermer(fd, ecrit) || ::renameat(dossier, NOM_TEMPORAIRE, dossier, c.nom.c_str()) != 0)
        return Echec([&] { ::unlinkat(dossier, NOM_TEMPORAIRE, 0); });
    return true;
}

bool Remplacer(const Cible& c, std::string_view texte, MethodeEcriture methode) {
    const int dossier = OuvrirDossier(c.dossier);
    if (dossier < 0) return false;
    bool ok;
    const int fd = methode == MethodeEcriture::Anonyme ? FichierAnonyme(dossier) : -1;
    if (fd >= 0)
        ok = RemplacerAnonyme(dossier, fd, c, texte);
    else if (methode == MethodeEcriture::Anonyme && errno != EOPNOTSUPP)
        ok = false;
    else
        ok = RemplacerNomFixe(dossier, c, texte);
    return Fermer(dossier, ok);
}

// A pipe's reader that goes away must give EPIPE, not the signal that would end the program.
class SansSigpipe {
  public:
    SansSigpipe() {
        sigemptyset(&pipe_);
        sigaddset(&pipe_, SIGPIPE);
        sigset_t attente;
        sigpending(&attente);
        dejaLa_ = sigismember(&attente, SIGPIPE) == 1;
        ::pthread_sigmask(SIG_BLOCK, &pipe_, &avant_);
    }
    ~SansSigpipe() {
        const int erreur = errno;
        sigset_t attente;
        sigpending(&attente);
        if (!dejaLa_ && sigismember(&attente, SIGPIPE) == 1) {
            const timespec zero{};
            ::sigtimedwait(&pipe_, nullptr, &zero);
        }
        ::pthread_sigmask(SIG_SETMASK, &avant_, nullptr);
        errno = erreur;
    }
    SansSigpipe(const SansSigpipe&) = delete;
    SansSigpipe& operator=(const SansSigpipe&) = delete;

  private:
    sigset_t pipe_{}, avant_{};
    bool dejaLa_ = false;
};

bool EcrireEnPlace(const Cible& c, std::string_view texte, MethodeEcriture methode) {
    const SansSigpipe sansSigpipe;
    const int fd = ::open(c.chemin.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat etat {};
    if (::fstat(fd, &etat) != 0) return Fermer(fd, false);
    if (S_ISREG(etat.st_mode)) { // it became a file meanwhile: replaced, never written over
        if (!Fermer(fd, true)) return false;
        Cible fichier;
        if (!TrouverCible(c.chemin.c_str(), fichier)) return false;
        if (!fichier.existe || S_ISREG(fichier.etat.st_mode))
            return Remplacer(fichier, texte, methode);
        errno = EAGAIN; // it keeps changing under us
        return false;
    }
    return Fermer(fd, EcrireTout(fd, texte) && Synchroniser(fd));
}

} // namespace

bool EcrireFichierTexte(const char* nom, const std::string& texte, MethodeEcriture methode) {
    Cible c;
    if (!TrouverCible(nom, c)) return false;
    if (!c.existe || S_ISREG(c.etat.st_mode)) return Remplacer(c, texte, methode);
    if (S_ISDIR(c.etat.st_mode)) {
        errno = EISDIR;
        return false;
    }
    return EcrireEnPlace(c, texte, methode);
}

bool EssaiEcriture(const char* nom, std::size_t taille, MethodeEcriture methode) {
    Cible c;
    if (!TrouverCible(nom, c)) return false;
    if (c.existe && !S_ISREG(c.etat.st_mode)) {
        if (S_ISDIR(c.etat.st_mode)) errno = EISDIR;
        if (S_ISSOCK(c.etat.st_mode)) errno = ENXIO; // what opening it would say
        if (S_ISDIR(c.etat.st_mode) || S_ISSOCK(c.etat.st_mode)) return false;
        return ::faccessat(AT_FDCWD, c.chemin.c_str(), W_OK, AT_EACCESS) == 0;
    }
    const int dossier = OuvrirDossier(c.dossier);
    if (dossier < 0) return false;
    const std::string essai(taille, ' ');
    const int fd = methode == MethodeEcriture::Anonyme ? FichierAnonyme(dossier) : -1;
    bool ok;
    if (fd >= 0) {
        ok = Fermer(fd, EcrireTout(fd, essai) && Synchroniser(fd)); // it vanishes with its fd
    } else if (methode == MethodeEcriture::Anonyme && errno != EOPNOTSUPP) {
        ok = false;
    } else {
        const Passage passage(dossier);
        const int f =
            ::openat(dossier, NOM_TEMPORAIRE, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        ok = f >= 0 && Fermer(f, EcrireTout(f, essai) && Synchroniser(f));
        if (f >= 0) Echec([&] { ::unlinkat(dossier, NOM_TEMPORAIRE, 0); });
    }
    return Fermer(dossier, ok);
}

bool CibleEstDossier(const char* nom) {
    Cible c;
    if (!TrouverCible(nom, c)) return errno == EISDIR; // "name/"
    return c.existe && S_ISDIR(c.etat.st_mode);
}
