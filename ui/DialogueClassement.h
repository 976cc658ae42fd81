#pragma once
// The player's rating: its value with its 95 % interval, the games counted, and a plot of the
// rating (and its interval) after each game.
#include "Classement.h"

class QDialog;
class QWidget;

// The dialog, made but not shown (tests look at it).
QDialog* DialogueClassement(QWidget* parent, const classement::Classement& c);
// Shows it, modal.
void MontrerClassement(QWidget* parent, const classement::Classement& c);
