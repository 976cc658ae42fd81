#include "TBrandovel.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>

#include <utility>

#include "AnalyseFenetre.h"
#include "Controleur.h"
#include "Plateforme.h"
#include "TextesFenetre.h"
#include "Tournoi.h"

namespace {

// A label takes its new text, fits it, and shows it at once.
void Legende(QLabel* label, const QString& texte) {
    label->setText(texte);
    label->adjustSize();
    label->repaint();
}

} // namespace

TBrandovel::TBrandovel(MoteurFenetre::AvantRecherche avantRecherche, QWidget* parent)
    : QMainWindow(parent), c_(ConstruireControles(*this)) {
    // The first game: pictures, work bitmaps, position, clocks.
    // The board is drawn at the screen's density, so that it stays sharp on a dense screen.
    vue_ =
        std::make_unique<VueDamier>(c_.ImageGoban, c_.ButGauche, c_.ButDroit, devicePixelRatioF());
    partie_ = Partie{};
    partie_.position = PositionInitiale();
    InitialiserHorloges(partie_.pendule);
    moteur_ = std::make_unique<MoteurFenetre>(std::move(avantRecherche));
    AfficherTemps();
    DessinerDamier();
    AfficherPlateau();
    historique_.Commencer(partie_);
    Relier();
    ActualiserCoup();
    analyse_ = std::make_unique<AnalyseFenetre>(*this);
    c_.ImageGoban->setFocus(); // the keys play on the board until the focus goes elsewhere
}

// The worker goes first: its search is cancelled and its thread ends before any control.
TBrandovel::~TBrandovel() {
    analyse_.reset();
    travail_.reset();
    moteur_.reset();
}

// ---- Affichage ----

void TBrandovel::DessinerDamier() {
    vue_->DessinerDamier(partie_.position);
}
void TBrandovel::MarquerCase(int32_t c, TypeMarque type, ModeMarque mode) {
    vue_->MarquerCase(c, type, mode);
}
void TBrandovel::AfficherPlateau() {
    vue_->AfficherPlateau();
}

void TBrandovel::AfficherTemps() {
    Legende(c_.TempsGauche, QString::fromLatin1(partie_.pendule.gauche.texte));
    Legende(c_.TempsDroit, QString::fromLatin1(partie_.pendule.droite.texte));
    Legende(c_.EvalGauche, QString::number(partie_.evaluationGauche));
    Legende(c_.EvalDroite, QString::number(partie_.evaluationDroite));
}

void TBrandovel::AfficherMessage(const char* texte) {
    // The box takes the user's input even while a computer game runs.
    const bool occupe = std::exchange(occupe_, false);
    Etat({}); // nobody thinks while the box waits for the user
    AfficherBoiteMessage(this, QString::fromLatin1(texte));
    occupe_ = occupe;
}

void TBrandovel::Etat(const QString& texte) {
    c_.Etat->setText(texte);
    c_.Etat->repaint();
}

void TBrandovel::EmettreBip() {
    if (c_.Son1->isChecked()) Bip();
}

void TBrandovel::AfficherNomsJoueurs() {
    Legende(c_.NomJoueurGauche, QString::fromLatin1(NomJoueur(partie_.joueurGauche)));
    Legende(c_.NomJoueurDroit, QString::fromLatin1(NomJoueur(partie_.joueurDroit)));
}

void TBrandovel::AfficherScores(const ResultatsTournoi& resultats) {
    for (int32_t k = 1; k < NOMBRE_TYPES; ++k)
        Legende(c_.Scores[k], QString::number(resultats.points[k]));
}

void TBrandovel::DebutPartieTournoi(int32_t numero) {
    partieTournoi_ = numero;
}

void TBrandovel::FinTournoi(const ResultatsTournoi& resultats, bool ecrit) {
    etatFinal_ = BilanTournoi(resultats, ecrit);
}

void TBrandovel::ApresCoupMachine(const CoupMachine& coup) {
    if (occupe_) Etat(TexteCoupMachine(partie_, partieTournoi_, coup.numero));
}

// ---- engine work ----

void TBrandovel::Lancer(std::unique_ptr<Deroulement> travail, const QString& etat, bool noter) {
    if (!travail) return;
    travail_ = std::move(travail);
    noter_ = noter;
    occupe_ = true;
    ferme_ = false; // a close request stopped the last run, not this one
    qApp->installEventFilter(this);
    if (!etat.isEmpty()) Etat(etat);
    ActualiserCoup();
    Avancer();
}

void TBrandovel::Avancer() {
    Requete r{};
    if (!travail_ || !travail_->Besoin(r)) {
        Terminer();
        return;
    }
    moteur_->Chercher(r, [this](const Reponse& reponse) {
        if (!travail_) return;
        dansPrendre_ = true;
        travail_->Prendre(reponse);
        dansPrendre_ = false;
        if (noter_) historique_.ApresMachine(partie_);
        if (ferme_) {
            Terminer();
            return;
        }
        Avancer();
    });
}

void TBrandovel::Terminer() {
    travail_.reset();
    qApp->removeEventFilter(this);
    occupe_ = false;
    partieTournoi_ = 0;
    // A game between computers played to its end says how it ended.
    if (partieMachines_ && !ferme_ && !partie_.enCours) etatFinal_ = BilanPartie(partie_);
    partieMachines_ = false;
    if (!noter_) historique_.Commencer(partie_);
    noter_ = true;
    Etat(ferme_ ? QString() : etatFinal_);
    etatFinal_.clear();
    ActualiserCoup();
}

void TBrandovel::Agir() {
    vue_->EffacerConseil();
    Etat({});
}

void TBrandovel::ActionHumaine(const std::function<std::unique_ptr<Deroulement>()>& action) {
    Agir();
    historique_.Avant(partie_);
    std::unique_ptr<Deroulement> reponse = action();
    historique_.Apres(partie_);
    ActualiserCoup();
    Lancer(std::move(reponse), TexteReflexion(partie_));
}

void TBrandovel::ActualiserCoup() {
    c_.AnnulerCoup1->setEnabled(!occupe_ && !historique_.Vide());
    c_.RefaireCoup1->setEnabled(!occupe_ && historique_.PeutRefaire());
    c_.Conseil1->setEnabled(!occupe_);
    c_.OuvrirUnePartie1->setEnabled(!occupe_);
    c_.EnregistrerLaPartie1->setEnabled(!occupe_);
    const bool avant = historique_.Joues() > 0;
    const bool apres = historique_.Joues() < historique_.Coups().size();
    c_.PremierCoup1->setEnabled(!occupe_ && avant);
    c_.CoupPrecedent1->setEnabled(!occupe_ && avant);
    c_.CoupSuivant1->setEnabled(!occupe_ && apres);
    c_.DernierCoup1->setEnabled(!occupe_ && apres);
}

bool TBrandovel::eventFilter(QObject* objet, QEvent* evenement) {
    if (occupe_) {
        switch (evenement->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Shortcut:
        case QEvent::ShortcutOverride:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            return true;
        default:
            break;
        }
    }
    return QMainWindow::eventFilter(objet, evenement);
}

// Every way out goes through here ("Quitter" included): the work under way stops where it
// stands, the search is cancelled and nothing half done is written.
void TBrandovel::closeEvent(QCloseEvent* evenement) {
    if (travail_) {
        ferme_ = true;
        moteur_->Annuler();
        if (!dansPrendre_) Terminer(); // else it ends once the answer has been played
    }
    QMainWindow::closeEvent(evenement);
}
