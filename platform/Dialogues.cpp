#include "Dialogues.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFontDatabase>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>
#include <memory>
#include <vector>

#include "Chemins.h"
#include "Fichiers.h"
#include "Plateforme.h"

QList<FiltreFichiers> lireFiltresWindows(const QString& filtre)
{
    QList<FiltreFichiers> r;
    const QStringList parties = filtre.split(QLatin1Char('|'));
    // A description left without its patterns is ignored, as Windows does.
    for (qsizetype i = 0; i + 1 < parties.size(); i += 2) {
        FiltreFichiers f;
        for (const QString& m : parties[i + 1].split(QLatin1Char(';'))) {
            const QString motif = m.trimmed();
            if (!motif.isEmpty())
                f.motifs.append(motif);
        }
        if (f.motifs.isEmpty())
            continue;
        f.description = parties[i].trimmed().isEmpty() ? f.motifs.join(QLatin1Char(';')) : parties[i];
        r.append(f);
    }
    return r;
}

bool correspondFiltre(const QString& nom, const FiltreFichiers& filtre)
{
    for (const QString& m : filtre.motifs)
        if (correspondMotif(nom, m))
            return true;
    return false;
}

namespace {

// "OK" (the default) and "Annuler" at the foot of one of our dialogs.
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
    QMessageBox b(QMessageBox::Question, titre, texte, QMessageBox::NoButton, parent);
    QPushButton* oui = b.addButton(QStringLiteral("Oui"), QMessageBox::YesRole);
    QPushButton* non = b.addButton(QStringLiteral("Non"), QMessageBox::NoRole);
    b.setDefaultButton(oui);
    b.setEscapeButton(non);
    b.exec();
    return b.clickedButton() == oui;
}

void avertir(QWidget* parent, const QString& titre, const QString& texte)
{
    QMessageBox b(QMessageBox::Warning, titre, texte, QMessageBox::NoButton, parent);
    b.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    b.exec();
}

QString sansBarreFinale(QString chemin)
{
    while (chemin.size() > 1 && chemin.endsWith(QLatin1Char('/')))
        chemin.chop(1);
    return chemin;
}

// Blanks and control characters at both ends of a typed path are not part of it.
QString rognerSaisie(const QString& s)
{
    qsizetype debut = 0, fin = s.size();
    while (debut < fin && s[debut].unicode() <= 32)
        ++debut;
    while (fin > debut && s[fin - 1].unicode() <= 32)
        --fin;
    return s.mid(debut, fin - debut);
}

// ---- Font

// The colours of the font dialog, as the Windows one lists them.
struct CouleurNommee {
    const char* nom;
    QRgb rgb;
};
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
    peintre.drawRect(0, 0, p.width() - 1, p.height() - 1);
    return QIcon(p);
}

// Qt's font dialog as a part of ours: whatever would close it closes ours.
class PoliceIntegree : public QFontDialog {
public:
    PoliceIntegree(QDialog* cadre) : QFontDialog(cadre), cadre_(cadre)
    {
        setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
        setWindowFlags(Qt::Widget);
    }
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
        const int e = qAbs(QFontDatabase::weight(famille, s) - poidsVoulu);
        if (QFontDatabase::bold(famille, s) != f.bold())
            continue;
        if (meilleur.isEmpty() || e < ecart || (e == ecart && s.size() < meilleur.size())) {
            meilleur = s;
            ecart = e;
        }
    }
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
        indexDepart_ = -1;
        for (const CouleurNommee& c : couleursPolice) {
            couleur_->addItem(pastille(QColor(c.rgb)), QString::fromUtf8(c.nom), QColor(c.rgb));
            if (QColor(c.rgb) == actuelle)
                indexDepart_ = couleur_->count() - 1;
        }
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
        auto* effets = effet && effet->parentWidget() ? qobject_cast<QBoxLayout*>(effet->parentWidget()->layout()) : nullptr;
        if (effets)
            effets->addLayout(ligne);
        else
            disposition->addLayout(ligne);

        ajouterOkAnnuler(this, disposition);

        connect(couleur_, &QComboBox::currentIndexChanged, this, [this] { colorerApercu(); });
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
    int indexDepart_ = 0;
};

// ---- Folder

// The folders of the file system as the platform reads them: every name as its bytes mean it,
// whatever system made it. A folder's children are read when it is first opened.
class ModeleDossiers : public QAbstractItemModel {
public:
    ModeleDossiers(QObject* parent, QIcon icone) : QAbstractItemModel(parent), icone_(std::move(icone))
    {
        auto racine = std::make_unique<Noeud>();
        racine->nom = racine->chemin = QStringLiteral("/");
        racine->parent = &invisible_;
        invisible_.lu = true;
        invisible_.enfants.push_back(std::move(racine));
    }

