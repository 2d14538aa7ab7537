/*
 * Runs the home screen: the pupil picks a group and a name in two combo boxes, browses the
 * exercise bank in a list, then starts an exercise, opens their results, registers, or opens the
 * teacher module. All choices are written into the global `etat`, which later screens read. On
 * show, the lists are rebuilt from disk in a fixed order: groups, then the group change, then
 * pupils, then folders. Each refill blocks signals so that only user actions run handlers, and
 * those handlers run inside `garde`. The list's rows mirror `entrees_`, produced by the navigator
 * of `reglesAccueil()`, which also decides what can be entered or started. A password is checked
 * before any pupil file is created or any success is loaded.
 */
#include "Unit2.h"

#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>

#include "Bilans.h"
#include "Chemins.h"
#include "ErreurES.h"
#include "Etat.h"
#include "FenetreExercice.h"
#include "FichierMotDePasse.h"
#include "FichierReussites.h"
#include "ImpressionExo.h"
#include "ImpressionPersos.h"
#include "ImpressionReussites.h"
#include "ItemsPersos.h"
#include "Fichiers.h"
#include "MotDePasse.h"
#include "NouvelEleve.h"
#include "Plateforme.h"
#include "Profil.h"
#include "ReglesAccueil.h"
#include "Texte.h"

// Set by the constructor; points to the one home screen made.
TForm2* Form2 = nullptr;

namespace {

// Row 0 of the group combo; `cChoixGroupeChange` and `AppliquerGroupe` read it as "no group".
const QString sansGroupe = QStringLiteral("Choisis ton groupe");
// Row 0 of the pupil combo; choosing it leaves `etat.EleveCourant` empty.
const QString visiteur = QStringLiteral("Visiteur");
const QString nouveau = QStringLiteral("Nouveau");

// The entry spelt as the name, else the first equal to it up to case, as the file system
// matches names; -1 when none. Two pupils "Tom" and "TOM" of one group are each found as spelt.
int trouver(const QComboBox* c, const QString& nom)
{
    const int exacte = c->findText(nom, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (exacte >= 0)
        return exacte;
    // Falls back to `memeNom` only when no exact spelling exists, so the first case-insensitive
    // match wins.
    for (int i = 0; i < c->count(); ++i)
        if (memeNom(c->itemText(i), nom))
            return i;
    return -1;
}

// A copy of the widget's own font, so the family is kept and only the size and weight change.
QFont police(const QWidget* w, int pixels, bool gras = false)
{
    QFont f = w->font();
    f.setPixelSize(pixels);
    f.setBold(gras);
    return f;
}

QPushButton* boutonImage(QWidget* parent, const QRect& r, const QString& image, const QString& bulle)
{
    auto* b = new QPushButton(parent);
    b->setGeometry(r);
    b->setIcon(QIcon(image));
    b->setIconSize(QSize(40, 40));
    b->setToolTip(bulle);
    return b;
}

// The bank list tells when the user's keys move or make the selection. A row that Qt makes
// current by itself (the first one, when the list gets the focus back) or that the program
// sets tells nothing: it must never open a folder.
class ListeBanque : public QListWidget {
public:
    using QListWidget::QListWidget;
    // Called after a key press that changed the current row or its selected state; set by
    // `creerControles`.
    std::function<void()> choixAuClavier;

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        // The pair (current row, selected) is compared before and after the base handler. Down
        // from row 2 to row 3 changes the pair and calls back; Home while already on row 0 changes
        // nothing and stays silent.
        const auto choix = [this] {
            const QListWidgetItem* i = currentItem();
            return std::make_pair(currentRow(), i && i->isSelected());
        };
        const auto avant = choix();
        QListWidget::keyPressEvent(e);
        if (choix() != avant && choixAuClavier)
            choixAuClavier();
    }
};

} // namespace

// `Form2` is set before `FormCreate` runs, and `definirChoixAccueil` registers this screen as the
// home choice last, once the controls exist.
TForm2::TForm2(QWidget* parent) : Fiche(parent)
{
    setObjectName(QStringLiteral("Form2"));
    Form2 = this;
    setWindowTitle(QStringLiteral("Choix dossier"));
    // No close box: the screen is left only through its buttons.
    definirCadre(false, Echappement::Ignore);
    definirPlacement(Placement::FenetrePrincipale);
    definirTailleClient(560, 400);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setAutoFillBackground(true);
    creerControles();
    FormCreate();
    definirChoixAccueil(this);
}

