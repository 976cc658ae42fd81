/*
 * Shows a running engine analysis of the position on the board in a dock pane, and links a review
 * dialog to the window. A 20 ms timer polls the game through Suivre, which posts each new position
 * to a worker thread. The worker leaves its latest report in a one-place box, and a later tick
 * takes it out and displays it, so widgets are touched by the window's thread alone. A generation
 * number travels with each request and its reports, and a report is displayed only if it matches
 * the latest request. On closing, the timer stops before the analysis does, so no tick can start
 * another one.
 */
#include "AnalyseFenetre.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDockWidget>
#include <QEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QProgressBar>
#include <QSettings>
#include <QTimer>
#include <QVBoxLayout>

#include <chrono>
#include <utility>

#include "Chercher.h"
#include "CoupsNotes.h"
#include "DialogueRevue.h"
#include "Echelle.h"
#include "Joueurs.h"
#include "Maitre.h"
#include "Pixels.h"
#include "Solveur.h"
#include "TBrandovel.h"

namespace {

// One cell for a move's mark: the new man, or the ball's last landing (a goal included).
int32_t CaseDuCoup(const CoupNote& c) {
    if (c.pose >= 0) return c.pose;
    // A move with no cell still gets an entry, which keeps the later marks numbered as in the
    // line.
    return c.chemin.empty() ? AUCUNE_CASE : c.chemin.back();
}

} // namespace

// ---- the pane's thread ----

FilAnalyse::FilAnalyse(MoteurAnalyse moteur, uint64_t depuis)
    : moteur_(std::move(moteur)), generation_(depuis), fil_([this] { Boucle(); }) {}

// fin_ is set under the lock so that Boucle cannot miss it between testing its condition and going
// to sleep. The join then lasts until the engine notices arret_ and returns.
FilAnalyse::~FilAnalyse() {
    {
        std::lock_guard<std::mutex> garde(verrou_);
        fin_ = true;
        demande_.reset();
        arret_.store(true);
    }
    reveil_.notify_one();
    fil_.join();
}

// Taking the report empties the box, so a second call returns nothing until the engine reports
// again.
std::optional<std::pair<uint64_t, LectureAnalyse>> FilAnalyse::Prendre() {
    std::lock_guard<std::mutex> garde(verrou_);
    return std::exchange(rapport_, std::nullopt);
}

// Replaces any request not yet picked up: after two quick calls the worker may run the second
// alone. Request and stop flag change under one lock, the same one under which Boucle takes the
// request and lowers the flag, so neither can be lost.
uint64_t FilAnalyse::Analyser(const Damier& d, int32_t cote, RegleChaines regle) {
    uint64_t g;
    {
        std::lock_guard<std::mutex> garde(verrou_);
        g = ++generation_;
        demande_ = Demande{d, cote, regle, g};
        arret_.store(true); // the one under way ends at once
    }
    reveil_.notify_one();
    return g;
}

// No wake-up is needed: an idle worker has nothing to do, and a busy one reads arret_. The flag
// stays raised until Boucle takes another request.
void FilAnalyse::Arreter() {
    std::lock_guard<std::mutex> garde(verrou_);
    ++generation_;
    demande_.reset();
    arret_.store(true);
}

// Runs on fil_, which is declared last in the class so that the members used here exist before the
// thread starts.
void FilAnalyse::Boucle() {
    for (;;) {
        Demande d;
        {
            std::unique_lock<std::mutex> garde(verrou_);
            // The condition also covers a request posted before the wait began, and wake-ups
            // without cause.
            reveil_.wait(garde, [this] { return fin_ || demande_.has_value(); });
            if (fin_) return;
            d = *demande_;
            demande_.reset();
            // Lowered while the lock is still held: a stop raised earlier was meant for the
            // previous analysis, one raised later stops this one.
            arret_.store(false);
        }
        // The engine runs without the lock, otherwise Analyser and Arreter could not interrupt it
        // and its own reports would deadlock. Each report carries the generation of its request,
        // not the current one, so a late report can be recognised. An unread report is
        // overwritten.
        moteur_(d.d, d.cote, d.regle, arret_, [&](const LectureAnalyse& l) {
            std::lock_guard<std::mutex> garde(verrou_);
            rapport_.emplace(d.generation, l);
        });
    }
}