    QModelIndex index(int ligne, int colonne, const QModelIndex& parent = {}) const override
    {
        const Noeud* n = noeud(parent);
        if (colonne != 0 || ligne < 0 || ligne >= static_cast<int>(n->enfants.size()))
            return {};
        return createIndex(ligne, 0, n->enfants[static_cast<size_t>(ligne)].get());
    }

    QModelIndex parent(const QModelIndex& i) const override
    {
        if (!i.isValid())
            return {};
        return indexDe(noeud(i)->parent);
    }

    int rowCount(const QModelIndex& parent = {}) const override
    {
        const Noeud* n = noeud(parent);
        return n->lu ? static_cast<int>(n->enfants.size()) : 0;
    }
    int columnCount(const QModelIndex& = {}) const override { return 1; }
    // Unread, a folder may hold others: it can be opened.
    bool hasChildren(const QModelIndex& parent = {}) const override
    {
        const Noeud* n = noeud(parent);
        return !n->lu || !n->enfants.empty();
    }
    bool canFetchMore(const QModelIndex& parent) const override { return !noeud(parent)->lu; }
    void fetchMore(const QModelIndex& parent) override { lire(parent); }

    QVariant data(const QModelIndex& i, int role) const override
    {
        if (!i.isValid())
            return {};
        if (role == Qt::DisplayRole)
            return noeud(i)->nom;
        // The whole path, for a name too long for the tree.
        if (role == Qt::ToolTipRole)
            return noeud(i)->chemin;
        if (role == Qt::DecorationRole)
            return icone_;
        return {};
    }

    QString chemin(const QModelIndex& i) const { return i.isValid() ? noeud(i)->chemin : QString(); }

    // The deepest folder of the path (names as read, absolute) that is in the tree, every folder
    // on the way read. A folder left out of the listing (hidden) but named by the path is added.
    QModelIndex trouver(const QString& chemin)
    {
        QModelIndex i = index(0, 0);
        if (!chemin.startsWith(QLatin1Char('/')))
            return i;
        for (const QString& partie : chemin.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
            lire(i);
            Noeud* n = noeud(i);
            int trouve = -1;
            for (size_t k = 0; k < n->enfants.size() && trouve < 0; ++k)
                if (n->enfants[k]->nom == partie)
                    trouve = static_cast<int>(k);
            for (size_t k = 0; k < n->enfants.size() && trouve < 0; ++k)
                if (memeNom(n->enfants[k]->nom, partie))
                    trouve = static_cast<int>(k);
            if (trouve < 0) {
                const QString c = joindreChemin(n->chemin, partie);
                if (partie == QLatin1String(".") || partie == QLatin1String("..") || !existeDossier(c))
                    return i;
                trouve = static_cast<int>(n->enfants.size());
                beginInsertRows(i, trouve, trouve);
                n->enfants.push_back(nouveau(n, partie));
                endInsertRows();
            }
            i = index(trouve, 0, i);
        }
        return i;
    }

private:
    struct Noeud {
        QString nom;
        QString chemin;
        Noeud* parent = nullptr;
        std::vector<std::unique_ptr<Noeud>> enfants;
        bool lu = false;
    };

    static std::unique_ptr<Noeud> nouveau(Noeud* parent, const QString& nom)
    {
        auto n = std::make_unique<Noeud>();
        n->nom = nom;
        n->chemin = joindreChemin(parent->chemin, nom);
        n->parent = parent;
        return n;
    }

    Noeud* noeud(const QModelIndex& i) const
    {
        return i.isValid() ? static_cast<Noeud*>(i.internalPointer()) : const_cast<Noeud*>(&invisible_);
    }

    QModelIndex indexDe(Noeud* n) const
    {
        if (!n || n == &invisible_)
            return {};
        const auto& freres = n->parent->enfants;
        for (size_t k = 0; k < freres.size(); ++k)
            if (freres[k].get() == n)
                return createIndex(static_cast<int>(k), 0, n);
        return {};
    }

    void lire(const QModelIndex& i)
    {
        Noeud* n = noeud(i);
        if (n->lu)
            return;
        const QStringList noms = listerEntrees(n->chemin, QStringLiteral("*"), GenreEntree::Dossiers, true);
        if (noms.isEmpty()) {
            n->lu = true;
            if (i.isValid())
                Q_EMIT dataChanged(i, i);
            return;
        }
        beginInsertRows(i, 0, static_cast<int>(noms.size()) - 1);
        for (const QString& nom : noms)
            n->enfants.push_back(nouveau(n, nom));
        n->lu = true;
        endInsertRows();
    }

    Noeud invisible_;
    QIcon icone_;
};

