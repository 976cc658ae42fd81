// The window's handlers: what each control and menu entry does.
#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QStatusBar>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>

#include "Conseil.h"
#include "Controleur.h"
#include "Enregistrement.h"
#include "FichierTexte.h"
#include "PartieMachines.h"
#include "Pixels.h"
#include "PositionTexte.h"
#include "TBrandovel.h"
#include "TextesFenetre.h"
#include "Tournoi.h"
#include "Version.h"

std::function<QString(QFileDialog&)> ExecuterDialogue = [](QFileDialog& dialogue) {
    if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty())
        return QString();
    return dialogue.selectedFiles().constFirst();
};

namespace {
const char* const FiltrePositions = "Korv files (*.korv)";
const char* const FiltresParties = "Parties (*.partie);;Tous les fichiers (*)";
// A game record is some 10 bytes a move: far below this, which a wrong file may not be.
constexpr std::size_t TAILLE_MAX_PARTIE = std::size_t{16} << 20;

// The hint as a run: the adviser's searches, nothing played; the hint goes to `montrer`.
class ConseilFenetre : public Deroulement {
  public:
    ConseilFenetre(const Partie& p, std::function<void(const Conseiller&)> montrer)
        : conseiller_(p), montrer_(std::move(montrer)) {}
    bool Besoin(Requete& r) override {
        if (conseiller_.Besoin(r)) return true;
        if (!montre_) montrer_(conseiller_);
        montre_ = true;
        return false;
    }
    void Prendre(const Reponse& r) override { conseiller_.Prendre(r); }

  private:
    Conseiller conseiller_;
    std::function<void(const Conseiller&)> montrer_;
    bool montre_ = false;
};

// A dialog of `contenu` over a row of one button, which closes it.
QDialog* Dialogue(QWidget* parent, const char* nom, const char* titre, QWidget* contenu,
                  QDialogButtonBox::StandardButton bouton) {
    auto* d = new QDialog(parent);
    d->setObjectName(QString::fromLatin1(nom));
    d->setWindowTitle(QString::fromLatin1(titre));
    contenu->setParent(d);
    auto* boutons = new QDialogButtonBox(bouton, d);
    QObject::connect(boutons, &QDialogButtonBox::rejected, d, &QDialog::reject);
    QObject::connect(boutons, &QDialogButtonBox::accepted, d, &QDialog::accept);
    auto* disposition = new QVBoxLayout(d);
    disposition->addWidget(contenu);
    disposition->addWidget(boutons);
    return d;
}

void Montrer(QDialog* d) {
    d->show();
    d->raise();
}

} // namespace

