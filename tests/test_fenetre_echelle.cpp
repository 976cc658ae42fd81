// The board on dense screens (run by CTest at device pixel ratios 1.25, 1.5 and 2 through
// QT_SCALE_FACTOR, with the ratio expected in BRANDOVEL_ECHELLE, and at 1 in the ordinary run),
// the pictures of the repository as their generator draws them, and Qt's own dialogs in the
// user's language.
#include <QDialogButtonBox>
#include <QMenu>
#include <QTranslator>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "FenetreEssai.h"
#include "Traductions.h"

namespace fs = std::filesystem;

namespace {

constexpr QRgb TraitDuGoban = 0xFF2A1E12;

double EchelleAttendue(const TBrandovel& f) {
    const char* e = std::getenv("BRANDOVEL_ECHELLE");
    return e ? std::atof(e) : f.devicePixelRatioF();
}

// The runs of grid-line pixels along a row (or a column) of the board's bitmap: where each
// starts and how wide it is.
std::vector<std::pair<int, int>> Traits(const Bitmap& b, int ou, bool rangee) {
    std::vector<std::pair<int, int>> traits;
    for (int i = 0; i < b.Largeur(); ++i) {
        const bool trait = (rangee ? b.Pixel(i, ou) : b.Pixel(ou, i)) == TraitDuGoban;
        if (!trait) continue;
        if (!traits.empty() && traits.back().first + traits.back().second == i)
            ++traits.back().second;
        else
            traits.push_back({i, 1});
    }
    return traits;
}

bool Gris(QRgb c) {
    return qRed(c) == qGreen(c) && qGreen(c) == qBlue(c);
}

} // namespace

TEST(Echelle, TraitsEtPierresNets) {
    TBrandovel f;
    const AccesFenetre a(f);
    ImageControle& image = a.Controle<ImageControle>("ImageGoban");
    const double e = EchelleAttendue(f);
    ASSERT_DOUBLE_EQ(f.devicePixelRatioF(), e);
    const Bitmap& b = a.Vue().BitmapGoban;
    ASSERT_EQ(b.Largeur(), std::lround(480 * e)) << "one bitmap pixel to a screen pixel";

    // Between the first two rows and between the first two columns (no star point, no stone):
    // 19 lines, every one as wide as the others.
    const std::vector<std::pair<int, int>> colonnes = Traits(b, std::lround(27.5 * e), true);
    const std::vector<std::pair<int, int>> rangees = Traits(b, std::lround(27.5 * e), false);
    for (const auto* traits : {&colonnes, &rangees}) {
        ASSERT_EQ(traits->size(), 19u);
        for (const auto& [debut, largeur] : *traits)
            EXPECT_EQ(largeur, std::max(1L, std::lround(e))) << "line at " << debut;
        // 25 pixels of scale 1 apart, to within the rounding of one pixel.
        for (size_t k = 1; k < traits->size(); ++k)
            EXPECT_NEAR((*traits)[k].first - (*traits)[k - 1].first, 25 * e, 1.0);
    }

    // The ball on the centre crossing: its grey disc is round (the same under both mirrors and
    // the diagonal), as large as a disc of 10.5 pixels of scale 1, and nothing around it is
    // half wood, half stone.
    const double cx = colonnes[9].first + colonnes[9].second / 2.0;
    const double cy = rangees[9].first + rangees[9].second / 2.0;
    const int r = static_cast<int>(std::ceil(13 * e));
    int disque = 0;
    for (int dy = -r; dy < r; ++dy)
        for (int dx = -r; dx < r; ++dx) {
            auto gris = [&](int x, int y) {
                return Gris(
                    b.Pixel(static_cast<int>(cx - 0.5) + x, static_cast<int>(cy - 0.5) + y));
            };
            // Pixel (dx, dy) from the centre, its mirrors about the line's middle (a pixel's
            // middle for an odd width, between two pixels for an even one).
            const int mx = (colonnes[9].second % 2 == 0 ? 1 : 0) - dx;
            const int my = (rangees[9].second % 2 == 0 ? 1 : 0) - dy;
            const bool g = gris(dx, dy);
            EXPECT_EQ(g, gris(mx, dy)) << dx << "," << dy;
            EXPECT_EQ(g, gris(dx, my)) << dx << "," << dy;
            EXPECT_EQ(g, gris(dy, dx)) << dx << "," << dy;
            disque += g;
        }
    const double attendu = 3.14159265 * 10.5 * 10.5 * e * e;
    EXPECT_NEAR(disque, attendu, attendu * 0.06);

    // The control paints its bitmap one to one onto the screen's pixels.
    f.AfficherPlateau();
    const QImage vu = image.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(vu.size(), b.Image().size());
    EXPECT_TRUE(vu == image.Contenu().Image().convertToFormat(QImage::Format_RGB32));
}

