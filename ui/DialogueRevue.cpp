/*
 * Runs the review of a game on a second thread and shows its result as a graph and a list. Lancer
 * starts the thread, which leaves its progress in an atomic and its result in pret_ under the
 * mutex; Regarder, called by a timer on the window's thread, takes the result over into resultat_
 * and calls Montrer. Widgets are touched on the window's thread alone. Arreter is the common way
 * out for cancelling, closing, restarting and destruction: it raises the stop flag and waits for
 * the thread. Clicks on the graph or the list go back to the window through the hooks, each of
 * which may be unset.
 */
#include "DialogueRevue.h"

#include <QChart>
#include <QChartView>
#include <QCloseEvent>
#include <QDockWidget>
#include <QHBoxLayout>
#include <QLineSeries>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QScatterSeries>
#include <QTimer>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

#include "Echelle.h"
#include "Partie.h"

namespace {

// The class in the window's words, and its colour in the list.
struct AspectClasse {
    const char* mot;
    QColor couleur;
};
// Indexed by the value of ClasseCoup, so the order must follow that enumeration; the constructor
// also takes the markers' colours from entries 2 (erreur) and 3 (gaffe).
const AspectClasse Aspects[NOMBRE_CLASSES] = {
    {"meilleur", QColor(0x20, 0x80, 0x20)},   {"imprecision", QColor(0x90, 0x90, 0x20)},
    {"erreur", QColor(0xE0, 0x80, 0x10)},     {"gaffe", QColor(0xD0, 0x10, 0x10)},
    {"gain perdu", QColor(0xA0, 0x00, 0xA0)}, {"gain manque", QColor(0x60, 0x40, 0xC0)},
};

// The cell to ring for a move: the one placed on if there is one, else the last cell of the path.
// A move with neither gives AUCUNE_CASE.
int32_t CaseDuCoup(const CoupNote& c) {
    if (c.pose >= 0) return c.pose;
    return c.chemin.empty() ? AUCUNE_CASE : c.chemin.back();
}

QString Coup(const std::optional<CoupNote>& c) {
    if (!c) return QStringLiteral("-");
    return EstPasse(*c) ? QStringLiteral("pass") : QString::fromStdString(TexteCoup(*c));
}

// The left side's chance after move c.
double ChanceGauche(const CoupRevu& c) {
    // chanceApres is seen from the side that moved: 0.3 after a move by the right is 0.7 for the
    // left.
    return c.cote == CoteGauche ? c.chanceApres : 1.0 - c.chanceApres;
}

} // namespace

DialogueRevue::DialogueRevue(QWidget* parent) : QDialog(parent) {
    setObjectName("DialogueRevue");
    setWindowTitle(QStringLiteral("Revoir la partie"));
    auto* boite = new QVBoxLayout(this);
    auto* haut = new QHBoxLayout;
    progres_ = new QProgressBar(this);
    progres_->setObjectName("ProgresRevue");
    annuler_ = new QPushButton(QStringLiteral("Annuler"), this);
    annuler_->setObjectName("AnnulerRevue");
    haut->addWidget(progres_);
    haut->addWidget(annuler_);
    boite->addLayout(haut);

    courbe_ = new QLineSeries;
    courbe_->setName(QStringLiteral("Chance de Gauche"));
    courbe_->setPointsVisible(true);
    erreurs_ = new QScatterSeries;
    erreurs_->setName(QStringLiteral("Erreurs"));
    erreurs_->setColor(Aspects[2].couleur);
    erreurs_->setMarkerSize(9);
    gaffes_ = new QScatterSeries;
    gaffes_->setName(QStringLiteral("Gaffes"));
    gaffes_->setColor(Aspects[3].couleur);
    gaffes_->setMarkerSize(11);
    auto* graphe = new QChart;
    graphe->addSeries(courbe_);
    graphe->addSeries(erreurs_);
    graphe->addSeries(gaffes_);
    auto* x = new QValueAxis;
    x->setTitleText(QStringLiteral("Coup"));
    x->setLabelFormat("%d");
    auto* y = new QValueAxis;
    y->setTitleText(QStringLiteral("Gauche gagne (%)"));
    y->setRange(0, 100);
    y->setLabelFormat("%d");
    graphe->addAxis(x, Qt::AlignBottom);
    graphe->addAxis(y, Qt::AlignLeft);
    // The casts give the braced list one element type, which the loop needs.
    for (QAbstractSeries* s :
         {static_cast<QAbstractSeries*>(courbe_), static_cast<QAbstractSeries*>(erreurs_),
          static_cast<QAbstractSeries*>(gaffes_)}) {
        s->attachAxis(x);
        s->attachAxis(y);
    }
    vue_ = new QChartView(graphe, this);
    vue_->setObjectName("GrapheRevue");
    vue_->setRenderHint(QPainter::Antialiasing);
    vue_->setMinimumSize(520, 260);
    boite->addWidget(vue_, 2);

    liste_ = new QListWidget(this);
    liste_->setObjectName("ListeRevue");
    boite->addWidget(liste_, 1);
    rejouer_ = new QPushButton(QStringLiteral("Rejouer d'ici"), this);
    rejouer_->setObjectName("RejouerRevue");
    rejouer_->setEnabled(false);
    boite->addWidget(rejouer_);

    // The text is set after Arreter has joined the thread and stopped the timer, so no later tick
    // can change the bar.
    connect(annuler_, &QPushButton::clicked, this, [this] {
        Arreter();
        progres_->setFormat(QStringLiteral("Revue annulee"));
    });
    // A marker lies on top of its point of the curve and takes the click there, so the three
    // series share one handler.
    auto clic = [this](const QPointF& p) { CliquerGraphe(p.x()); };
    connect(courbe_, &QLineSeries::clicked, this, clic);
    connect(erreurs_, &QScatterSeries::clicked, this, clic);
    connect(gaffes_, &QScatterSeries::clicked, this, clic);
    connect(liste_, &QListWidget::currentRowChanged, this, [this](int rang) { Choisir(rang); });
    // The row number is also the number of moves played before that row's move, which is what
    // Rejouer expects.
    connect(rejouer_, &QPushButton::clicked, this, [this] {
        const int rang = liste_->currentRow();
        if (rang < 0 || !Rejouer) return;
        Rejouer(static_cast<std::size_t>(rang));
    });
    // Only made here; it ticks from Lancer until the result is taken or the review is stopped.
    regard_ = new QTimer(this);
    connect(regard_, &QTimer::timeout, this, [this] { Regarder(); });
    resize(640, 620);
}

