/*
 * Parses Windows-style file filters and matches names against them, supplies the shared French
 * dialogs (OK/Annuler row, Oui/Non question, warning) and trims typed paths, and builds the font
 * chooser. choisirPolice runs a DialoguePolice, which embeds Qt's font dialog through
 * PoliceIntegree and adds a colour combo. PoliceIntegree forwards every close to the outer dialog,
 * so exec ends there. Only after acceptance is choisie read, combining the dialog's current font
 * with the chosen or untouched starting colour.
 */
#include "Dialogues.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "Chemins.h"
#include "DialoguesCommuns.h"

QList<FiltreFichiers> lireFiltresWindows(const QString& filtre)
{
    QList<FiltreFichiers> r;
    // Parts alternate description and patterns: "Texte|*.txt; *.log|Tous|*.*" gives ("Texte",
    // "*.txt", "*.log") and ("Tous", "*.*"); a trailing odd part fails i + 1 < size and is
    // dropped.
    const QStringList parties = filtre.split(QLatin1Char('|'));
    // A description left without its patterns is ignored, as Windows does.
    for (qsizetype i = 0; i + 1 < parties.size(); i += 2) {
        FiltreFichiers f;
        for (const QString& m : parties[i + 1].split(QLatin1Char(';'))) {
            const QString motif = m.trimmed();
            if (!motif.isEmpty())
                f.motifs.append(motif);
        }
        // A pair whose patterns are all blank yields no filter at all.
        if (f.motifs.isEmpty())
            continue;
        // A blank description becomes the trimmed patterns joined: "|*.a; *.b" is described as
        // "*.a;*.b".
        f.description = parties[i].trimmed().isEmpty() ? f.motifs.join(QLatin1Char(';')) : parties[i];
        r.append(f);
    }
    return r;
}

bool correspondFiltre(const QString& nom, const FiltreFichiers& filtre)
{
    // True as soon as one pattern matches; a filter with no patterns matches nothing.
    for (const QString& m : filtre.motifs)
        if (correspondMotif(nom, m))
            return true;
    return false;
}

namespace dialogues {

void ajouterOkAnnuler(QDialog* dialogue, QBoxLayout* disposition)
{
    auto* boutons = new QDialogButtonBox(dialogue);
    QPushButton* ok = boutons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    boutons->addButton(QStringLiteral("Annuler"), QDialogButtonBox::RejectRole);
    ok->setDefault(true);
    QObject::connect(boutons, &QDialogButtonBox::accepted, dialogue, &QDialog::accept);
    QObject::connect(boutons, &QDialogButtonBox::rejected, dialogue, &QDialog::reject);
    disposition->addWidget(boutons);
}

bool demanderOuiNon(QWidget* parent, const QString& titre, const QString& texte)
{
    // NoButton, then buttons added by hand, so that their labels are French.
    QMessageBox b(QMessageBox::Question, titre, texte, QMessageBox::NoButton, parent);
    QPushButton* oui = b.addButton(QStringLiteral("Oui"), QMessageBox::YesRole);
    QPushButton* non = b.addButton(QStringLiteral("Non"), QMessageBox::NoRole);
    b.setDefaultButton(oui);
    b.setEscapeButton(non);
    b.exec();
    // Escape and the window's close button both give "Non", so only a click on "Oui" returns true.
    return b.clickedButton() == oui;
}

void avertir(QWidget* parent, const QString& titre, const QString& texte)
{
    QMessageBox b(QMessageBox::Warning, titre, texte, QMessageBox::NoButton, parent);
    b.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    b.exec();
}

QString rognerSaisie(const QString& s)
{
    qsizetype debut = 0, fin = s.size();
    // Code units up to 32 are the space and the control characters: "\t a.txt \n" gives "a.txt",
    // an all-blank entry gives an empty string.
    while (debut < fin && s[debut].unicode() <= 32)
        ++debut;
    while (fin > debut && s[fin - 1].unicode() <= 32)
        --fin;
    return s.mid(debut, fin - debut);
}

} // namespace dialogues