void TBrandovel::Relier() {
    c_.ImageGoban->SurSourisEnfoncee = [this](int x, int y) { IntersectionClickeeSouris(x, y); };
    c_.ImageGoban->SurTouche = [this](int touche) { return ToucheClavier(touche); };
    c_.ButGauche->SurClic = [this] { ButClicke(BUT_GAUCHE); };
    c_.ButDroit->SurClic = [this] { ButClicke(BUT_DROIT); };
    connect(c_.Nouveau, &QPushButton::clicked, this, &TBrandovel::NouveauClickBouton);
    connect(c_.CoupTermine, &QPushButton::clicked, this, &TBrandovel::CoupTermineClickBouton);
    connect(c_.LancerPartie, &QPushButton::clicked, this, &TBrandovel::LancerPartieClickBouton);
    const std::pair<QAction * ControlesFenetre::*, void (TBrandovel::*)()> entrees[] = {
        {&ControlesFenetre::Quitter1, &TBrandovel::Quitter1Click},
        {&ControlesFenetre::ActiverTournoi1, &TBrandovel::ActiverTournoiClickMenu},
        {&ControlesFenetre::OuvrirPosition1, &TBrandovel::OuvrirPosition1Click},
        {&ControlesFenetre::EnregistrerPosition1, &TBrandovel::EnregistrerPosition1Click},
        {&ControlesFenetre::AnnulerCoup1, &TBrandovel::AnnulerCoupClick},
        {&ControlesFenetre::RefaireCoup1, &TBrandovel::RefaireCoupClick},
        {&ControlesFenetre::OuvrirUnePartie1, &TBrandovel::OuvrirPartieClick},
        {&ControlesFenetre::EnregistrerLaPartie1, &TBrandovel::EnregistrerPartieClick},
        {&ControlesFenetre::Conseil1, &TBrandovel::ConseilClick},
        {&ControlesFenetre::ArreterPartie1, &TBrandovel::ArreterPartieClick},
        {&ControlesFenetre::Regles1, &TBrandovel::ReglesClick},
        {&ControlesFenetre::APropos1, &TBrandovel::AProposClick},
    };
    for (const auto& [entree, gestionnaire] : entrees)
        connect(c_.*entree, &QAction::triggered, this, gestionnaire);
    connect(c_.PremierCoup1, &QAction::triggered, this, [this] { AllerAuCoup(0); });
    connect(c_.CoupPrecedent1, &QAction::triggered, this, [this] {
        if (historique_.Joues() > 0) AllerAuCoup(historique_.Joues() - 1);
    });
    connect(c_.CoupSuivant1, &QAction::triggered, this,
            [this] { AllerAuCoup(historique_.Joues() + 1); });
    connect(c_.DernierCoup1, &QAction::triggered, this,
            [this] { AllerAuCoup(historique_.Coups().size()); });
    // The common keys, held by the window rather than by the entries, whose captions and
    // shortcuts stay as they are: F10 opens the menu bar at its first menu.
    const auto raccourci = [this](const char* nom, const QKeySequence& touche, auto action) {
        auto* r = new QShortcut(touche, this);
        r->setObjectName(nom);
        connect(r, &QShortcut::activated, this, action);
    };
    raccourci("RaccourciNouveau", QKeySequence(Qt::CTRL | Qt::Key_N),
              [this] { c_.Nouveau->click(); });
    raccourci("RaccourciQuitter", QKeySequence(Qt::CTRL | Qt::Key_Q),
              [this] { c_.Quitter1->trigger(); });
    raccourci("RaccourciMenus", QKeySequence(Qt::Key_F10), [this] {
        menuBar()->setFocus(Qt::ShortcutFocusReason);
        menuBar()->setActiveAction(menuBar()->actions().constFirst());
    });
    for (int32_t cote = CoteGauche; cote <= CoteDroit; ++cote)
        for (int32_t type = 0; type < NOMBRE_TYPES; ++type)
            connect(c_.EntreesJoueurs[cote][type], &QAction::triggered, this,
                    [this, cote, type] { JoueurClick(cote, type); });
    // Maitre's side entries: checked, Maitre plays there; unchecked, a human does.
    connect(c_.MaitreGauche1, &QAction::triggered, this,
            [this](bool oui) { JoueurClick(CoteGauche, oui ? TypeMaitre : Humain); });
    connect(c_.MaitreDroite1, &QAction::triggered, this,
            [this](bool oui) { JoueurClick(CoteDroit, oui ? TypeMaitre : Humain); });
    for (QAction* a : c_.MaitreSecondes1)
        connect(a, &QAction::triggered, this,
                [this, a] { partie_.budgetMaitre.secondes = a->data().toDouble(); });
}

// ---- the game's own controls ----

void TBrandovel::IntersectionClickeeSouris(int x, int y) {
    // The keyboard goes on from where the mouse clicked; its cursor hides until a key.
    const int32_t c = CaseDuPoint(x, y);
    if (c != AUCUNE_CASE) {
        curseurColonne_ = Colonne[c];
        curseurLigne_ = Ligne[c];
    }
    curseurVisible_ = false;
    MontrerCurseur();
    CaseClickee(c);
}

void TBrandovel::CaseClickee(int32_t c) {
    if (SuivreConseil(c)) return;
    ActionHumaine([&] { return IntersectionClickee(partie_, *this, c); });
}