// Clears the registration only if it still names this screen, so a newer home screen stays
// registered.
TForm2::~TForm2()
{
    if (&choixAccueil() == this)
        definirChoixAccueil(nullptr);
}

QString TForm2::texteGroupe() const
{
    return cChoixGroupe->currentText();
}

QString TForm2::texteEleve() const
{
    return cChoixUtilisateur->currentText();
}

void TForm2::creerControles()
{
    // Created first, so the controls made after it stack above the background image.
    FondEcran = new QLabel(this);
    FondEcran->setGeometry(0, 0, 560, 400);
    FondEcran->setPixmap(QPixmap(QStringLiteral(":/images/fond_accueil.jpg")));

    const QColor encre(0x1F, 0x4E, 0x79);
    QPalette pe = palette();
    pe.setColor(QPalette::WindowText, encre);

    lQuiEsTu = new QLabel(QStringLiteral("1 - Qui es-tu ?"), this);
    lQuiEsTu->setGeometry(20, 72, 220, 26);
    lQuiEsTu->setFont(police(lQuiEsTu, 18, true));
    lQuiEsTu->setPalette(pe);

    cChoixGroupe = new QComboBox(this);
    cChoixGroupe->setGeometry(20, 106, 220, 28);
    cChoixGroupe->setFont(police(cChoixGroupe, 15));
    cChoixGroupe->setMaxVisibleItems(12);

    cChoixUtilisateur = new QComboBox(this);
    cChoixUtilisateur->setGeometry(20, 144, 220, 28);
    cChoixUtilisateur->setFont(police(cChoixUtilisateur, 15));
    cChoixUtilisateur->setMaxVisibleItems(16);

    bNouvelEleve = boutonImage(this, QRect(20, 190, 52, 52), QStringLiteral(":/images/nouvel_eleve.png"),
                               QStringLiteral("Inscrire un nouvel élève"));
    bBilan = boutonImage(this, QRect(82, 190, 52, 52), QStringLiteral(":/images/bilan.png"),
                         QStringLiteral("Voir mon bilan"));
    bExoPerso = boutonImage(this, QRect(144, 190, 52, 52), QStringLiteral(":/images/exo_perso.png"),
                            QStringLiteral("Créer ou modifier mes exercices personnels"));
    // Hidden, yet `cChoixUtilisateurChange` still switches its enabled state with the pupil.
    bExoPerso->setVisible(false);
    bSuperviseur = boutonImage(this, QRect(20, 330, 52, 52), QStringLiteral(":/images/superviseur.png"),
                               QStringLiteral("Accéder au module enseignant"));

    bQuitter = new QPushButton(QStringLiteral("Quitter"), this);
    bQuitter->setGeometry(150, 344, 90, 32);
    bQuitter->setFont(police(bQuitter, 15));
    bQuitter->setToolTip(QStringLiteral("Quitter le logiciel"));

    lChoisisExercice = new QLabel(QStringLiteral("2 - Choisis un exercice."), this);
    lChoisisExercice->setGeometry(262, 72, 278, 26);
    lChoisisExercice->setFont(police(lChoisisExercice, 18, true));
    lChoisisExercice->setPalette(pe);

    auto* liste = new ListeBanque(this);
    // Keyboard choices reach the same click handler as the mouse, inside `garde`.
    liste->choixAuClavier = [this] { garde([this] { eRepertoiresClick(); }); };
    eRepertoires = liste;
    eRepertoires->setGeometry(262, 106, 278, 214);
    eRepertoires->setFont(police(eRepertoires, 14));
    eRepertoires->setFocusPolicy(Qt::ClickFocus); // not a tab stop
    eRepertoires->setSelectionMode(QAbstractItemView::SingleSelection);
    // The list filter takes keys and the viewport filter takes mouse presses; both go through
    // `eventFilter`.
    eRepertoires->installEventFilter(this);
    eRepertoires->viewport()->installEventFilter(this);

    bRemonter = boutonImage(this, QRect(262, 330, 52, 52), QStringLiteral(":/images/remonter.png"),
                            QStringLiteral("Revenir au dossier parent"));
    bValider = boutonImage(this, QRect(488, 330, 52, 52), QStringLiteral(":/images/valider.png"),
                           QStringLiteral("Commencer l'exercice"));

    // Stays off until `cChoixGroupeChange` finds a real group and registration allowed.
    bNouvelEleve->setEnabled(false);

    relier(bValider, &TForm2::bValiderClick);
    relier(bRemonter, &TForm2::bRemonterClick);
    relier(bQuitter, &TForm2::bQuitterClick);
    relier(bBilan, &TForm2::bBilanClick);
    relier(bNouvelEleve, &TForm2::bNouvelEleveClick);
    relier(bSuperviseur, &TForm2::bSuperviseurClick);
    // Only the user's choices run the handlers; filling the lists runs none.
    connect(cChoixGroupe, &QComboBox::activated, this, [this] { garde([this] { cChoixGroupeChange(); }); });
    connect(cChoixUtilisateur, &QComboBox::activated, this,
            [this] { garde([this] { cChoixUtilisateurChange(); }); });
}