namespace {

using dialogues::ajouterOkAnnuler;

// The colours of the font dialog, as the Windows one lists them.
struct CouleurNommee {
    const char* nom;
    QRgb rgb;
};
// Entries appear in the combo in this order; the starting colour is compared against them exactly.
const CouleurNommee couleursPolice[] = {
    {"Noir", 0x000000}, {"Bordeaux", 0x800000}, {"Vert", 0x008000}, {"Olive", 0x808000},
    {"Bleu marine", 0x000080}, {"Violet", 0x800080}, {"Sarcelle", 0x008080}, {"Gris", 0x808080},
    {"Argent", 0xC0C0C0}, {"Rouge", 0xFF0000}, {"Citron vert", 0x00FF00}, {"Jaune", 0xFFFF00},
    {"Bleu", 0x0000FF}, {"Fuchsia", 0xFF00FF}, {"Turquoise", 0x00FFFF}, {"Blanc", 0xFFFFFF},
};

QIcon pastille(const QColor& c)
{
    QPixmap p(16, 12);
    p.fill(c);
    QPainter peintre(&p);
    peintre.setPen(Qt::darkGray);
    // width - 1 and height - 1 keep the one-pixel border inside the 16 by 12 pixmap.
    peintre.drawRect(0, 0, p.width() - 1, p.height() - 1);
    return QIcon(p);
}

// Qt's font dialog as a part of ours: whatever would close it closes ours.
class PoliceIntegree : public QFontDialog {
public:
    PoliceIntegree(QDialog* cadre) : QFontDialog(cadre), cadre_(cadre)
    {
        // NoButtons because the frame adds its own OK and Annuler; Qt::Widget lays the dialog out
        // inside the frame instead of as a window of its own.
        setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
        setWindowFlags(Qt::Widget);
    }
    // Reached when Qt's dialog would close itself (Enter, Escape); the frame closes with the same
    // result, which its exec returns.
    void done(int resultat) override { cadre_->done(resultat); }

private:
    QDialog* cadre_;
};

// The face of the family that has the font's weight and slant. Qt's dialog looks the style up
// by its translated name, which the faces' own names never match: naming the face avoids that.
QFont avecNomDeStyle(QFont f)
{
    const QString famille = f.families().value(0);
    const int poidsVoulu = f.bold() ? QFont::Bold : QFont::Normal;
    QString meilleur;
    int ecart = 0;
    for (const QString& s : QFontDatabase::styles(famille)) {
        if (QFontDatabase::italic(famille, s) != f.italic())
            continue;
        // Faces of the other slant or boldness are skipped; among the rest the smallest weight gap
        // wins, and on equal gaps the shorter style name.
        const int e = qAbs(QFontDatabase::weight(famille, s) - poidsVoulu);
        if (QFontDatabase::bold(famille, s) != f.bold())
            continue;
        if (meilleur.isEmpty() || e < ecart || (e == ecart && s.size() < meilleur.size())) {
            meilleur = s;
            ecart = e;
        }
    }
    // With no face left the font is returned unchanged.
    if (!meilleur.isEmpty())
        f.setStyleName(meilleur);
    return f;
}

class DialoguePolice : public QDialog {
public:
    DialoguePolice(QWidget* parent, const Police& depart) : QDialog(parent), depart_(depart)
    {
        setWindowTitle(QStringLiteral("Police"));
        auto* disposition = new QVBoxLayout(this);
        police_ = new PoliceIntegree(this);
        police_->setSizeGripEnabled(false);
        police_->setCurrentFont(avecNomDeStyle(versQFont(depart)));
        disposition->addWidget(police_);
        police_->setVisible(true);

        auto* ligne = new QHBoxLayout;
        auto* etiquette = new QLabel(QStringLiteral("&Couleur :"), this);
        couleur_ = new QComboBox(this);
        etiquette->setBuddy(couleur_);
        const QColor actuelle = couleurDepuisWindows(depart.couleur);
        // Stays -1 until an entry's colour equals the starting one.
        indexDepart_ = -1;
        for (const CouleurNommee& c : couleursPolice) {
            couleur_->addItem(pastille(QColor(c.rgb)), QString::fromUtf8(c.nom), QColor(c.rgb));
            if (QColor(c.rgb) == actuelle)
                indexDepart_ = couleur_->count() - 1;
        }
        // A colour outside the table gets an extra entry, so the starting colour is always shown
        // and indexDepart_ always names a real entry.
        if (indexDepart_ < 0) {
            couleur_->addItem(pastille(actuelle), QStringLiteral("Personnalisée"), actuelle);
            indexDepart_ = couleur_->count() - 1;
        }
        couleur_->setCurrentIndex(indexDepart_);
        ligne->addWidget(etiquette);
        ligne->addWidget(couleur_);
        ligne->addStretch();
        // With the other effects, under the check boxes, where the dialog has them.
        QCheckBox* effet = police_->findChild<QCheckBox*>();
        // The colour row joins the layout holding the first check box when that is a box layout;
        // otherwise it goes under the whole font dialog.
        auto* effets = effet && effet->parentWidget() ? qobject_cast<QBoxLayout*>(effet->parentWidget()->layout()) : nullptr;
        if (effets)
            effets->addLayout(ligne);
        else
            disposition->addLayout(ligne);

        ajouterOkAnnuler(this, disposition);

        connect(couleur_, &QComboBox::currentIndexChanged, this, [this] { colorerApercu(); });
        // Called once here so the sample starts in the starting colour, not only after a change.
        colorerApercu();
    }

    Police choisie() const
    {
        // An untouched colour keeps its value, a system colour included.
        const qint64 couleur = couleur_->currentIndex() == indexDepart_
                                   ? depart_.couleur
                                   : valeurCouleurWindows(couleur_->currentData().value<QColor>());
        return policeDepuisQFont(police_->currentFont(), couleur);
    }

private:
    // The sample text of Qt's dialog shows the chosen colour too.
    void colorerApercu()
    {
        // The colour is set as the text colour of every line edit inside a group box of Qt's
        // dialog.
        for (QGroupBox* g : police_->findChildren<QGroupBox*>())
            for (QLineEdit* e : g->findChildren<QLineEdit*>()) {
                QPalette p = e->palette();
                p.setColor(QPalette::Text, couleur_->currentData().value<QColor>());
                e->setPalette(p);
            }
    }

    Police depart_;
    PoliceIntegree* police_;
    QComboBox* couleur_;
    // Set by the constructor to a valid entry; choisie compares the current entry with it.
    int indexDepart_ = 0;
};

} // namespace

std::optional<Police> choisirPolice(QWidget* parent, const Police& depart)
{
    DialoguePolice d(parent, depart);
    // Annuler, Escape or closing the window gives no font.
    if (d.exec() != QDialog::Accepted)
        return std::nullopt;
    return d.choisie();
}