class DialogueDossier : public QDialog {
public:
    DialogueDossier(QWidget* parent, const QString& depart) : QDialog(parent), depart_(depart)
    {
        setWindowTitle(QStringLiteral("Sélectionner un dossier"));
        auto* disposition = new QVBoxLayout(this);
        auto* etiquette = new QLabel(QStringLiteral("&Dossier :"), this);
        eDossier = new QLineEdit(sansBarreFinale(depart), this);
        eDossier->setObjectName(QStringLiteral("eDossier"));
        etiquette->setBuddy(eDossier);
        disposition->addWidget(etiquette);
        disposition->addWidget(eDossier);

        modele_ = new ModeleDossiers(this, style()->standardIcon(QStyle::SP_DirIcon));
        eArbre = new QTreeView(this);
        eArbre->setObjectName(QStringLiteral("eArbre"));
        eArbre->setModel(modele_);
        eArbre->setHeaderHidden(true);
        eArbre->setUniformRowHeights(true);
        eArbre->setMinimumSize(420, 300);
        disposition->addWidget(eArbre);
        // A folder opened by the user is read then.
        connect(eArbre, &QTreeView::expanded, modele_, [this](const QModelIndex& i) { modele_->fetchMore(i); });
        connect(eArbre, &QTreeView::clicked, this, [this](const QModelIndex& i) { eArbreClick(i); });
        connect(eArbre, &QTreeView::activated, this, [this](const QModelIndex& i) { eArbreClick(i); });

        eArbre->expand(modele_->index(0, 0));
        if (!depart_.isEmpty()) {
            depart_ = resoudreChemin(depart_);
            const QModelIndex i = modele_->trouver(depart_);
            for (QModelIndex p = i.parent(); p.isValid(); p = p.parent())
                eArbre->expand(p);
            eArbre->expand(i);
            eArbre->setCurrentIndex(i);
        }

        ajouterOkAnnuler(this, disposition);
        eDossier->setFocus();
        eDossier->selectAll();
    }

    void accept() override
    {
        const QString saisi = rognerSaisie(eDossier->text());
        if (saisi.isEmpty()) {
            avertir(this, windowTitle(), QStringLiteral("Indiquez un dossier."));
            return;
        }
        QString c = QDir::cleanPath(QDir::isAbsolutePath(saisi) ? saisi : joindreChemin(depart_, saisi));
        c = resoudreChemin(c);
        if (!existeDossier(c)) {
            if (genreFichier(c) != GenreFichier::Absent) {
                avertir(this, windowTitle(), QStringLiteral("« %1 » n'est pas un dossier.").arg(c));
                return;
            }
            if (!demanderOuiNon(this, windowTitle(),
                                QStringLiteral("Le dossier « %1 » n'existe pas.\nVoulez-vous le créer ?").arg(c)))
                return;
            // Each part that exists is taken by its own bytes: the new folder goes inside it.
            if (!creerDossiers(c)) {
                avertir(this, windowTitle(),
                        QStringLiteral("Le dossier « %1 » n'a pas pu être créé.").arg(c));
                return;
            }
        }
        choisi_ = sansBarreFinale(c);
        QDialog::accept();
    }

    QString choisi() const { return choisi_; }

protected:
    // A tree not yet laid out on the screen does not scroll: once it is, the starting folder
    // comes into view.
    void showEvent(QShowEvent* e) override
    {
        QDialog::showEvent(e);
        QTimer::singleShot(0, this, [this] {
            if (eArbre->currentIndex().isValid())
                eArbre->scrollTo(eArbre->currentIndex(), QAbstractItemView::PositionAtCenter);
        });
    }

private:
    void eArbreClick(const QModelIndex& i)
    {
        if (i.isValid())
            eDossier->setText(sansBarreFinale(modele_->chemin(i)));
    }

    QLineEdit* eDossier;
    QTreeView* eArbre;
    ModeleDossiers* modele_;
    QString depart_;
    QString choisi_;
};

// ---- File

// The last part of a path.
QString nomDe(const QString& chemin)
{
    return chemin.mid(chemin.lastIndexOf(QLatin1Char('/')) + 1);
}