void TForm2::FormCreate()
{
    // No pupil is chosen yet, so results cannot be opened.
    bBilan->setEnabled(false);
}

// ---- Showing ---------------------------------------------------------------------------------

void TForm2::FormShow()
{
    // Tooltips come from the program's rules. After `ListerGroupes`, `cChoixGroupeChange` sets
    // `RepertoireGroupe` from the chosen group and lists its pupils. `ListerEleves` runs again,
    // then the bank folder is listed for that pupil.
    const BullesAccueil bulles = reglesAccueil().bulles();
    bValider->setToolTip(bulles.valider);
    bQuitter->setToolTip(bulles.quitter);
    bNouvelEleve->setToolTip(bulles.nouvelEleve);
    ListerGroupes();
    cChoixGroupeChange();
    ListerEleves();
    ListerDossiers();
}

void TForm2::FormActivate()
{
    // Emptied personal files go before the list is made, so that they are not offered; a
    // purge that fails stops alone.
    garde([this] { PurgerExercicesPersos(); });
    // Buttons and, under some rules, the folder list are updated for the pupil now shown.
    cChoixUtilisateurChange();
    // The pupil of the previous exercise is not asked again, in the folder where it signed in.
    etat.EleveAuthentifie = etat.EleveCourant;
    // The folder is derived from `GroupeCourant` as `ControlerMotDePasse` compares it with
    // `RepertoireGroupe`; an unchanged pupil and group then skip the password.
    etat.RepertoireAuthentifie = repertoireDuGroupe(etat.RepertoireBilans, etat.GroupeCourant);
}

void TForm2::ListerGroupes()
{
    // No change signal leaves the combo while it is cleared and refilled.
    QSignalBlocker bloque(cChoixGroupe);
    cChoixGroupe->clear();
    cChoixGroupe->addItem(sansGroupe);
    cChoixGroupe->addItems(listerGroupes(etat.RepertoireBilans));
    // A remembered group that no longer exists gives index -1, so the combo shows an empty text.
    // `bExoPersoClick` reads that empty text as a vanished group.
    cChoixGroupe->setCurrentIndex(etat.GroupeCourant.isEmpty() ? 0 : trouver(cChoixGroupe, etat.GroupeCourant));
}

void TForm2::cChoixGroupeChange()
{
    const QString groupe = cChoixGroupe->currentText();
    // The "Choisis ton groupe" row maps to an empty group name for `repertoireDuGroupe`.
    etat.RepertoireGroupe = repertoireDuGroupe(etat.RepertoireBilans, groupe != sansGroupe ? groupe : QString());
    // Registration only into a group shown in the list, and only while the settings allow it.
    bNouvelEleve->setEnabled(cChoixGroupe->currentIndex() > 0 && etat.AjoutNouvelEleve == 1);
    ListerEleves();
}

void TForm2::ListerEleves()
{
    {
        QSignalBlocker bloque(cChoixUtilisateur);
        cChoixUtilisateur->clear();
        cChoixUtilisateur->addItem(visiteur);
        cChoixUtilisateur->addItems(listerEleves(etat.RepertoireGroupe));
        int i = 0;
        if (!etat.EleveCourant.isEmpty()) {
            // When the pupil is missing and the rule does not turn them into a visitor, `i` stays
            // -1 and the combo shows an empty text.
            i = trouver(cChoixUtilisateur, etat.EleveCourant);
            if (i < 0 && reglesAccueil().eleveAbsentDevientVisiteur()) {
                etat.EleveCourant.clear(); // the pupil's roster file has gone
                i = 0;
            }
        }
        cChoixUtilisateur->setCurrentIndex(i);
    }
    // Reruns the handler so that the buttons and the listing follow a pupil who was just dropped
    // to visitor.
    if (reglesAccueil().eleveAbsentDevientVisiteur())
        cChoixUtilisateurChange();
}

