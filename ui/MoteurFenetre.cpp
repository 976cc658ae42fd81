/*
 * Keeps one engine thread fed through two single slots, demande_ going in and resultat_ coming
 * out. Chercher fills the first, Boucle searches and fills the second, and Livrer hands the answer
 * to suite_ in the window's thread. A stop flag ends a search early, and a request number exposes
 * stale answers.
 */
#include "MoteurFenetre.h"

#include <fcntl.h>
#include <unistd.h>

#include <stdexcept>

MoteurFenetre::MoteurFenetre(AvantRecherche avantRecherche, ApresRecherche apresRecherche)
    : avantRecherche_(std::move(avantRecherche)), apresRecherche_(std::move(apresRecherche)) {
    if (::pipe2(tube_, O_CLOEXEC | O_NONBLOCK) != 0)
        throw std::runtime_error("no pipe for the engine's thread");
    veille_ = std::make_unique<QSocketNotifier>(tube_[0], QSocketNotifier::Read);
    QObject::connect(veille_.get(), &QSocketNotifier::activated, veille_.get(), [this] {
        char octets[64];
        // Empty the pipe before delivering: a byte written later then wakes the loop again.
        while (::read(tube_[0], octets, sizeof octets) > 0) {
        }
        Livrer();
    });
    fil_ = std::thread([this] { Boucle(); });
}

MoteurFenetre::~MoteurFenetre() {
    Annuler();
    {
        const std::lock_guard<std::mutex> garde(verrou_);
        fin_ = true;
    }
    reveil_.notify_one();
    // Boucle writes to the pipe, so it must have ended before the descriptors close.
    fil_.join();
    veille_.reset();
    ::close(tube_[0]);
    ::close(tube_[1]);
}

void MoteurFenetre::Annuler() {
    if (arret_) arret_->store(true);
    arret_.reset();
    suite_ = nullptr;
}

void MoteurFenetre::Chercher(const Requete& requete, std::function<void(const Reponse&)> suite) {
    Annuler();
    arret_ = std::make_shared<std::atomic<bool>>(false);
    suite_ = std::move(suite);
    {
        const std::lock_guard<std::mutex> garde(verrou_);
        // Replaces a request not yet taken. If answer 1 is waiting when request 2 arrives, numero_
        // is 2 and Livrer drops it.
        demande_ = Demande{requete, arret_, ++numero_};
    }
    reveil_.notify_one();
}

void MoteurFenetre::Boucle() {
    for (;;) {
        Demande d;
        {
            std::unique_lock<std::mutex> garde(verrou_);
            reveil_.wait(garde, [this] { return fin_ || demande_; });
            if (fin_) return;
            d = std::move(*demande_);
            demande_.reset();
        }
        if (avantRecherche_) avantRecherche_(*d.arret);
        if (d.arret->load()) continue;
        // A raw pointer is enough here: d shares ownership of the flag, which outlives the reset
        // in Annuler.
        d.requete.arret = d.arret.get();
        const Reponse reponse = chercheur_.Chercher(d.requete);
        if (reponse.interrompue || d.arret->load()) continue;
        {
            const std::lock_guard<std::mutex> garde(verrou_);
            resultat_ = Resultat{reponse, d.numero};
        }
        if (apresRecherche_) apresRecherche_();
        // A full pipe already holds a wake-up: the byte is not needed then.
        [[maybe_unused]] const ssize_t ecrit = ::write(tube_[1], "!", 1);
    }
}

void MoteurFenetre::Livrer() {
    std::optional<Resultat> r;
    {
        const std::lock_guard<std::mutex> garde(verrou_);
        r.swap(resultat_);
    }
    // An answer to a cancelled or replaced search is dropped.
    if (!r || r->numero != numero_ || !suite_) return;
    arret_.reset();
    // Moved out first because the callback may call Chercher, which sets a new suite_ that must
    // survive.
    const auto suite = std::move(suite_);
    suite_ = nullptr;
    suite(r->reponse);
}
