/*
 * Builds the validation window and drives its listing. Choosing a group first saves the box as
 * pending, then refills it with that group's pending items, or with every group's for the first
 * entry. Validate accepts the listing. Quit and Escape keep it pending, then close. suivi_ gathers
 * what the listing was read from and is reset only after a save succeeds; indexListe_ names the
 * entry on show, so that a failed save can put the list back.
 */
#include "Validation.h"

#include <QComboBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextEdit>

#include "ErreurES.h"
#include "Etat.h"
#include "ItemsPersos.h"
#include "LignesBoite.h"
#include "ListeValidation.h"

TfValidation* fValidation = nullptr;

namespace {

// Entry 0 of the list; it stands for every group.
const QString tousLesGroupes = QStringLiteral("Tous les groupes");

} // namespace

TfValidation::TfValidation(QWidget* parent) : Fiche(parent)
{
    setObjectName(QStringLiteral("fValidation"));
    fValidation = this;
    setWindowTitle(QStringLiteral("Validation des items personnels"));
    // Escape and the close box leave as bQuitter does: the listing is kept pending first.
    definirCadre(true, Echappement::Annuler);
    definirTailleClient(640, 500);
    definirPlacement(Placement::Ecran);
    definirFond(bleuCiel());

    cChoixGroupe = new QComboBox(this);
    cChoixGroupe->setObjectName(QStringLiteral("cChoixGroupe"));
    cChoixGroupe->setGeometry(8, 8, 260, 26);
    cChoixGroupe->setEditable(false);

    RichEdit1 = new QTextEdit(this);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setGeometry(8, 42, 624, 410);
    RichEdit1->setAcceptRichText(false);
    RichEdit1->setLineWrapMode(QTextEdit::NoWrap);
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RichEdit1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The headers are runs of "=": they line up in a fixed-pitch face.
    QFont police(QStringLiteral("Courier New"));
    police.setStyleHint(QFont::TypeWriter);
    police.setPixelSize(13);
    RichEdit1->setFont(police);
    RichEdit1->document()->setDefaultFont(police);

    bValider = new QPushButton(QStringLiteral("Valider tous les items"), this);
    bValider->setObjectName(QStringLiteral("bValider"));
    bValider->setGeometry(8, 462, 170, 30);
    bQuitter = new QPushButton(QStringLiteral("Quitter"), this);
    bQuitter->setObjectName(QStringLiteral("bQuitter"));
    bQuitter->setGeometry(552, 462, 80, 30);

    relier(bValider, &TfValidation::bValiderClick);
    relier(bQuitter, &TfValidation::bQuitterClick);
    // activated fires only on a user's choice, so the index changes made in code here start no
    // save.
    connect(cChoixGroupe, &QComboBox::activated, this, [this] { garde([this] { cChoixGroupeChange(); }); });
}

void TfValidation::FormActivate()
{
    // The personal files are sorted before anything is listed; the list then opens on entry 0,
    // every group.
    TrierItemsPersos();
    ListerGroupesAValider();
    cChoixGroupeChange();
    RichEdit1->setFocus();
}

void TfValidation::ListerGroupesAValider()
{
    // Blocked, so that clearing and refilling fire no signal; indexListe_ is set to match entry 0.
    QSignalBlocker bloque(cChoixGroupe);
    cChoixGroupe->clear();
    cChoixGroupe->addItem(tousLesGroupes);
    cChoixGroupe->addItems(groupesAValider(etat.RepertoireExercices));
    cChoixGroupe->setCurrentIndex(0);
    indexListe_ = 0;
}

void TfValidation::cChoixGroupeChange()
{
    // What the teacher changed in the group shown is kept pending before another is listed; a
    // save that fails leaves that group and its listing on show.
    try {
        EnregistrerListeValidation(false);
    } catch (const ErreurES&) {
        QSignalBlocker bloque(cChoixGroupe);
        // The list goes back, silently, to the entry whose listing is still in the box, and the
        // error goes on to the caller.
        cChoixGroupe->setCurrentIndex(indexListe_);
        throw;
    }
    RichEdit1->clear();
    indexListe_ = cChoixGroupe->currentIndex();
    // Entry 0, or -1 for an empty list, lists every group in turn, each section appended after the
    // last.
    if (indexListe_ <= 0) {
        for (const QString& groupe : groupesAValider(etat.RepertoireExercices))
            AfficherItemsAValider(groupe);
    } else {
        AfficherItemsAValider(cChoixGroupe->currentText());
    }
    ActiverBoutonValider();
}

void TfValidation::AfficherItemsAValider(const QString& groupe)
{
    QStringList lignes;
    try {
        ajouterSectionGroupe(etat.RepertoireExercices, groupe, lignes, suivi_.listees);
    } catch (const ErreurES&) {
        // Lines read before a failure still reach the box, so that it shows what suivi_ has
        // recorded as listed.
        ajouterALaListe(lignes);
        throw;
    }
    ajouterALaListe(lignes);
}

void TfValidation::ajouterALaListe(const QStringList& lignes)
{
    if (lignes.isEmpty())
        return;
    const QStringList avant = lignesListe();
    // The whole text is rebuilt: lines ["== A ==", "x"] plus ["== B ==", "y"] give four lines.
    RichEdit1->setPlainText((avant + lignes).join(QLatin1Char('\n')));
}

QStringList TfValidation::lignesListe() const
{
    return lignesBoite(RichEdit1);
}

void TfValidation::EnregistrerListeValidation(bool accepter)
{
    // If this throws, the clearing below is skipped: the box and suivi_ stay as they are, and a
    // second save does not repeat what was already done.
    appliquerOperations(analyserListeValidation(lignesListe(), etat.RepertoireExercices, accepter), suivi_);
    RichEdit1->clear();
    suivi_ = {};
    TrierItemsPersos();
}

void TfValidation::ActiverBoutonValider()
{
    bool item = false;
    // The button is enabled by any line not led by "==", any line but a header: ["== G =="] gives
    // false; adding "x" gives true.
    for (const QString& l : lignesListe())
        item = item || !l.startsWith(QStringLiteral("=="));
    bValider->setEnabled(item);
}

void TfValidation::bValiderClick()
{
    EnregistrerListeValidation(true);
    ActiverBoutonValider();
}

void TfValidation::bQuitterClick()
{
    // Closing keeps the listing pending; if that fails the window stays, the listing in it.
    EnregistrerListeValidation(false);
    // Reached only when the save did not throw.
    Close();
}

void TfValidation::annulation()
{
    // Escape and the close box take the same path as Quit.
    bQuitterClick();
}