void TForm2::cChoixUtilisateurChange()
{
    const QString eleve = cChoixUtilisateur->currentText();
    // Visitor and "Nouveau" are not registered pupils, so results and personal exercises are
    // disabled for them.
    const bool inscrit = eleve != visiteur && eleve != nouveau;
    bBilan->setEnabled(inscrit);
    bExoPerso->setEnabled(inscrit);
    const ReglesAccueil& regles = reglesAccueil();
    if (regles.listeSelonEleve())
        ListerDossiers(); // the personal exercise depends on the pupil
    // Opens registration only when the "Nouveau" text is chosen and the button is enabled, that
    // is, a real group is chosen and adding is allowed.
    if (regles.inscriptionAuChoixDeNouveau() && eleve == nouveau && bNouvelEleve->isEnabled())
        bNouvelEleveClick();
}

// ---- Exercise bank browser ---------------------------------------------------------------------

QString TForm2::fichierPersonnel() const
{
    // Built from the combo texts as shown, not from `etat`, so it follows the current choice
    // before anything is applied.
    return fichierExercicesPersonnels(etat.RepertoireExercices, cChoixGroupe->currentText(),
                                      cChoixUtilisateur->currentText());
}

// Empty for a visitor, for "Nouveau" or for an empty text, so `lister` offers no personal row
// then.
QString TForm2::fichierPersonnelPropose() const
{
    const QString eleve = cChoixUtilisateur->currentText();
    if (eleve.isEmpty() || eleve == visiteur || eleve == nouveau)
        return QString();
    return fichierPersonnel();
}

// The row index reads `entrees_` directly, since `ListerDossiers` adds one row per entry in the
// same order. An index out of range gives null.
const EntreeBanque* TForm2::entreeSelectionnee() const
{
    // A row only made current (by Qt, on focus-in) is not a choice.
    const QListWidgetItem* item = eRepertoires->currentItem();
    if (!item || !item->isSelected())
        return nullptr;
    const int i = eRepertoires->currentRow();
    return i >= 0 && i < entrees_.size() ? &entrees_[i] : nullptr;
}

void TForm2::ListerDossiers()
{
    // The listed folder is the platform's current directory; entering and climbing change that
    // directory.
    const QString dossier = plateforme().dossierCourant();
    QList<EntreeBanque> entrees = reglesAccueil().navigateur().lister(dossier, fichierPersonnelPropose());
    {
        QSignalBlocker bloque(eRepertoires);
        eRepertoires->clear();
        // `entrees_` is replaced here, so any pointer earlier taken from `entreeSelectionnee` no
        // longer holds after this call.
        entrees_ = std::move(entrees);
        for (const EntreeBanque& e : entrees_)
            eRepertoires->addItem(e.texte);
        // No row is current after a refill, so nothing is chosen until the user acts, and Validate
        // stays off.
        eRepertoires->setCurrentRow(-1);
    }
    // Climbing never leaves the bank.
    bRemonter->setEnabled(dansLaBanque(dossier, etat.RepertoireExercices));
    bValider->setEnabled(false);
}

// A single click on an enterable folder opens it at once. Any other row only enables Validate when
// the navigator says it can be started.
void TForm2::eRepertoiresClick()
{
    const EntreeBanque* e = entreeSelectionnee();
    if (!e) {
        bValider->setEnabled(false);
        return;
    }
    const NavigateurExercices& n = reglesAccueil().navigateur();
    const QString dossier = plateforme().dossierCourant();
    // A folder that can no longer be entered is started when it can be, else does nothing.
    if (n.entrable(dossier, *e)) {
        bValider->setEnabled(false);
        OuvrirDossier();
        return;
    }
    bValider->setEnabled(n.commencable(dossier, *e));
}

void TForm2::eRepertoiresDblClick()
{
    OuvrirDossier();
}

// Checks the row again, since a double click or a changed disk can reach here with a row that is
// not enterable.
void TForm2::OuvrirDossier()
{
    const EntreeBanque* e = entreeSelectionnee();
    if (!e)
        return;
    const QString dossier = plateforme().dossierCourant();
    if (!reglesAccueil().navigateur().entrable(dossier, *e))
        return;
    // The name is copied first: `ListerDossiers` replaces `entrees_`, which `e` points into.
    const QString nom = e->nom;
    if (!plateforme().changerDossier(joindreChemin(dossier, nom)))
        throw ErreurES(nom); // the list keeps its content
    ListerDossiers();
}