// A std::thread destroyed while still joinable ends the program, so the thread is joined before
// the members go.
DialogueRevue::~DialogueRevue() {
    Arreter();
}

// Can be called with no review running: there is then nothing to join. The window's thread waits
// here until RevoirPartie returns, so the flag must be raised before the join. A finished review
// in resultat_ is kept.
void DialogueRevue::Arreter() {
    arret_.store(true);
    if (fil_.joinable()) fil_.join();
    regard_->stop();
    // No lock is needed: the only other user of pret_ has been joined.
    pret_.reset(); // what a stopped review did is dropped
    annuler_->setEnabled(false);
}

void DialogueRevue::closeEvent(QCloseEvent* e) {
    Arreter();
    QDialog::closeEvent(e);
}

void DialogueRevue::Lancer(const Enregistrement& e, const ReglagesRevue& reglages) {
    // Joins the former thread first: assigning to a joinable std::thread would end the program.
    Arreter();
    // Dropped before the list is cleared, so that a row change sent by the clearing finds no
    // result in Choisir and does nothing but disable the button.
    resultat_.reset();
    courbe_->clear();
    erreurs_->clear();
    gaffes_->clear();
    liste_->clear();
    rejouer_->setEnabled(false);
    // One more position than moves, as the start counts too: 40 moves make 41 positions.
    const int total = static_cast<int>(e.liste.size()) + 1;
    progres_->setRange(0, total);
    progres_->setValue(0);
    progres_->setFormat(QStringLiteral("Position %v sur %m"));
    annuler_->setEnabled(true);
    // Reset before the thread exists: Arreter has just left arret_ true, and a new review seeing
    // it would be told to stop at once.
    arret_.store(false);
    fini_.store(false);
    fait_.store(0);
    if (!isVisible() && parentWidget() != nullptr) { // beside the window and its panes
        QWidget* fenetre = parentWidget();
        int droite = fenetre->frameGeometry().right();
        // The rightmost edge among the window and its visible panes: a window ending at 1000 with
        // a pane ending at 1300 puts the dialog at 1308.
        for (const QDockWidget* d : fenetre->findChildren<QDockWidget*>())
            if (d->isVisible()) droite = std::max(droite, d->mapToGlobal(d->rect().topRight()).x());
        move(droite + 8, fenetre->frameGeometry().top());
    }
    show();
    raise();
    // The thread leaves its progress and its result where the dialog's timer looks.
    fil_ = std::thread([this, e, reglages] {
        auto r = std::make_unique<::Revue>(RevoirPartie(
            e, reglages, &arret_, [this](int32_t fait, int32_t) { fait_.store(fait); }));
        // The lock covers only the handing over, not the long search. fini_ is raised after pret_
        // is filled, so EnCours turns false only when a result is there to take.
        std::lock_guard<std::mutex> garde(verrou_);
        pret_ = std::move(r);
        fini_.store(true);
    });
    regard_->start(20);
}

// Each tick updates the bar, then tries to take the result. A null pret_ means the thread is still
// at work, and the timer goes on.
void DialogueRevue::Regarder() {
    progres_->setValue(fait_.load());
    std::unique_ptr<::Revue> r;
    {
        std::lock_guard<std::mutex> garde(verrou_);
        r = std::move(pret_);
    }
    if (!r) return;
    regard_->stop();
    // Short wait: the thread has already delivered its result and has nothing left to do but end.
    if (fil_.joinable()) fil_.join();
    annuler_->setEnabled(false);
    if (r->interrompue) return;
    progres_->setFormat(QStringLiteral("Revue terminee"));
    resultat_ = std::move(r);
    Montrer();
}

