/*
 * Builds a dialog holding one line of text and a chart, both filled from the rating record passed
 * in. The 95 % interval is taken as r ± 1.96 rd throughout, and three series follow it game by
 * game: upper bound, lower bound and the rating itself. All values are copied into the widgets, so
 * the record need not outlive the dialog. MontrerClassement adds the modal run and the deletion to
 * what DialogueClassement makes.
 */
#include "DialogueClassement.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLegend>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

#include <algorithm>
#include <cmath>

QDialog* DialogueClassement(QWidget* parent, const classement::Classement& c) {
    auto* d = new QDialog(parent);
    d->setObjectName("DialogueClassement");
    d->setWindowTitle("Mon classement");
    auto* disposition = new QVBoxLayout(d);
    // Half the interval's width: with r = 120 and rd = 50 it is 98, and the text reads 120 (de 22
    // à 218).
    const double demi = 1.96 * c.cote.rd;
    auto* texte =
        new QLabel(QString("Classement : %1 (de %2 à %3 à 95 %), %4 partie(s) comptée(s).\n"
                           "Échelle : la moyenne des sept joueurs de l'ordinateur vaut 0.")
                       .arg(std::lround(c.cote.r))
                       .arg(std::lround(c.cote.r - demi))
                       .arg(std::lround(c.cote.r + demi))
                       .arg(c.parties.size()),
                   d);
    texte->setObjectName("TexteClassement");
    disposition->addWidget(texte);

    auto* cote = new QLineSeries;
    cote->setName("classement");
    auto* haut = new QLineSeries;
    haut->setName("intervalle à 95 %");
    auto* bas = new QLineSeries;
    // Point 0 is the rating before any game, so the plot has something to show even with an empty
    // list; game i of the vector goes to x = i + 1.
    const classement::Cote depart = classement::COTE_INITIALE;
    double min = depart.r - 1.96 * depart.rd, max = depart.r + 1.96 * depart.rd;
    cote->append(0, depart.r);
    haut->append(0, max);
    bas->append(0, min);
    for (std::size_t i = 0; i < c.parties.size(); ++i) {
        const classement::Cote& a = c.parties[i].apres;
        const double x = static_cast<double>(i + 1);
        cote->append(x, a.r);
        haut->append(x, a.r + 1.96 * a.rd);
        bas->append(x, a.r - 1.96 * a.rd);
        min = std::min(min, a.r - 1.96 * a.rd);
        max = std::max(max, a.r + 1.96 * a.rd);
    }
    auto* graphe = new QChart;
    graphe->addSeries(haut);
    graphe->addSeries(bas);
    graphe->addSeries(cote);
    // Set after addSeries, because the chart's theme gives a series its colour when it is added.
    bas->setColor(haut->color());
    auto* axeX = new QValueAxis;
    axeX->setTitleText("parties");
    axeX->setLabelFormat("%d");
    // At least 1 wide, so that the axis is not empty when no game was counted.
    axeX->setRange(0, std::max<double>(1, static_cast<double>(c.parties.size())));
    auto* axeY = new QValueAxis;
    axeY->setTitleText("Elo");
    // Rounded outwards to whole hundreds: bounds of -237 and 412 give an axis from -300 to 500.
    axeY->setRange(std::floor(min / 100) * 100, std::ceil(max / 100) * 100);
    graphe->addAxis(axeX, Qt::AlignBottom);
    graphe->addAxis(axeY, Qt::AlignLeft);
    // attachAxis works only once the series and the axis both belong to the chart.
    for (QLineSeries* s : {haut, bas, cote}) {
        s->attachAxis(axeX);
        s->attachAxis(axeY);
    }
    // Both bounds share one colour and one legend entry, the one named on the upper bound.
    graphe->legend()->markers(bas).front()->setVisible(false);
    auto* vue = new QChartView(graphe, d);
    vue->setObjectName("GrapheClassement");
    vue->setMinimumSize(520, 320);
    disposition->addWidget(vue);
    auto* boutons = new QDialogButtonBox(QDialogButtonBox::Close, d);
    QObject::connect(boutons, &QDialogButtonBox::rejected, d, &QDialog::reject);
    disposition->addWidget(boutons);
    return d;
}

void MontrerClassement(QWidget* parent, const classement::Classement& c) {
    QDialog* d = DialogueClassement(parent, c);
    // exec deletes the dialog as it ends, so d must not be used after it.
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->exec();
}