TEST(Echelle, LesClicsTombentSurLaBonneIntersection) {
    TBrandovel f;
    const AccesFenetre a(f);
    ImageControle& image = a.Controle<ImageControle>("ImageGoban");
    f.show();
    a.Controle<QAction>(essai::NomEntreeJoueur(CoteDroit, Humain)).trigger();
    const double e = EchelleAttendue(f);
    const Bitmap& b = a.Vue().BitmapGoban;
    const std::vector<std::pair<int, int>> colonnes = Traits(b, std::lround(27.5 * e), true);
    const std::vector<std::pair<int, int>> rangees = Traits(b, std::lround(27.5 * e), false);
    ASSERT_EQ(colonnes.size(), 19u);
    ASSERT_EQ(rangees.size(), 19u);
    // A click on the crossing as drawn, and anywhere within 8 pixels (of the window's logical
    // pixels) around it, places the man there; the man is drawn on that crossing.
    const struct {
        int32_t colonne, rangee;
        QPointF ecart;
    } cas[] = {{1, 1, {0, 0}},   {19, 19, {0, 0}},  {4, 7, {8, 8}},  {15, 3, {-8, -8}},
               {7, 16, {8, -8}}, {12, 12, {-8, 8}}, {18, 2, {0, 8}}, {2, 18, {-8, 0}}};
    for (const auto& c : cas) {
        SCOPED_TRACE(std::to_string(c.colonne) + "," + std::to_string(c.rangee));
        const auto& [x0, lx] = colonnes[c.colonne - 1];
        const auto& [y0, ly] = rangees[c.rangee - 1];
        const QPointF centre((x0 + lx / 2.0) / e, (y0 + ly / 2.0) / e);
        const QPoint point = (centre + c.ecart).toPoint();
        QTest::mousePress(&image, Qt::LeftButton, {}, point);
        QTest::mouseRelease(&image, Qt::LeftButton, {}, point);
        const int32_t cellule = XY(c.colonne, c.rangee);
        EXPECT_EQ(EtatCase(a.Jeu().position, cellule), Pierre);
        const QRgb milieu = image.Contenu().Pixel(x0 + lx / 2, y0 + ly / 2);
        EXPECT_TRUE(Gris(milieu)) << std::hex << milieu << ": a stone, not wood";
    }
    int hommes = 0;
    for (int32_t i = 0; i < NombreCases; ++i)
        hommes += EtatCase(a.Jeu().position, i) == Pierre;
    EXPECT_EQ(hommes, static_cast<int>(std::size(cas))) << "no click went elsewhere";
}

TEST(Images, LeProgrammeRedessineLesImagesDuDepot) {
    const essai::DossierTemporaire temporaire("brandovel-images");
    const fs::path& dossier = temporaire.chemin;
    const std::string commande = std::string(BRANDOVEL_GENERE_IMAGES) + " " + dossier.string();
    ASSERT_EQ(std::system(commande.c_str()), 0);
    int comparees = 0;
    for (const auto& entree : fs::directory_iterator(BRANDOVEL_RESSOURCES)) {
        if (entree.path().extension() != ".png") continue;
        const QImage depot(QString::fromStdString(entree.path().string()));
        const QImage neuve(QString::fromStdString((dossier / entree.path().filename()).string()));
        EXPECT_EQ(depot.convertToFormat(QImage::Format_ARGB32),
                  neuve.convertToFormat(QImage::Format_ARGB32))
            << entree.path().filename();
        ++comparees;
    }
    EXPECT_EQ(comparees, 12);
}

// Qt's own dialogs and buttons speak the user's language once its translations are loaded.
// Run a second time by CTest under LANG=fr_FR.UTF-8, where the system locale must be French.
TEST(Traductions, BoutonsDesDialogues) {
    const QLocale systeme = QLocale::system();
    if (std::getenv("BRANDOVEL_LOCALE_FRANCAISE")) {
        ASSERT_EQ(systeme.language(), QLocale::French) << systeme.name().toStdString();
    }
    const QLocale langue =
        systeme.language() == QLocale::French ? systeme : QLocale(QLocale::French, QLocale::France);
    ASSERT_TRUE(InstallerTraductionsQt(*qApp, langue)) << "qt6-translations-l10n is installed";
    QDialogButtonBox boutons(QDialogButtonBox::Cancel | QDialogButtonBox::Save);
    EXPECT_EQ(boutons.button(QDialogButtonBox::Cancel)->text().remove('&'), "Annuler");
    EXPECT_EQ(boutons.button(QDialogButtonBox::Save)->text().remove('&'), "Enregistrer");
    // The game's own captions are French already and are not touched.
    TBrandovel f;
    const AccesFenetre a(f);
    EXPECT_EQ(a.Controle<QPushButton>("Nouveau").text(), "Nouvelle Partie");
    EXPECT_EQ(a.Controle<QMenu>("Fichier1").title(), "Fichier");
    for (QTranslator* t : qApp->findChildren<QTranslator*>())
        QCoreApplication::removeTranslator(t);

    EXPECT_FALSE(InstallerTraductionsQt(*qApp, QLocale(QLocale::English, QLocale::UnitedStates)))
        << "English needs no translation";
}
