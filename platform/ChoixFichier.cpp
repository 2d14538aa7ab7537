/*
 * An open or save file dialog built on the platform's own listing, so that each name is listed and
 * reached as the platform reads it. DialogueFichier keeps the folder shown in dossier_; entrerDans
 * changes it and afficherDossier refills the combo of that folder and its parents, then the list
 * with the folder's subfolders followed by those of its files that pass the chosen filter. accept
 * interprets what was typed: a folder is entered, a last part without a dot gets the default
 * extension, and the mode decides whether the file or its folder must exist, with an optional
 * question before replacing. choisirFichier gives the path only when the dialog was accepted with
 * a choice.
 */
#include "Dialogues.h"

#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

#include "Chemins.h"
#include "DialoguesCommuns.h"
#include "Fichiers.h"
#include "Plateforme.h"

namespace {

using namespace dialogues;

// A file dialog on the platform's own listing: each name is shown as its bytes mean it and
// leads back to those bytes.
class DialogueFichier : public QDialog {
public:
    DialogueFichier(QWidget* parent, const DemandeFichier& d)
        : QDialog(parent), demande_(d), filtres_(lireFiltresWindows(d.filtre))
    {
        const bool ouvrir = d.mode == DemandeFichier::Mode::Ouvrir;
        setWindowTitle(d.titre.isEmpty() ? (ouvrir ? QStringLiteral("Ouvrir") : QStringLiteral("Enregistrer sous"))
                                         : d.titre);
        // Leading dots are stripped, so ".txt" and "txt" both give "txt", added after one dot in
        // accept.
        extension_ = d.extensionDefaut;
        while (extension_.startsWith(QLatin1Char('.')))
            extension_.remove(0, 1);

        auto* grille = new QGridLayout(this);
        auto* lDossier = new QLabel(ouvrir ? QStringLiteral("&Regarder dans :") : QStringLiteral("&Enregistrer dans :"),
                                    this);
        cDossier = new QComboBox(this);
        cDossier->setObjectName(QStringLiteral("cDossier"));
        cDossier->setMinimumContentsLength(40);
        cDossier->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        lDossier->setBuddy(cDossier);
        bParent = new QToolButton(this);
        bParent->setObjectName(QStringLiteral("bParent"));
        bParent->setIcon(style()->standardIcon(QStyle::SP_FileDialogToParent));
        bParent->setToolTip(QStringLiteral("Dossier parent"));
        auto* ligneDossier = new QHBoxLayout;
        ligneDossier->addWidget(cDossier, 1);
        ligneDossier->addWidget(bParent);
        grille->addWidget(lDossier, 0, 0);
        grille->addLayout(ligneDossier, 0, 1, 1, 2);

        eListe = new QListWidget(this);
        eListe->setObjectName(QStringLiteral("eListe"));
        eListe->setMinimumSize(460, 260);
        eListe->installEventFilter(this);
        grille->addWidget(eListe, 1, 0, 1, 3);

        auto* lNom = new QLabel(QStringLiteral("&Nom du fichier :"), this);
        eNomFichier = new QLineEdit(this);
        eNomFichier->setObjectName(QStringLiteral("eNomFichier"));
        lNom->setBuddy(eNomFichier);
        bValider = new QPushButton(ouvrir ? QStringLiteral("Ouvrir") : QStringLiteral("Enregistrer"), this);
        bValider->setDefault(true);
        grille->addWidget(lNom, 2, 0);
        grille->addWidget(eNomFichier, 2, 1);
        grille->addWidget(bValider, 2, 2);

        auto* lFiltre = new QLabel(QStringLiteral("&Type :"), this);
        cFiltre = new QComboBox(this);
        cFiltre->setObjectName(QStringLiteral("cFiltre"));
        lFiltre->setBuddy(cFiltre);
        for (const FiltreFichiers& f : filtres_)
            cFiltre->addItem(f.description);
        bAnnuler = new QPushButton(QStringLiteral("Annuler"), this);
        grille->addWidget(lFiltre, 3, 0);
        grille->addWidget(cFiltre, 3, 1);
        grille->addWidget(bAnnuler, 3, 2);
        // Without a filter, every file is shown and there is nothing to choose.
        lFiltre->setVisible(!filtres_.isEmpty());
        cFiltre->setVisible(!filtres_.isEmpty());
        grille->setColumnStretch(1, 1);

        // activated fires only on the user's choice, not when afficherDossier clears and refills
        // the combo, which would otherwise enter folders during the refill.
        connect(cDossier, &QComboBox::activated, this, [this](int i) { cDossierChange(i); });
        connect(bParent, &QToolButton::clicked, this, [this] { bParentClick(); });
        connect(eListe, &QListWidget::itemClicked, this, [this](QListWidgetItem* e) { eListeClick(e); });
        connect(eListe, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* e) { eListeDblClick(e); });
        // A new filter refills the list of the same folder.
        connect(cFiltre, &QComboBox::currentIndexChanged, this, [this] { afficherDossier(); });
        // The button goes through accept, which may refuse and keep the dialog open.
        connect(bValider, &QPushButton::clicked, this, &QDialog::accept);
        connect(bAnnuler, &QPushButton::clicked, this, &QDialog::reject);