// Return and Enter are always consumed, even when Validate is off, so the list never acts on them
// by itself. Other keys return false and go on to the list.
bool TForm2::eRepertoiresKeyPress(int touche)
{
    if (touche != Qt::Key_Return && touche != Qt::Key_Enter)
        return false;
    if (bValider->isEnabled())
        bValider->click();
    return true;
}

// Does nothing at the bank root or outside it. Otherwise it moves to the parent of the cleaned
// "dossier/..", e.g. "/b/x/y" becomes "/b/x".
void TForm2::bRemonterClick()
{
    const QString dossier = plateforme().dossierCourant();
    if (!dansLaBanque(dossier, etat.RepertoireExercices))
        return;
    if (!plateforme().changerDossier(QDir::cleanPath(dossier + QStringLiteral("/.."))))
        throw ErreurES(QStringLiteral(".."));
    ListerDossiers();
}

void TForm2::PurgerExercicesPersos()
{
    reglesAccueil().navigateur().purger(etat.RepertoireExercices);
}

bool TForm2::eventFilter(QObject* objet, QEvent* evenement)
{
    if (objet == eRepertoires && evenement->type() == QEvent::KeyPress) {
        // A key press is consumed only when `eRepertoiresKeyPress` used it; other keys reach the
        // list, where `ListeBanque` reports their effect.
        const int t = static_cast<QKeyEvent*>(evenement)->key();
        bool utilisee = false;
        garde([&] { utilisee = eRepertoiresKeyPress(t); });
        if (utilisee)
            return true;
    }
    if (objet == eRepertoires->viewport()) {
        // The list may be refilled by the click itself (a folder opens): the press is handled
        // here, so that the view never applies it to the new entries.
        if (evenement->type() == QEvent::MouseButtonPress) {
            auto* m = static_cast<QMouseEvent*>(evenement);
            if (m->button() == Qt::LeftButton) {
                // Only a press on a row makes it current; a press on empty space changes nothing.
                QListWidgetItem* item = eRepertoires->itemAt(m->position().toPoint());
                if (item) {
                    eRepertoires->setCurrentRow(eRepertoires->row(item));
                    garde([this] { eRepertoiresClick(); });
                }
            }
            // Every press on the viewport, of any button, is consumed here, so the view's own
            // press handling never runs.
            return true;
        }
        if (evenement->type() == QEvent::MouseButtonDblClick) {
            garde([this] { eRepertoiresDblClick(); });
            return true;
        }
    }
    return Fiche::eventFilter(objet, evenement);
}

// ---- Sign-in and the doors -----------------------------------------------------------------------

void TForm2::AppliquerGroupe()
{
    // With no group, the group folder is the results root itself and `GroupeCourant` is empty.
    const QString groupe = cChoixGroupe->currentText();
    if (groupe != sansGroupe) {
        etat.GroupeCourant = groupe;
        etat.RepertoireGroupe = repertoireDuGroupe(etat.RepertoireBilans, groupe);
    } else {
        etat.GroupeCourant.clear();
        etat.RepertoireGroupe = etat.RepertoireBilans;
    }
}

// Passes without asking when passwords are off, for a visitor, or for the pupil already signed in
// to this same group folder. A pupil with no stored password is asked to choose one. For results
// (`porteBilan`), an empty entry is refused. The pupil's own password or the teacher's is
// accepted, both compared after `normaliser`.
bool TForm2::ControlerMotDePasse(bool porteBilan)
{
    if (etat.MotDePasseActif != 1 || etat.EleveCourant.isEmpty())
        return true;
    if (etat.EleveCourant == etat.EleveAuthentifie && etat.RepertoireGroupe == etat.RepertoireAuthentifie)
        return true;
    const QString stocke = lireMotDePasse(FichierMotDePasse(etat.RepertoireGroupe, etat.EleveCourant));
    if (stocke.isEmpty())
        return ChoisirMotDePasse();

    fMotDePasse->setWindowTitle(QStringLiteral("Saisie du mot de passe"));
    plateforme().montrerModal(*fMotDePasse);
    const QString tape = fMotDePasse->eMotDePasse->text();
    if (porteBilan && tape.isEmpty())
        return false;
    const QString saisi = normaliser(tape);
    if (saisi == normaliser(stocke)
        || (!etat.MotDePasseEnseignant.isEmpty() && saisi == normaliser(etat.MotDePasseEnseignant)))
        return true;
    afficherBoite(QStringLiteral("Mot de passe incorrect."));
    return false;
}