// ---- the marks of the line on the board ----

// Numbered marks over the board picture, never in its bitmap: the window's drawing stays as
// it is, and clicks go through.
class MarquesPlateau : public QWidget {
  public:
    // The overlay takes the board's size once, here, and does not follow a later resize.
    explicit MarquesPlateau(QWidget* plateau) : QWidget(plateau) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setObjectName("MarquesLigne");
        setGeometry(plateau->rect());
    }
    void Montrer(const std::vector<CoupNote>& ligne) {
        cases_.clear();
        for (const CoupNote& c : ligne)
            cases_.push_back(CaseDuCoup(c));
        setVisible(!cases_.empty());
        raise();
        update();
    }
    const std::vector<int32_t>& Cases() const { return cases_; }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QFont police = font();
        police.setPixelSize(11);
        police.setBold(true);
        p.setFont(police);
        for (std::size_t i = 0; i < cases_.size(); ++i) {
            const int32_t c = cases_[i];
            if (c < 0 || c >= NombreCases) continue; // a goal: beside the board
            // Columns and lines count from 1: column 1 is centred at 15 pixels, column 3 at 15 + 2
            // * PAS_PIXELS.
            const QPointF centre(15 + PAS_PIXELS * (Colonne[c] - 1),
                                 15 + PAS_PIXELS * (Ligne[c] - 1));
            const bool premier = i == 0;
            p.setPen(QPen(QColor(premier ? 0x10 : 0x60, 0x60, 0xE0), 1.5));
            p.setBrush(QColor(255, 255, 255, 200));
            p.drawEllipse(centre, 8, 8);
            // The number is the move's place in the line, even when a goal before it was skipped:
            // cell, goal, cell shows 1 and 3.
            p.drawText(QRectF(centre.x() - 8, centre.y() - 8, 16, 16), Qt::AlignCenter,
                       QString::number(i + 1));
        }
    }

  private:
    std::vector<int32_t> cases_;
};

// ---- the menu and the pane ----

namespace {

const char* const CLE_PANNEAU = "analyse/panneau";
const char* const CLE_MARQUES = "analyse/marques";

// The window's own settings file (the desktop's configuration directory).
QSettings Reglages() {
    // The constructor opens its settings with the same two names; they must stay equal, or choices
    // saved here would not be read back at the next start.
    return QSettings(QStringLiteral("Brandovel"), QStringLiteral("Brandovel"));
}

// Any value other than CoteGauche reads as "Droit", so callers must rule out 0 (no winner) first.
QString Cote(int32_t cote) {
    return cote == CoteGauche ? QStringLiteral("Gauche") : QStringLiteral("Droit");
}

} // namespace

// The dock's close button is the user's choice, as the menu's entry is.
class PanneauDock : public QDockWidget {
  public:
    explicit PanneauDock(QWidget* parent) : QDockWidget(QStringLiteral("Analyse"), parent) {}
    std::function<void()> SurFermeture;

  protected:
    void closeEvent(QCloseEvent* e) override {
        QDockWidget::closeEvent(e);
        if (SurFermeture) SurFermeture();
    }
};

namespace {

// Closes of the window reach the analysis before the window's own handler.
class GuetteFermeture : public QObject {
  public:
    GuetteFermeture(QObject* fenetre, QObject* parent, std::function<void()> fermer)
        : QObject(parent), fenetre_(fenetre), fermer_(std::move(fermer)) {}

  protected:
    // Returning false lets the event go on to the window, which still handles its own close.
    bool eventFilter(QObject* objet, QEvent* e) override {
        if (e->type() == QEvent::Close && objet == fenetre_) fermer_();
        return false;
    }