bool TBrandovel::SuivreConseil(int32_t c) {
    if (cheminConseil_.empty() || c == AUCUNE_CASE) return false;
    const auto debut = cheminConseil_.begin() + static_cast<std::ptrdiff_t>(prochainConseil_);
    const auto ici = std::find(debut, cheminConseil_.end(), c);
    if (ici == cheminConseil_.end()) return false;
    // Each click takes the hint away: the chain and its text are kept here.
    const std::vector<int32_t> chemin = cheminConseil_;
    const QString texte = texteConseil_;
    const std::size_t jusque = static_cast<std::size_t>(ici - cheminConseil_.begin());
    const std::size_t fin = chemin.size() - 1;
    for (std::size_t k = prochainConseil_; k <= jusque; ++k) {
        const int32_t clic = chemin[k];
        if (clic == BUT_GAUCHE || clic == BUT_DROIT)
            ButClicke(clic == BUT_GAUCHE ? ButGaucheClicke : ButDroitClicke);
        else
            ActionHumaine([&] { return IntersectionClickee(partie_, *this, clic); });
        // The click did what the chain meant: the ball selected on its cell, or landed there.
        const bool suivi =
            partie_.enCours && partie_.modeSaut && !occupe_ && CaseBalle(partie_.position) == clic;
        if (!suivi) return true; // the game went another way (or the chain ended): no hint
        // The chain stops here though the ball could jump on: the move ends with the button.
        if (k == fin) {
            Etat(texte + " ; puis Coup Termine");
            return true;
        }
    }
    cheminConseil_ = chemin;
    prochainConseil_ = jusque + 1;
    texteConseil_ = texte;
    MontrerChaineConseil();
    Etat(texte);
    return true;
}

// The ring on the next click of the chain, and each landing still ahead numbered.
void TBrandovel::MontrerChaineConseil() {
    for (std::size_t j = std::max<std::size_t>(prochainConseil_, 1); j < cheminConseil_.size(); ++j)
        vue_->NumeroterConseil(cheminConseil_[j], static_cast<int32_t>(j));
    vue_->MarquerConseil(cheminConseil_[prochainConseil_]);
}

bool TBrandovel::ToucheClavier(int touche) {
    const bool surBut = curseurColonne_ == 0 || curseurColonne_ == TailleDamier + 1;
    switch (touche) {
    case Qt::Key_Left:
        curseurColonne_ = std::max(curseurColonne_ - 1, 0);
        break;
    case Qt::Key_Right:
        curseurColonne_ = std::min(curseurColonne_ + 1, TailleDamier + 1);
        break;
    case Qt::Key_Up:
        if (!surBut) curseurLigne_ = std::max(curseurLigne_ - 1, 1);
        break;
    case Qt::Key_Down:
        if (!surBut) curseurLigne_ = std::min(curseurLigne_ + 1, TailleDamier);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        curseurVisible_ = true;
        MontrerCurseur();
        if (curseurColonne_ == 0)
            ButClicke(BUT_GAUCHE);
        else if (curseurColonne_ == TailleDamier + 1)
            ButClicke(BUT_DROIT);
        else
            CaseClickee(CaseXY[curseurColonne_][curseurLigne_]);
        return true;
    case Qt::Key_Escape:
        if (!partie_.enCours || !partie_.modeSaut || !partie_.sautEffectue) return false;
        CoupTermineClickBouton();
        return true;
    default:
        return false;
    }
    curseurVisible_ = true;
    MontrerCurseur();
    return true;
}

