#include "TBrandovel.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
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
    classement_ = std::make_unique<ClassementFenetre>(
        *this, *menuBar()->findChild<QMenu*>("Maitre1"), partie_);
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
    marques_.clear();
}
void TBrandovel::MarquerCase(int32_t c, TypeMarque type, ModeMarque mode) {
    vue_->MarquerCase(c, type, mode);
    marques_.push_back({c, type, mode});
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
        const Damier avant = partie_.position;
        dansPrendre_ = true;
        travail_->Prendre(reponse);
        dansPrendre_ = false;
        if (noter_) historique_.ApresMachine(partie_);
        // A computer's reply to a human is named once played; its marks stay as they are.
        if (!partieMachines_ && noter_ && partie_.position != avant && historique_.Joues() > 0) {
            const CoupJoue& c = historique_.Coups()[historique_.Joues() - 1];
            if (c.apres.position == partie_.position && partie_.Joueur(c.cote) != Humain)
                etatFinal_ = TexteCoupJoue(partie_.Joueur(c.cote), c.coup);
        }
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
    if (arrete_)
        Etat(QString("Partie arretee apres %1 coups").arg(historique_.Joues()));
    else
        Etat(ferme_ ? QString() : etatFinal_);
    arrete_ = false;
    etatFinal_.clear();
    ActualiserCoup();
}

void TBrandovel::Agir() {
    vue_->EffacerConseil();
    cheminConseil_.clear();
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
    if (classement_) classement_->Observer();
    if (!historique_.PeutRefaire()) marquesRefaire_.clear();
    c_.AnnulerCoup1->setEnabled(!occupe_ && (!historique_.Vide() || remplacee_));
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
    c_.ArreterPartie1->setEnabled(occupe_ && partieMachines_);
}

void TBrandovel::GarderPartie() {
    const bool aGarder = !historique_.Coups().empty() || !historique_.Vide() ||
                         partie_.position != PositionInitiale();
    if (aGarder) remplacee_ = PartieRemplacee{partie_, historique_};
}

void TBrandovel::ReprendrePartie() {
    // The game comes back as it stood, its moves to take back and its record with it; the
    // players stay as the menus show them, and the time mark runs on from now.
    Partie p = std::move(remplacee_->partie);
    p.joueurGauche = partie_.joueurGauche;
    p.joueurDroit = partie_.joueurDroit;
    p.budgetMaitre = partie_.budgetMaitre;
    p.pendule.repere = partie_.pendule.repere;
    p.pendule.source = partie_.pendule.source;
    partie_ = p;
    historique_ = std::move(remplacee_->historique);
    remplacee_.reset();
    marquesRefaire_.clear();
    MontrerPartie(partie_, *this);
    AfficherTemps();
    ActualiserCoup();
    Etat("Partie precedente reprise");
}

bool TBrandovel::PendantPartieMachines(QObject* objet, QEvent* evenement, bool& garder) {
    garder = false;
    switch (evenement->type()) {
    case QEvent::Shortcut: // the entry's own key
        garder = objet == c_.ArreterPartie1;
        return true;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        if (static_cast<QKeyEvent*>(evenement)->key() != Qt::Key_Escape) return false;
        // Escape closes an open menu first, as it always does.
        if (QApplication::activePopupWidget()) {
            garder = true;
            return true;
        }
        if (evenement->type() == QEvent::KeyPress) ArreterPartieClick();
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: {
        // The window system's windows pass the mouse on to their widgets, which are sorted here.
        const QMenu* menu = qobject_cast<QMenu*>(objet);
        garder = objet->isWindowType() || objet == menuBar() ||
                 (menu && menu->actions().contains(c_.ArreterPartie1));
        return true;
    }
    default:
        return false;
    }
}

bool TBrandovel::eventFilter(QObject* objet, QEvent* evenement) {
    bool garder = false;
    if (occupe_ && partieMachines_ && PendantPartieMachines(objet, evenement, garder))
        return garder ? QMainWindow::eventFilter(objet, evenement) : true;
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

void TBrandovel::ArreterPartieClick() {
    if (!travail_ || !partieMachines_) return;
    arrete_ = true;
    ferme_ = true; // no further search
    moteur_->Annuler();
    if (!dansPrendre_) Terminer(); // else it ends once the answer has been played
}

// Every way out goes through here ("Quitter" included): the work under way stops where it
// stands, the search is cancelled and nothing half done is written.
void TBrandovel::closeEvent(QCloseEvent* evenement) {
    classement_->Fermeture();
    if (travail_) {
        ferme_ = true;
        moteur_->Annuler();
        if (!dansPrendre_) Terminer(); // else it ends once the answer has been played
    }
    QMainWindow::closeEvent(evenement);
}
