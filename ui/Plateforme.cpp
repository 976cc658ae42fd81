/*
 * Each call goes to its hook when one is set, otherwise to Qt.
 */
#include "Plateforme.h"

#include <QApplication>
#include <QMessageBox>

std::function<void(const QString&)> IntercepteMessage;
std::function<void()> IntercepteBip;

void AfficherBoiteMessage(QWidget* parent, const QString& texte) {
    if (IntercepteMessage) {
        IntercepteMessage(texte);
        return;
    }
    QMessageBox boite(QMessageBox::NoIcon, QStringLiteral("Brandovel"), texte, QMessageBox::Ok,
                      parent);
    // Blocks the caller in a nested event loop, so other events are still handled meanwhile.
    boite.exec();
}

void Bip() {
    if (IntercepteBip) {
        IntercepteBip();
        return;
    }
    QApplication::beep();
}
