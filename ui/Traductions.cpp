/*
 * Loads Qt's base translations for a locale and installs them on the application, reporting
 * whether that worked.
 */
#include "Traductions.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool InstallerTraductionsQt(QCoreApplication& application, const QLocale& langue) {
    // Qt keeps only a pointer to an installed translator, so the application owns it.
    auto* traducteur = new QTranslator(&application);
    // qtbase_fr.qm and the like, in Qt's own translations folder.
    if (!traducteur->load(langue, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // Never installed, so freed now rather than at the application's end.
        delete traducteur;
        return false;
    }
    return QCoreApplication::installTranslator(traducteur);
}