// An empty entry cancels with false and writes nothing; a password that cannot be written throws
// `ErreurES` with the file name.
bool TForm2::ChoisirMotDePasse()
{
    fMotDePasse->setWindowTitle(QStringLiteral("Choix du mot de passe"));
    plateforme().montrerModal(*fMotDePasse);
    const QString tape = fMotDePasse->eMotDePasse->text();
    if (tape.isEmpty())
        return false;
    // Stored in Windows-1252: a character it cannot hold could never be typed back.
    if (!motDePasseEnregistrable(tape)) {
        afficherBoite(QStringLiteral("Ce mot de passe contient un caractère interdit."));
        return false;
    }
    const QString fichier = FichierMotDePasse(etat.RepertoireGroupe, etat.EleveCourant);
    if (!EcrireMotDePasse(fichier, tape))
        throw ErreurES(fichier);
    return true;
}

namespace {

// The password file, when asked for, comes first, then the three result files, all in the current
// group folder.
QStringList fichiersEleve(const QString& eleve, bool avecMotDePasse)
{
    QStringList fichiers;
    if (avecMotDePasse)
        fichiers.append(FichierMotDePasse(etat.RepertoireGroupe, eleve));
    for (const char* suffixe : {"Reussites.txt", "Detail.txt", "Exos.txt"})
        fichiers.append(nomFichierResultat(etat.RepertoireGroupe, eleve, QString::fromLatin1(suffixe)));
    return fichiers;
}

// A new pupil's files, all or none; false, with the reason told, when they cannot all be made.
bool inscrireEleve(const QString& nom)
{
    // Each file name is checked relative to the group folder; `f.mid` cuts the folder prefix that
    // the names are built with.
    const QString refus = QStringLiteral("Impossible d'inscrire cet élève : ");
    const QStringList fichiers = fichiersEleve(nom, true);
    for (const QString& f : fichiers)
        if (!nomFichierAdmis(etat.RepertoireGroupe, f.mid(etat.RepertoireGroupe.size()))) {
            afficherBoite(refus + QStringLiteral("son nom est trop long. Choisis un nom plus court."));
            return false;
        }
    // Each name as the file system already has it up to case: an existing pupil is never doubled.
    QStringList reels;
    for (const QString& f : fichiers)
        reels.append(resoudreChemin(f));
    QString echec;
    // `echec` receives the path that could not be made; it is used to tell the reason below.
    if (creerFichiersVides(reels, echec))
        return true;
    const QString nomEchec = QStringLiteral("« ") + echec.mid(etat.RepertoireGroupe.size()) + QStringLiteral(" »");
    // The reasons are tried in order: missing group folder, an entry of another kind in the way,
    // then a folder that refuses the write. An empty group folder is tested as ".".
    if (!existeDossier(etat.RepertoireGroupe.isEmpty() ? QStringLiteral(".") : etat.RepertoireGroupe))
        afficherBoite(refus + QStringLiteral("le dossier de son groupe est introuvable."));
    else if (genreFichier(resoudreChemin(echec)) != GenreFichier::Absent)
        afficherBoite(refus + nomEchec + QStringLiteral(" existe déjà et n'est pas un fichier."));
    else
        afficherBoite(refus + QStringLiteral("le fichier ") + nomEchec
                      + QStringLiteral(" n'a pas pu être créé (dossier protégé en écriture ou plein)."));
    return false;
}

} // namespace

// Creates only the missing files and throws at the first failure; files created before that
// failure stay.
void TForm2::CreerFichiersEleve(const QString& eleve, bool avecMotDePasse)
{
    const QStringList fichiers = fichiersEleve(eleve, avecMotDePasse);
    for (const QString& f : fichiers)
        if (!existeFichier(f) && !CreerFichierVide(f))
            throw ErreurES(f);
}

