#pragma once
// The two things the game asks of the desktop besides drawing: a modal message box with one
// OK button, and the system's simple beep. One function each, so tests can observe them.
#include <QString>

#include <functional>

class QWidget;

void AfficherBoiteMessage(QWidget* parent, const QString& texte);
void Bip();

// When set, these replace the box and the beep (tests record them instead).
extern std::function<void(const QString&)> IntercepteMessage;
extern std::function<void()> IntercepteBip;
