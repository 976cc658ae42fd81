#pragma once
// The standard dialogs and buttons (file dialogs, message boxes) speak the user's language
// through Qt's own translations; the game's captions are French whatever the locale.
#include <QLocale>

class QCoreApplication;

// Installs Qt's translations for `langue` on `application`; false when Qt has none for it
// (English, or the translations package missing), which leaves Qt's English texts.
bool InstallerTraductionsQt(QCoreApplication& application, const QLocale& langue);