  private:
    QObject* fenetre_;
    std::function<void()> fermer_;
};

} // namespace

AnalyseFenetre::AnalyseFenetre(TBrandovel& fenetre, MoteurAnalyse moteur)
    : f_(fenetre), moteur_(std::move(moteur)) {
    QSettings reglages(QStringLiteral("Brandovel"), QStringLiteral("Brandovel"));
    // After the game's own menus and Maitre's, before Aide, which stays last as help does.
    auto* menu = new QMenu(QStringLiteral("Analyse"), f_.menuBar());
    menu->setObjectName("Analyse1");
    const auto* aide = f_.menuBar()->findChild<QMenu*>("Aide1");
    // Without a help menu the null action makes Qt append the menu at the end.
    f_.menuBar()->insertMenu(aide ? aide->menuAction() : nullptr, menu);

    panneau_ = new PanneauDock(&f_);
    panneau_->setObjectName("PanneauAnalyse");
    auto* contenu = new QWidget(panneau_);
    auto* boite = new QVBoxLayout(contenu);
    valeur_ = new QLabel(contenu);
    valeur_->setObjectName("ValeurAnalyse");
    barre_ = new QProgressBar(contenu);
    barre_->setObjectName("BarreAnalyse");
    barre_->setRange(0, 100);
    barre_->setTextVisible(false);
    mesure_ = new QLabel(contenu);
    mesure_->setObjectName("MesureAnalyse");
    verdict_ = new QLabel(contenu);
    verdict_->setObjectName("VerdictAnalyse");
    ligne_ = new QLabel(contenu);
    ligne_->setObjectName("LigneAnalyse");
    ligne_->setWordWrap(true);
    marquer_ = new QCheckBox(QStringLiteral("Marques de la ligne"), contenu);
    marquer_->setObjectName("MarquesAnalyse");
    // Set before the toggled signal is connected below, so loading the choice does not write it
    // back.
    marquer_->setChecked(reglages.value(CLE_MARQUES, true).toBool());
    for (QWidget* w :
         std::initializer_list<QWidget*>{valeur_, barre_, mesure_, verdict_, ligne_, marquer_})
        boite->addWidget(w);
    boite->addStretch();
    contenu->setMinimumWidth(220);
    panneau_->setWidget(contenu);
    f_.addDockWidget(Qt::RightDockWidgetArea, panneau_);

    montrer_ = new QAction(QStringLiteral("Panneau d'analyse"), panneau_);
    montrer_->setObjectName("PanneauAnalyse1");
    montrer_->setCheckable(true);
    menu->addAction(montrer_);
    QAction* revoir = menu->addAction(QStringLiteral("Revoir la partie"));
    revoir->setObjectName("RevoirPartie1");
    revoir->setShortcut(QKeySequence(QStringLiteral("Ctrl+R")));
    QObject::connect(revoir, &QAction::triggered, panneau_, [this] { RevoirLaPartie(); });

    marques_ = new MarquesPlateau(f_.c_.ImageGoban);
    marques_->hide();
    // Unticking hides the marks at once; ticking shows them with the next report.
    QObject::connect(marquer_, &QCheckBox::toggled, panneau_, [this](bool oui) {
        Reglages().setValue(CLE_MARQUES, oui);
        if (!oui) marques_->hide();
    });
    // Off by default; as the user left it otherwise.
    const bool ouvert = reglages.value(CLE_PANNEAU, false).toBool();
    panneau_->setVisible(ouvert);
    montrer_->setChecked(ouvert);
    // Shared by the menu entry and the dock's close button, so the tick, the pane and the saved
    // setting agree. setChecked does not emit triggered, so this does not call itself again.
    auto montrer = [this](bool oui) {
        montrer_->setChecked(oui);
        panneau_->setVisible(oui);
        f_.adjustSize(); // the window's size is fixed: it makes room for the pane, or gives it back
        Reglages().setValue(CLE_PANNEAU, oui);
    };
    QObject::connect(montrer_, &QAction::triggered, panneau_, montrer);
    panneau_->SurFermeture = [montrer] { montrer(false); };

    revue_ = new DialogueRevue(&f_);
    revue_->Aller = [this](std::size_t k) { AllerAuCoup(k); };
    revue_->Rejouer = [this](std::size_t k) { RejouerDIci(k); };
    revue_->Anneau = [this](int32_t c) {
        if (c != AUCUNE_CASE) f_.vue_->MarquerConseil(c);
    };

    // Starts the first worker, before the timer that will give it work.
    RemplacerMoteur(moteur_);
    regard_ = new QTimer(panneau_);
    QObject::connect(regard_, &QTimer::timeout, panneau_, [this] { Suivre(); });
    regard_->start(20);
    f_.installEventFilter(new GuetteFermeture(&f_, panneau_, [this] { Fermer(); }));
}

