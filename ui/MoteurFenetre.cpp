#include "MoteurFenetre.h"

MoteurFenetre::MoteurFenetre(QObject* destinataire)
    : destinataire_(destinataire), ouvrier_(new QObject) {
    fil_.setObjectName("moteur");
    ouvrier_->moveToThread(&fil_);
    QObject::connect(&fil_, &QThread::finished, ouvrier_, &QObject::deleteLater);
    fil_.start();
}

MoteurFenetre::~MoteurFenetre() {
    Annuler();
    fil_.quit();
    fil_.wait();
}

void MoteurFenetre::Annuler() {
    if (arret_) arret_->store(true);
    arret_.reset();
}

void MoteurFenetre::Chercher(const Requete& requete, std::function<void(const Reponse&)> suite) {
    Annuler();
    auto arret = std::make_shared<std::atomic<bool>>(false);
    arret_ = arret;
    Requete r = requete;
    QMetaObject::invokeMethod(
        ouvrier_,
        [this, r, arret, suite = std::move(suite)]() mutable {
            if (avantRecherche) avantRecherche();
            if (arret->load()) return;
            r.arret = arret.get();
            const Reponse reponse = chercheur_.Chercher(r);
            QMetaObject::invokeMethod(
                destinataire_,
                [this, reponse, arret, suite = std::move(suite)] {
                    // A cancelled search's answer, or one a newer search replaced, is dropped.
                    if (arret->load() || arret_ != arret || reponse.interrompue) return;
                    arret_.reset();
                    suite(reponse);
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}