// Fills the emptied graph and list from resultat_, which must not be null. The rows of moves come
// first and in order, because Choisir uses the row number as an index into coups.
void DialogueRevue::Montrer() {
    const ::Revue& r = *resultat_;
    auto* x = static_cast<QValueAxis*>(vue_->chart()->axes(Qt::Horizontal).front());
    const double n = std::max<double>(1, static_cast<double>(r.coups.size()));
    x->setRange(0, n);
    // Whole moves on the axis, some ten marks whatever the game's length.
    x->setTickType(QValueAxis::TicksDynamic);
    x->setTickAnchor(0);
    // For 87 moves the step is ceil(8.7) = 9; for 6 moves it is held at 1, so no mark falls
    // between two moves.
    x->setTickInterval(std::max(1.0, std::ceil(n / 10)));
    if (!r.positions.empty()) {
        const AvisPosition& a = r.positions.front();
        const bool decide = a.verdict != Verdict::Inconnu;
        // A decided position counts as a full win or loss, whatever valeur holds; the value is
        // used only while the verdict is unknown.
        const int32_t v = decide ? (a.verdict == Verdict::Gain ? VICTOIRE : -VICTOIRE) : a.valeur;
        courbe_->append(0, 100.0 * ChanceDeGain(v)); // the start, the left to move
    }
    for (const CoupRevu& c : r.coups) {
        const QPointF p(c.numero, 100.0 * ChanceGauche(c));
        courbe_->append(p);
        if (c.classe == ClasseCoup::Erreur) erreurs_->append(p);
        // A lost win is marked like a blunder on the graph, though the list gives it its own word
        // and colour. Imprecisions and missed wins get no marker.
        if (c.classe == ClasseCoup::Gaffe || c.classe == ClasseCoup::GainPerdu) gaffes_->append(p);
        const AspectClasse& aspect = Aspects[static_cast<int32_t>(c.classe)];
        QString texte = QString("%1. %2 %3 : %4 (%5 -> %6)")
                            .arg(c.numero)
                            .arg(c.cote == CoteGauche ? "Gauche" : "Droit")
                            .arg(Coup(c.joue))
                            .arg(QString::fromLatin1(aspect.mot))
                            .arg(QString::fromStdString(TexteValeur(c.avant, c.pliesAvant)))
                            .arg(QString::fromStdString(TexteValeur(c.apres, c.pliesApres)));
        // The better move is named only when the move played was not the best.
        if (c.classe != ClasseCoup::Meilleur)
            texte += QString(", mieux : %1").arg(Coup(c.meilleur));
        if (c.coupCle)
            texte += QString(EstRiposte(c) ? ", riposte : %1" : ", gain : %1").arg(Coup(c.coupCle));
        auto* item = new QListWidgetItem(texte, liste_);
        item->setForeground(aspect.couleur);
    }
    // The two totals come after the moves: with 40 moves they are rows 40 and 41, which Choisir
    // refuses as out of range.
    for (int32_t cote : {CoteGauche, CoteDroit}) {
        const BilanCote& b = r.bilans[cote - 1];
        new QListWidgetItem(QString("%1 : precision %2 %, %3 gaffes, %4 erreurs, %5 imprecisions")
                                .arg(cote == CoteGauche ? "Gauche" : "Droit")
                                .arg(b.precision, 0, 'f', 1)
                                .arg(b.classes[static_cast<std::size_t>(ClasseCoup::Gaffe)])
                                .arg(b.classes[static_cast<std::size_t>(ClasseCoup::Erreur)])
                                .arg(b.classes[static_cast<std::size_t>(ClasseCoup::Imprecision)]),
                            liste_);
    }
}

void DialogueRevue::CliquerGraphe(double x) {
    if (!resultat_) return;
    // Rounds to the nearest move: a click at 12.4 shows the board after 12 moves. 0 is the start,
    // and the number of moves itself is allowed, being the final position.
    const long k = std::lround(x);
    if (k < 0 || k > static_cast<long>(resultat_->coups.size())) return;
    if (Aller) Aller(static_cast<std::size_t>(k));
}

// A move of the list: the board before it, Maitre's better move as a ring.
void DialogueRevue::Choisir(int rang) {
    // Also reached with -1 when the list has no current row, and with the rows of totals.
    if (!resultat_ || rang < 0 || rang >= static_cast<int>(resultat_->coups.size())) {
        rejouer_->setEnabled(false);
        return;
    }
    rejouer_->setEnabled(true);
    const CoupRevu& c = resultat_->coups[static_cast<std::size_t>(rang)];
    // Row 0 is the first move, so stepping to rang moves shows the board just before it. The board
    // is stepped first, so that the ring is asked for on the position it belongs to.
    if (Aller) Aller(static_cast<std::size_t>(rang));
    if (Anneau && c.meilleur) Anneau(CaseDuCoup(*c.meilleur));
}