// Defined here because the header only declares PanneauDock, and the conversion to its base needs
// the full class.
QDockWidget* AnalyseFenetre::Panneau() const {
    return panneau_;
}

// regard_ belongs to the pane, not to this object, so this must run while the pane still exists.
// The worker is joined afterwards, when fil_ is destroyed.
AnalyseFenetre::~AnalyseFenetre() {
    Fermer();
}

void AnalyseFenetre::RemplacerMoteur(MoteurAnalyse moteur) {
    fil_.reset(); // joins the old thread, stopped at once
    moteur_ = std::move(moteur);
    // Forgetting the position makes the next Suivre analyse it again with the new engine.
    vu_.reset();
    // If the last request was generation 2, the new thread starts from 3 and its first request is
    // 4.
    fil_ = std::make_unique<FilAnalyse>(moteur_, generation_ + 1);
}

// May run twice, on the window's close and from the destructor. It does not wait for the worker.
void AnalyseFenetre::Fermer() {
    if (regard_) regard_->stop();
    if (fil_) fil_->Arreter();
    if (revue_) revue_->Arreter();
}

void AnalyseFenetre::Suivre() {
    if (!fil_) return;
    // Reports come before the look at the board: if the position has changed meanwhile, Effacer
    // replaces this text within the same call.
    if (auto rapport = fil_->Prendre()) Montrer(rapport->first, rapport->second);
    // isHidden tells whether the pane itself was hidden, not whether it is on screen. Forgetting
    // vu_ makes a reopened pane analyse the same position afresh.
    if (panneau_->isHidden()) {
        if (vu_) {
            fil_->Arreter();
            vu_.reset();
            marques_->hide();
        }
        return;
    }
    // A computer player or the hint is thinking: their cores are theirs.
    if (f_.occupe_) {
        // enPause_ limits the stop and the message to the first tick of a pause. As vu_ is
        // cleared, analysis resumes afterwards even if the position is unchanged.
        if (!enPause_) {
            fil_->Arreter();
            vu_.reset();
            marques_->hide();
            enPause_ = true;
            Effacer(QStringLiteral("En pause : l'ordinateur reflechit"));
        }
        return;
    }
    enPause_ = false;
    const Partie& p = f_.partie_;
    const int32_t cote = p.pendule.trait == CoteDroit ? CoteDroit : CoteGauche;
    // The side to move is compared too: the same men with the other side to play need a new
    // analysis.
    const std::pair<Damier, int32_t> maintenant{p.position, cote};
    if (vu_ && *vu_ == maintenant) return;
    vu_ = maintenant;
    marques_->hide();
    const int32_t gagnant = Gagnant(p.position);
    if (gagnant != 0 || !p.enCours) {
        fil_->Arreter();
        Effacer(gagnant != 0 ? Cote(gagnant) + QStringLiteral(" a gagne")
                             : QStringLiteral("Partie terminee"));
        return;
    }
    // Kept for Montrer, which reads the sign of a value from this side.
    coteVu_ = cote;
    const RegleChaines regle =
        p.Joueur(cote) == Humain ? RegleChaines::Humain : RegleChaines::Ordinateur;
    Effacer(QStringLiteral("Analyse..."));
    generation_ = fil_->Analyser(p.position, cote, regle);
}

