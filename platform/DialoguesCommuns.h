#pragma once
// What the desktop's own dialogs share: their buttons, their questions and warnings in French,
// and how a typed path is read.

#include <QString>

class QBoxLayout;
class QDialog;
class QWidget;

namespace dialogues {

// "OK" (the default) and "Annuler" at the foot of one of our dialogs.
void ajouterOkAnnuler(QDialog* dialogue, QBoxLayout* disposition);
// A question answered "Oui" (the default) or "Non" (also Escape); true for "Oui".
bool demanderOuiNon(QWidget* parent, const QString& titre, const QString& texte);
void avertir(QWidget* parent, const QString& titre, const QString& texte);
// Blanks and control characters at both ends of a typed path are not part of it.
QString rognerSaisie(const QString& s);

} // namespace dialogues