        // The folder asked for, else the current one, as the platform reads them.
        QString depart = d.dossierInitial.isEmpty() ? QString() : resoudreChemin(d.dossierInitial);
        // An initial folder that is not an existing folder falls back to the installed platform's
        // current folder when there is one, else to the process's.
        if (!existeDossier(depart))
            depart = plateformeInstallee() ? plateforme().dossierCourant() : dossierCourantSysteme();
        // "/" when no folder could be read; cleaned and without its final "/", so that the
        // comparisons with "/" in bParentClick and afficherDossier hold.
        dossier_ = depart.isEmpty() ? QStringLiteral("/") : sansBarreFinale(QDir::cleanPath(depart));
        afficherDossier();
        eNomFichier->setFocus();
    }

    void accept() override
    {
        const QString saisi = rognerSaisie(eNomFichier->text());
        // With nothing typed, accept never closes the dialog.
        if (saisi.isEmpty()) {
            // Enter on a folder of the list opens it.
            if (QListWidgetItem* e = eListe->currentItem(); e && e->isSelected() && estDossier(e))
                entrerDans(joindreChemin(dossier_, e->text()));
            return;
        }
        // A typed name is in the folder shown, whatever the process's current folder is.
        QString c = resoudreChemin(QDir::cleanPath(QDir::isAbsolutePath(saisi) ? saisi : joindreChemin(dossier_, saisi)));
        // A typed folder is entered and the field cleared, so that the next Enter does not enter
        // it again.
        if (existeDossier(c)) {
            eNomFichier->clear();
            entrerDans(c);
            return;
        }
        QString nom = saisi;
        // Example: with the default "txt", "notes" becomes "notes.txt", while "notes.old" stays as
        // typed; only the last part is checked, so "a.b/notes" gets it too. nom is what messages
        // show.
        if (!extension_.isEmpty() && !nomDuChemin(c).contains(QLatin1Char('.'))) {
            c = resoudreChemin(c + QLatin1Char('.') + extension_);
            nom += QLatin1Char('.') + extension_;
            // The name with its extension may itself be a folder: it is entered.
            if (existeDossier(c)) {
                eNomFichier->clear();
                entrerDans(c);
                return;
            }
        }
        // Opening needs an existing file; saving needs the folder to exist, since none is created
        // here.
        if (demande_.mode == DemandeFichier::Mode::Ouvrir) {
            if (!existeFichier(c))
                return refuser(QStringLiteral("Le fichier « %1 » est introuvable.").arg(nom));
        } else {
            if (!existeDossier(dossierDuChemin(c)))
                return refuser(QStringLiteral("Le dossier « %1 » est introuvable.").arg(dossierDuChemin(c)));
            if (genreFichier(c) == GenreFichier::Autre)
                return refuser(QStringLiteral("« %1 » n'est pas un fichier.").arg(nom));
            // The question is asked only when the request wants it and a file is there; declining
            // leaves the dialog open.
            if (demande_.confirmerRemplacement && existeFichier(c)
                && !demanderOuiNon(this, windowTitle(),
                                   QStringLiteral("%1 existe déjà.\nVoulez-vous le remplacer ?").arg(nomDuChemin(c))))
                return;
        }
        // The resolved path, names as read.
        choisi_ = c;
        QDialog::accept();
    }