// The cursor's square on its intersection's sprite, or over the whole goal picture.
void TBrandovel::MontrerCurseur() {
    const bool gauche = curseurColonne_ == 0, droit = curseurColonne_ == TailleDamier + 1;
    const int32_t c = gauche || droit ? AUCUNE_CASE : CaseXY[curseurColonne_][curseurLigne_];
    const QRect sprite =
        c == AUCUNE_CASE ? QRect() : QRect(SpriteX(c), SpriteY(c), TAILLE_SPRITE, TAILLE_SPRITE);
    c_.ImageGoban->MontrerCurseur(curseurVisible_ ? sprite : QRect());
    c_.ButGauche->MontrerCurseur(curseurVisible_ && gauche ? c_.ButGauche->rect() : QRect());
    c_.ButDroit->MontrerCurseur(curseurVisible_ && droit ? c_.ButDroit->rect() : QRect());
}

void TBrandovel::ButClicke(void (*clic)(Partie&, Affichage&)) {
    ActionHumaine([&] {
        clic(partie_, *this);
        return std::unique_ptr<Deroulement>();
    });
}

void TBrandovel::ButClicke(int32_t but) {
    if (SuivreConseil(but)) return;
    ButClicke(but == BUT_GAUCHE ? ButGaucheClicke : ButDroitClicke);
}

void TBrandovel::NouveauClickBouton() {
    Agir();
    GarderPartie();
    classement_->AvantNouvellePartie();
    NouveauClick(partie_, *this);
    classement_->ApresNouvellePartie();
    historique_.Commencer(partie_);
    ActualiserCoup();
}

void TBrandovel::CoupTermineClickBouton() {
    ActionHumaine([&] { return CoupTermineClick(partie_, *this); });
}

void TBrandovel::JoueurClick(int32_t cote, int32_t type) {
    partie_.Joueur(cote) = type;
    AfficherNomsJoueurs();
    for (int32_t k = 0; k < NOMBRE_TYPES; ++k)
        c_.EntreesJoueurs[cote][k]->setChecked(k == type);
    (cote == CoteGauche ? c_.MaitreGauche1 : c_.MaitreDroite1)->setChecked(type == TypeMaitre);
}

// One way out: the window's close, as the window system's close button does.
void TBrandovel::Quitter1Click() {
    close();
}

void TBrandovel::LancerPartieClickBouton() {
    Agir();
    const bool deuxMachines = partie_.joueurGauche > 0 && partie_.joueurDroit > 0;
    const std::optional<PartieRemplacee> remplacee = remplacee_;
    GarderPartie(); // as it stands, before the computers' game sets its trait
    std::unique_ptr<Deroulement> travail = LancerPartieClick(partie_, *this);
    if (!travail || !deuxMachines) remplacee_ = remplacee; // no game replaces this one
    if (!travail) return;
    // The computers' moves are not the human's to take back; a game between them is a game of
    // its own, from the position shown: the game that led there is kept.
    if (deuxMachines) {
        historique_.Commencer(partie_);
    } else
        historique_.Effacer();
    partieMachines_ = deuxMachines;
    // Either run begins with the left side's move.
    Lancer(std::move(travail), QString("%1 reflechit...").arg(NomJoueur(partie_.joueurGauche)));
}

void TBrandovel::ActiverTournoiClickMenu() {
    Agir();
    // 42 games are not played for a results file that cannot be written.
    const char* const fichier = "ResultaTournoi";
    if (!EssaiEcriture(fichier, TexteResultatsTournoi(ResultatsTournoi{}).size())) {
        AfficherMessage("Impossible d'ecrire ResultaTournoi!");
        return;
    }
    GarderPartie();
    historique_.Effacer();
    ActualiserCoup();
    Lancer(ActiverTournoi1Click(partie_, *this, fichier), {}, false);
}

void TBrandovel::OuvrirPosition1Click() {
    Agir();
    c_.OpenDialog1->setNameFilter(FiltrePositions);
    c_.OpenDialog1->selectFile("goban.gob");
    const QString nom = ExecuterDialogue(*c_.OpenDialog1);
    if (nom.isEmpty()) return; // cancelled
    // The reader changes the position only when the whole file is a valid one.
    ResultatLecture resultat;
    std::string erreur;
    Damier lu = partie_.position;
    if (!LitDamierNom(lu, QFile::encodeName(nom).constData(), &resultat, &erreur)) {
        std::fprintf(stderr, "brandovel: %s: %s\n", qPrintable(nom), erreur.c_str());
        if (resultat == ResultatLecture::Illisible) AfficherMessage("Position illisible!");
        return; // the game goes on unchanged
    }
    GarderPartie();
    partie_.position = lu;
    partie_.modeSaut = false;
    partie_.sautEffectue = false;
    partie_.enCours = true;
    historique_.Commencer(partie_);
    ActualiserCoup();
    DessinerDamier();
    AfficherPlateau();
}