void TForm2::bValiderClick()
{
    // Returns quietly when no row is chosen or the row cannot be started, e.g. a folder.
    const EntreeBanque* choisie = entreeSelectionnee();
    const QString dossier = plateforme().dossierCourant();
    if (!choisie || !reglesAccueil().navigateur().commencable(dossier, *choisie))
        return;
    // Copied, because the later steps must not rely on a pointer into `entrees_`, which a refill
    // replaces.
    const EntreeBanque entree = *choisie;

    const QString eleve = cChoixUtilisateur->currentText();
    // A visitor leaves `EleveCourant` empty, while the exercise window is still given the combo
    // text as shown.
    etat.EleveCourant = eleve == visiteur ? QString() : eleve;
    fenetreExercice().afficherEleve(eleve);
    AppliquerGroupe();
    if (!ControlerMotDePasse(false))
        return;
    const ReglesAccueil& regles = reglesAccueil();
    // Nothing is created and no successes are loaded before the password passed.
    if (!etat.EleveCourant.isEmpty()) {
        regles.renommerAnciensFichiers(etat.RepertoireGroupe, etat.EleveCourant);
        // Old-named files are renamed before the missing ones are created, so a pupil's earlier
        // results are not hidden by new empty files.
        CreerFichiersEleve(etat.EleveCourant, false);
        ChargerReussites();
    }
    fenetreExercice().viderSaisie();
    // Uses the path the navigator gives for the copied row; a personal row yields the pupil's
    // personal file.
    const QString exercice = regles.navigateur().exercice(dossier, entree, fichierPersonnel());
    // A folder that cannot be entered is told, and the screen stays open with no exercise set.
    if (regles.exerciceDevientDossierCourant() && !plateforme().changerDossier(exercice))
        throw ErreurES(exercice);
    etat.ExerciceCourant = exercice;
    // The screen closes with `etat.ExerciceCourant` set for the exercise window.
    Close();
}

// Turns off teacher mode. It returns at once for a visitor, and also for a pupil without a
// password file while passwords are on. A passed check signs the pupil in for this group folder
// before files are made and the results shown.
void TForm2::bBilanClick()
{
    AppliquerGroupe();
    etat.ModeEnseignant = 0;
    const QString eleve = cChoixUtilisateur->currentText();
    etat.EleveCourant = eleve == visiteur ? QString() : eleve;
    if (etat.EleveCourant.isEmpty())
        return;
    if (!existeFichier(FichierMotDePasse(etat.RepertoireGroupe, etat.EleveCourant)) && etat.MotDePasseActif == 1)
        return;
    if (!ControlerMotDePasse(true))
        return;
    etat.EleveAuthentifie = etat.EleveCourant;
    etat.RepertoireAuthentifie = etat.RepertoireGroupe;
    reglesAccueil().renommerAnciensFichiers(etat.RepertoireGroupe, etat.EleveCourant);
    CreerFichiersEleve(etat.EleveCourant, false);
    plateforme().montrerModal(*fBilans);
}

void TForm2::bNouvelEleveClick()
{
    // Registration needs a folder that allows writing; otherwise it is refused with a message.
    if (etat.EcriturePossible != 1) {
        afficherBoite(QStringLiteral("Accès refusé"));
        return;
    }
    // Refreshes `RepertoireGroupe` from the combo so that the files are made in the group now
    // shown.
    cChoixGroupeChange();
    // The form is not shown again if it is already open; its current name field is read either
    // way.
    if (!fNouvelEleve->isVisible())
        plateforme().montrerModal(*fNouvelEleve);
    const QString nom = fNouvelEleve->eUtilisateur->text();
    if (nom.isEmpty() || !inscrireEleve(nom))
        return;
    ListerEleves();
    // Finds the new pupil as the file system spells it. It is selected with signals blocked, and
    // the handler runs only under the program's rule.
    const int i = trouver(cChoixUtilisateur, nom);
    if (i >= 0) {
        QSignalBlocker bloque(cChoixUtilisateur);
        cChoixUtilisateur->setCurrentIndex(i);
    }
    if (reglesAccueil().changementEleveApresInscription())
        cChoixUtilisateurChange();
}

// Asks for the teacher password only when one is set. No chosen row prints the success report; the
// personal row prints personal items; any other row prints an exercise.
void TForm2::bImprimeItemsPersosClick()
{
    if (!etat.MotDePasseEnseignant.isEmpty()) {
        fMotDePasse->setWindowTitle(QStringLiteral("Saisie du mot de passe enseignant"));
        plateforme().montrerModal(*fMotDePasse);
        const QString tape = fMotDePasse->eMotDePasse->text();
        if (tape.isEmpty() || normaliser(tape) != normaliser(etat.MotDePasseEnseignant))
            return;
    }
    // The selected entry is not passed on: the exercise form offers its own list.
    const QListWidgetItem* item = eRepertoires->currentItem();
    if (!item || !item->isSelected())
        plateforme().montrerModal(*fImpressionReussites);
    else if (item->text().left(24) == QLatin1String("Mes exercices personnels"))
        plateforme().montrerModal(*fImpression);
    else
        plateforme().montrerModal(*fImpressionExo);
}