    QString choisi() const { return choisi_; }

protected:
    // Enter on the list opens a folder or chooses a file, and goes no further: the dialog's
    // default button would otherwise act on the name typed.
    bool eventFilter(QObject* objet, QEvent* e) override
    {
        if (objet == eListe && e->type() == QEvent::KeyPress) {
            const int touche = static_cast<QKeyEvent*>(e)->key();
            if (touche == Qt::Key_Return || touche == Qt::Key_Enter) {
                if (QListWidgetItem* element = eListe->currentItem())
                    eListeDblClick(element);
                // Enter is consumed even with no current item, so it never reaches the default
                // button.
                return true;
            }
        }
        return QDialog::eventFilter(objet, e);
    }

private:
    // The UserRole flag set by afficherDossier: true for folders, false for files.
    static bool estDossier(const QListWidgetItem* e) { return e->data(Qt::UserRole).toBool(); }

    // Each entry of the combo holds a whole path, its own or a parent's.
    void cDossierChange(int i)
    {
        entrerDans(cDossier->itemData(i).toString());
    }

    void bParentClick()
    {
        if (dossier_ != QLatin1String("/"))
            entrerDans(dossierDuChemin(dossier_));
    }

    // A click on a file fills the name; a click on a folder leaves the field as it is.
    void eListeClick(QListWidgetItem* e)
    {
        if (e && !estDossier(e))
            eNomFichier->setText(e->text());
    }

    // A folder is entered; a file goes through accept, which checks it by the same rules as a
    // typed name.
    void eListeDblClick(QListWidgetItem* e)
    {
        if (!e)
            return;
        if (estDossier(e))
            return entrerDans(joindreChemin(dossier_, e->text()));
        eNomFichier->setText(e->text());
        accept();
    }

    // An empty or vanished folder is ignored and the folder shown stays.
    void entrerDans(const QString& dossier)
    {
        if (dossier.isEmpty() || !existeDossier(dossier))
            return;
        dossier_ = sansBarreFinale(dossier);
        afficherDossier();
    }

    // Returns nothing, so that "return refuser(...)" ends accept; the field is selected, ready to
    // be typed again.
    void refuser(const QString& texte)
    {
        avertir(this, windowTitle(), texte);
        eNomFichier->setFocus();
        eNomFichier->selectAll();
    }

    // The folder and its parents in the choice of folders; its folders, then its files of the
    // current filter, in the list.
    void afficherDossier()
    {
        const QIcon icone = style()->standardIcon(QStyle::SP_DirIcon);
        cDossier->clear();
        // Example: "/home/a" gives "/home/a", "/home", "/"; the loop ends because dossierDuChemin
        // gives "/" for an entry of the root.
        for (QString d = dossier_;; d = dossierDuChemin(d)) {
            cDossier->addItem(icone, d, d);
            if (d == QLatin1String("/"))
                break;
        }
        cDossier->setCurrentIndex(0);
        bParent->setEnabled(dossier_ != QLatin1String("/"));

        eListe->clear();
        // Folders are listed whatever the filter, hidden ones skipped.
        for (const QString& nom : listerEntrees(dossier_, QStringLiteral("*"), GenreEntree::Dossiers, true)) {
            auto* e = new QListWidgetItem(icone, nom, eListe);
            e->setData(Qt::UserRole, true);
        }
        const int filtre = cFiltre->currentIndex();
        const QIcon fichier = style()->standardIcon(QStyle::SP_FileIcon);
        for (const QString& nom : listerEntrees(dossier_, QStringLiteral("*"), GenreEntree::Fichiers, true))
            if (filtre < 0 || filtre >= filtres_.size() || correspondFiltre(nom, filtres_[filtre])) {
                auto* e = new QListWidgetItem(fichier, nom, eListe);
                e->setData(Qt::UserRole, false);
            }
    }

    DemandeFichier demande_;
    QList<FiltreFichiers> filtres_;
    QString extension_;
    QString dossier_; // the folder shown, as its names read
    QString choisi_;

    QComboBox* cDossier;
    QToolButton* bParent;
    QListWidget* eListe;
    QLineEdit* eNomFichier;
    QComboBox* cFiltre;
    QPushButton* bValider;
    QPushButton* bAnnuler;
};

} // namespace

// Nothing when cancelled or when no path was kept; else the path accept chose.
std::optional<QString> choisirFichier(QWidget* parent, const DemandeFichier& demande)
{
    DialogueFichier d(parent, demande);
    if (d.exec() != QDialog::Accepted || d.choisi().isEmpty())
        return std::nullopt;
    return d.choisi();
}