// The folder of a path: "/" for the entries of the root.
QString dossierDe(const QString& chemin)
{
    const qsizetype barre = chemin.lastIndexOf(QLatin1Char('/'));
    return barre <= 0 ? QStringLiteral("/") : chemin.left(barre);
}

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

        connect(cDossier, &QComboBox::activated, this, [this](int i) { cDossierChange(i); });
        connect(bParent, &QToolButton::clicked, this, [this] { bParentClick(); });
        connect(eListe, &QListWidget::itemClicked, this, [this](QListWidgetItem* e) { eListeClick(e); });
        connect(eListe, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* e) { eListeDblClick(e); });
        connect(cFiltre, &QComboBox::currentIndexChanged, this, [this] { afficherDossier(); });
        connect(bValider, &QPushButton::clicked, this, &QDialog::accept);
        connect(bAnnuler, &QPushButton::clicked, this, &QDialog::reject);

        // The folder asked for, else the current one, as the platform reads them.
        QString depart = d.dossierInitial.isEmpty() ? QString() : resoudreChemin(d.dossierInitial);
        if (!existeDossier(depart))
            depart = plateformeInstallee() ? plateforme().dossierCourant() : dossierCourantSysteme();
        dossier_ = depart.isEmpty() ? QStringLiteral("/") : sansBarreFinale(QDir::cleanPath(depart));
        afficherDossier();
        eNomFichier->setFocus();
    }

    void accept() override
    {
        const QString saisi = rognerSaisie(eNomFichier->text());
        if (saisi.isEmpty()) {
            // Enter on a folder of the list opens it.
            if (QListWidgetItem* e = eListe->currentItem(); e && e->isSelected() && estDossier(e))
                entrerDans(joindreChemin(dossier_, e->text()));
            return;
        }
        // A typed name is in the folder shown, whatever the process's current folder is.
        QString c = resoudreChemin(QDir::cleanPath(QDir::isAbsolutePath(saisi) ? saisi : joindreChemin(dossier_, saisi)));
        if (existeDossier(c)) {
            eNomFichier->clear();
            entrerDans(c);
            return;
        }
        QString nom = saisi;
        if (!extension_.isEmpty() && !nomDe(c).contains(QLatin1Char('.'))) {
            c = resoudreChemin(c + QLatin1Char('.') + extension_);
            nom += QLatin1Char('.') + extension_;
            if (existeDossier(c)) {
                eNomFichier->clear();
                entrerDans(c);
                return;
            }
        }
        if (demande_.mode == DemandeFichier::Mode::Ouvrir) {
            if (!existeFichier(c))
                return refuser(QStringLiteral("Le fichier « %1 » est introuvable.").arg(nom));
        } else {
            if (!existeDossier(dossierDe(c)))
                return refuser(QStringLiteral("Le dossier « %1 » est introuvable.").arg(dossierDe(c)));
            if (genreFichier(c) == GenreFichier::Autre)
                return refuser(QStringLiteral("« %1 » n'est pas un fichier.").arg(nom));
            if (demande_.confirmerRemplacement && existeFichier(c)
                && !demanderOuiNon(this, windowTitle(),
                                   QStringLiteral("%1 existe déjà.\nVoulez-vous le remplacer ?").arg(nomDe(c))))
                return;
        }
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
                return true;
            }
        }
        return QDialog::eventFilter(objet, e);
    }

private:
    static bool estDossier(const QListWidgetItem* e) { return e->data(Qt::UserRole).toBool(); }

    void cDossierChange(int i)
    {
        entrerDans(cDossier->itemData(i).toString());
    }

    void bParentClick()
    {
        if (dossier_ != QLatin1String("/"))
            entrerDans(dossierDe(dossier_));
    }

    void eListeClick(QListWidgetItem* e)
    {
        if (e && !estDossier(e))
            eNomFichier->setText(e->text());
    }

    void eListeDblClick(QListWidgetItem* e)
    {
        if (!e)
            return;
        if (estDossier(e))
            return entrerDans(joindreChemin(dossier_, e->text()));
        eNomFichier->setText(e->text());
        accept();
    }

    void entrerDans(const QString& dossier)
    {
        if (dossier.isEmpty() || !existeDossier(dossier))
            return;
        dossier_ = sansBarreFinale(dossier);
        afficherDossier();
    }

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
        for (QString d = dossier_;; d = dossierDe(d)) {
            cDossier->addItem(icone, d, d);
            if (d == QLatin1String("/"))
                break;
        }
        cDossier->setCurrentIndex(0);
        bParent->setEnabled(dossier_ != QLatin1String("/"));

        eListe->clear();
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

std::optional<Police> choisirPolice(QWidget* parent, const Police& depart)
{
    DialoguePolice d(parent, depart);
    if (d.exec() != QDialog::Accepted)
        return std::nullopt;
    return d.choisie();
}

std::optional<QString> choisirDossier(QWidget* parent, const QString& depart)
{
    DialogueDossier d(parent, depart);
    if (d.exec() != QDialog::Accepted)
        return std::nullopt;
    return d.choisi();
}

std::optional<QString> choisirFichier(QWidget* parent, const DemandeFichier& demande)
{
    DialogueFichier d(parent, demande);
    if (d.exec() != QDialog::Accepted || d.choisi().isEmpty())
        return std::nullopt;
    return d.choisi();
}