// Group and pupil texts are kept before the teacher module opens, so they can be chosen again
// after the lists are rebuilt.
void TForm2::bSuperviseurClick()
{
    AppliquerGroupe();
    if (!etat.MotDePasseEnseignant.isEmpty()) {
        fMotDePasse->setWindowTitle(reglesAccueil().legendeMotDePasseEnseignant());
        plateforme().montrerModal(*fMotDePasse);
        const QString tape = fMotDePasse->eMotDePasse->text();
        if (tape.isEmpty() || normaliser(tape) != normaliser(etat.MotDePasseEnseignant))
            return;
    }
    const QString groupe = cChoixGroupe->currentText();
    const QString eleve = cChoixUtilisateur->currentText();
    etat.ModeEnseignant = 1;
    plateforme().montrerModal(*fBilans);
    // The program ended from the teacher module (its settings file has gone).
    if (plateforme().finDemandee())
        return;

    // The teacher may have changed the settings, the groups and the pupils.
    fenetreExercice().ChargerParametres();
    if (plateforme().finDemandee())
        return;
    ListerEleves();
    ListerGroupes();
    if (!groupe.isEmpty()) {
        QSignalBlocker bloque(cChoixGroupe);
        // A group deleted meanwhile gives index -1 and an empty group text.
        cChoixGroupe->setCurrentIndex(trouver(cChoixGroupe, groupe));
    }
    cChoixGroupeChange();
    if (!eleve.isEmpty()) {
        // A vanished pupil stays at -1 (empty text) unless the rule turns them into the visitor
        // row.
        int i = trouver(cChoixUtilisateur, eleve);
        if (i < 0 && reglesAccueil().eleveAbsentDevientVisiteur())
            i = 0; // a pupil deleted meanwhile
        QSignalBlocker bloque(cChoixUtilisateur);
        cChoixUtilisateur->setCurrentIndex(i);
    }
    cChoixUtilisateurChange();
}

// Needs a real pupil, a group and an existing password file, then a passed check. It creates the
// two group folders and the pupil's to-validate file if missing, opens that file, and relists the
// bank.
void TForm2::bExoPersoClick()
{
    const QString eleve = cChoixUtilisateur->currentText();
    etat.EleveCourant = eleve == visiteur ? QString() : eleve;
    if (etat.EleveCourant.isEmpty())
        return;
    // A pupil needs a group here; an empty text is a remembered group that has gone.
    const QString groupe = cChoixGroupe->currentText();
    if (groupe == sansGroupe || groupe.isEmpty())
        return;
    if (!existeFichier(FichierMotDePasse(etat.RepertoireGroupe, etat.EleveCourant)))
        return;
    if (!ControlerMotDePasse(true))
        return;
    etat.GroupeCourant = groupe;
    etat.EleveAuthentifie = etat.EleveCourant;
    etat.RepertoireAuthentifie = etat.RepertoireGroupe;

    // Each folder is made with its parents; the first one that cannot be made throws with its
    // path.
    for (const QString& dossier : {DossierItemsPersos(etat.RepertoireExercices) + groupe,
                                   DossierItemsAValider(etat.RepertoireExercices) + groupe})
        if (!creerDossiers(dossier))
            throw ErreurES(dossier);
    const QString fichier = FichierItemsAValider(etat.RepertoireExercices, groupe, etat.EleveCourant);
    if (!existeFichier(fichier) && !CreerFichierVide(fichier))
        throw ErreurES(fichier);
    ouvrirOuPrevenir(resoudreChemin(fichier));
    ListerDossiers();
}

void TForm2::bQuitterClick()
{
    // Only an explicit OK goes on; any other answer keeps the program running.
    if (afficherBoite(QStringLiteral("Veux-tu vraiment quitter le logiciel ?"), TypeBoite::Simple,
                      BoutonsBoite::OkAnnuler)
        != ReponseBoite::Ok)
        return;
    Close();
    fenetreExercice().QuitterLeLogiciel(3000);
}