void TBrandovel::EnregistrerPosition1Click() {
    c_.SaveDialog1->setNameFilter(FiltrePositions);
    c_.SaveDialog1->selectFile("korvanet.korv");
    // A finished game's ball is in a goal: its file would have no ball and could not be
    // opened again, so it is not written.
    if (!EstIntersection(CaseBalle(partie_.position))) {
        AfficherMessage("Partie terminee: balle dans un but, position non enregistree!");
        return;
    }
    const QString nom = ExecuterDialogue(*c_.SaveDialog1);
    if (nom.isEmpty()) return; // cancelled
    if (!EcritDamierNom(partie_.position, QFile::encodeName(nom).constData()))
        AfficherMessage("Impossible d'ecrire la position!");
}

// ---- whole games ----

void TBrandovel::OuvrirPartieClick() {
    if (occupe_) return;
    Agir();
    c_.OpenDialog1->setNameFilters(QString(FiltresParties).split(";;"));
    c_.OpenDialog1->selectFile("partie.partie");
    const QString nom = ExecuterDialogue(*c_.OpenDialog1);
    if (nom.isEmpty()) return; // cancelled
    // The game changes only once the whole record has been read and replayed.
    std::string texte, erreur;
    if (!LireFichierEntier(QFile::encodeName(nom).constData(), texte, erreur, TAILLE_MAX_PARTIE)) {
        std::fprintf(stderr, "brandovel: %s: %s\n", qPrintable(nom), erreur.c_str());
        AfficherMessage("Impossible de lire la partie!");
        return;
    }
    const LectureEnregistrements lu = LireEnregistrements(texte);
    if (lu.erreur)
        erreur = "line " + std::to_string(lu.erreur->ligne) + ": " + lu.erreur->message;
    else if (lu.enregistrements.empty())
        erreur = "no game";
    const std::optional<PartieRemplacee> remplacee = remplacee_;
    GarderPartie();
    if (!erreur.empty() || !historique_.Charger(partie_, lu.enregistrements.front(), erreur)) {
        remplacee_ = remplacee;
        std::fprintf(stderr, "brandovel: %s: %s\n", qPrintable(nom), erreur.c_str());
        AfficherMessage("Partie illisible!");
        return; // the game goes on unchanged
    }
    for (int32_t cote = CoteGauche; cote <= CoteDroit; ++cote)
        JoueurClick(cote, partie_.Joueur(cote));
    AllerAuCoup(historique_.Joues());
}

void TBrandovel::EnregistrerPartieClick() {
    if (occupe_) return;
    Agir();
    const Enregistrement e = historique_.Feuille(
        partie_, QDateTime::currentDateTimeUtc().toString("yyyy-MM-dd").toStdString());
    // A game that starts with the ball in a goal (the tournament's last) has no position to
    // start from.
    if (!EstIntersection(CaseBalle(e.depart))) {
        AfficherMessage("Partie terminee: balle dans un but, partie non enregistree!");
        return;
    }
    c_.SaveDialog1->setNameFilters(QString(FiltresParties).split(";;"));
    c_.SaveDialog1->selectFile("partie.partie");
    const QString nom = ExecuterDialogue(*c_.SaveDialog1);
    if (nom.isEmpty()) return; // cancelled
    if (!EcrireFichierTexte(QFile::encodeName(nom).constData(), TexteEnregistrement(e)))
        AfficherMessage("Impossible d'ecrire la partie!");
}