void AnalyseFenetre::Effacer(const QString& etat) {
    valeur_->setText(etat);
    // Half of the 0 to 100 range: neither side is ahead.
    barre_->setValue(50);
    mesure_->clear();
    verdict_->clear();
    ligne_->clear();
}

void AnalyseFenetre::Montrer(uint64_t generation, const LectureAnalyse& l) {
    if (generation != generation_ || !vu_) return; // a position no longer on the board
    const bool decidee = l.valeur >= VICTOIRE || l.valeur <= -VICTOIRE;
    valeur_->setText(Cote(coteVu_) + " : " +
                     QString::fromStdString(TexteValeur(l.valeur, decidee ? l.plies : -1)));
    // The bar shows the chances of the side to move, not of a fixed side; a fraction of 0.567 is
    // cut to 56.
    barre_->setValue(static_cast<int>(100 * ChanceDeGain(l.valeur)));
    // A report with no elapsed time gives 0 instead of a division by zero.
    const double nps = l.secondes > 0 ? static_cast<double>(l.noeuds) / l.secondes : 0;
    mesure_->setText(l.profondeur > 0 ? QString("Profondeur %1, %2 noeuds/s")
                                            .arg(l.profondeur)
                                            .arg(static_cast<qlonglong>(nps))
                                      : QString());
    if (decidee && l.plies > 0 && l.profondeur == 0) {
        // A positive value means coteVu_ wins, a negative one the other side. The literals 2 and 1
        // must match CoteDroit and CoteGauche.
        const int32_t gagnant = l.valeur > 0 ? coteVu_ : (coteVu_ == CoteGauche ? 2 : 1);
        // Plies become the winner's moves, rounded up: 5 plies give 3 moves, and so do 6.
        verdict_->setText(
            QString("%1 gagne en %2 coups").arg(Cote(gagnant)).arg((l.plies + 1) / 2));
    } else {
        verdict_->clear();
    }
    // Numbered from 1 like the marks on the board, so text and marks can be matched.
    QString texte;
    for (std::size_t i = 0; i < l.ligne.size(); ++i)
        texte += QString("%1. %2  ").arg(i + 1).arg(QString::fromStdString(TexteCoup(l.ligne[i])));
    ligne_->setText(texte);
    if (marquer_->isChecked())
        marques_->Montrer(l.ligne);
    else
        marques_->hide();
}

// ---- the review ----

void AnalyseFenetre::RevoirLaPartie(const ReglagesRevue& reglages) {
    if (f_.occupe_) return;
    // The whole game, wherever the board stands in it.
    const Enregistrement e = f_.historique_.Feuille(f_.partie_, "2000-01-01", true);
    revue_->Lancer(e, reglages);
}

void AnalyseFenetre::AllerAuCoup(std::size_t k) {
    if (f_.occupe_) return;
    // The review covers the game as recorded: the moves after the one shown are still there.
    f_.AllerAuCoup(k);
}

// Gauche moves first, so an even k leaves Gauche to move: after 0 or 2 moves the user gets Gauche,
// after 3 Droit.
void AnalyseFenetre::RejouerDIci(std::size_t k) {
    if (f_.occupe_) return;
    f_.AllerAuCoup(k);
    // The side to move is the player's; Maitre answers it.
    const int32_t trait = k % 2 == 0 ? CoteGauche : CoteDroit;
    f_.JoueurClick(trait, Humain);
    f_.JoueurClick(trait == CoteGauche ? CoteDroit : CoteGauche, TypeMaitre);
}