// Shows the game after its first k moves, and says which.
void TBrandovel::AllerAuCoup(std::size_t k) {
    if (occupe_) return;
    Agir();
    if (!historique_.Aller(partie_, k)) return;
    MontrerPartie(partie_, *this);
    AfficherTemps();
    ActualiserCoup();
    Etat(QString("Coup %1 sur %2").arg(k).arg(historique_.Coups().size()));
}

// ---- Coup and Aide ----

void TBrandovel::AnnulerCoupClick() {
    if (occupe_) return;
    Agir();
    if (historique_.Vide() && remplacee_) {
        ReprendrePartie();
        return;
    }
    std::vector<MarqueDessinee> marques = marques_;
    if (!historique_.Annuler(partie_)) return;
    marquesRefaire_.push_back(std::move(marques));
    MontrerPartie(partie_, *this);
    AfficherTemps();
    ActualiserCoup();
}

void TBrandovel::RefaireCoupClick() {
    if (occupe_) return;
    Agir();
    if (!historique_.Refaire(partie_)) return;
    if (marquesRefaire_.empty()) {
        MontrerPartie(partie_, *this);
    } else {
        // The board as it was before the take-back, its marks included.
        const std::vector<MarqueDessinee> marques = std::move(marquesRefaire_.back());
        marquesRefaire_.pop_back();
        DessinerDamier();
        for (const MarqueDessinee& m : marques)
            MarquerCase(m.c, m.type, m.mode);
        AfficherPlateau();
    }
    AfficherTemps();
    ActualiserCoup();
}

void TBrandovel::ConseilClick() {
    if (occupe_) return;
    Agir();
    if (!partie_.enCours) {
        Etat("Pas de conseil : la partie est terminee");
        return;
    }
    auto montrer = [this](const Conseiller& conseiller) {
        const Conseil& c = conseiller.Resultat();
        etatFinal_ = TexteConseil(conseiller.Cote(), c);
        if (c.sorte == SorteConseil::Saut && c.chemin.size() >= 2) {
            // What to click first, then the path: the ball unless it is selected already.
            cheminConseil_ = c.chemin;
            prochainConseil_ = partie_.modeSaut ? 1 : 0;
            texteConseil_ = etatFinal_;
            MontrerChaineConseil();
        } else if (c.marque != AUCUNE_CASE) {
            vue_->MarquerConseil(c.marque);
        }
    };
    Lancer(std::make_unique<ConseilFenetre>(partie_, std::move(montrer)),
           QString("Conseil : %1 reflechit...").arg(NomJoueur(JOUEUR_CONSEIL)));
}

void TBrandovel::ReglesClick() {
    if (!dialogueRegles_) {
        auto* texte = new QTextBrowser;
        texte->setObjectName("TexteRegles");
        QFile fichier(":/docs/regles.md");
        if (fichier.open(QIODevice::ReadOnly))
            texte->setMarkdown(QString::fromUtf8(fichier.readAll()));
        dialogueRegles_ =
            Dialogue(this, "DialogueRegles", "Regles du jeu", texte, QDialogButtonBox::Close);
        dialogueRegles_->resize(560, 520);
    }
    Montrer(dialogueRegles_);
}

void TBrandovel::AProposClick() {
    if (!dialogueAPropos_) {
        auto* texte = new QLabel(
            QString("<b>Brandovel %1</b><br>%2<br><br>Licence : GPL-3.0-or-later<br>%3")
                .arg(BRANDOVEL_VERSION,
                     "Jeu de strategie a deux : menez la balle a travers le goban en sautant "
                     "par-dessus des lignes de pions.",
                     BRANDOVEL_DATE_VERSION));
        texte->setObjectName("TexteAPropos");
        texte->setWordWrap(true);
        dialogueAPropos_ =
            Dialogue(this, "DialogueAPropos", "A propos de Brandovel", texte, QDialogButtonBox::Ok);
    }
    Montrer(dialogueAPropos_);
}
