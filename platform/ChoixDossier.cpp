/*
 * A folder chooser that shows the file system as a tree read lazily and returns the folder typed
 * or clicked. ModeleDossiers keeps a tree of Noeud under an invisible root whose single child is
 * "/"; a folder's subfolders are listed only when the view expands it or trouver walks through it.
 * DialogueDossier opens the tree on the resolved starting folder and copies a clicked folder's
 * path into the line edit. On accept it resolves the typed text, offers to create a missing
 * folder, and choisirDossier returns the result, or nothing when the dialog is cancelled.
 */
#include "Dialogues.h"

#include <QAbstractItemModel>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>
#include <memory>
#include <vector>

#include "Chemins.h"
#include "DialoguesCommuns.h"
#include "Fichiers.h"

namespace {

using namespace dialogues;

// The folders of the file system as the platform reads them: every name as its bytes mean it,
// whatever system made it. A folder's children are read when it is first opened.
class ModeleDossiers : public QAbstractItemModel {
public:
    // The invisible root is marked read with "/" as its only child, so the top level always shows
    // one row and is never listed; "/" starts unread, so it shows an arrow that can be opened.
    ModeleDossiers(QObject* parent, QIcon icone) : QAbstractItemModel(parent), icone_(std::move(icone))
    {
        auto racine = std::make_unique<Noeud>();
        racine->nom = racine->chemin = QStringLiteral("/");
        racine->parent = &invisible_;
        invisible_.lu = true;
        invisible_.enfants.push_back(std::move(racine));
    }

    // Each index carries its Noeud as internal pointer; a row outside the children gives an
    // invalid index, and index(0, 0) on the top level is always "/".
    QModelIndex index(int ligne, int colonne, const QModelIndex& parent = {}) const override
    {
        const Noeud* n = noeud(parent);
        if (colonne != 0 || ligne < 0 || ligne >= static_cast<int>(n->enfants.size()))
            return {};
        return createIndex(ligne, 0, n->enfants[static_cast<size_t>(ligne)].get());
    }

    // The parent's row is kept in its ligne, so its index is built without searching; "/" hangs
    // from invisible_ and so has an invalid parent.
    QModelIndex parent(const QModelIndex& i) const override
    {
        if (!i.isValid())
            return {};
        const Noeud* parent = noeud(i)->parent;
        return parent == &invisible_ ? QModelIndex() : createIndex(parent->ligne, 0, parent);
    }

    int rowCount(const QModelIndex& parent = {}) const override
    {
        const Noeud* n = noeud(parent);
        // An unread folder reports no rows, so the view asks canFetchMore and fetchMore before it
        // shows any.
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
        // Example: for "/home/Élise/x" with no folder "x", it reads "/", takes "home", reads it,
        // takes "Élise", and stops there, returning Élise's index.
        QModelIndex i = index(0, 0);
        // A relative path is not walked: the answer is "/".
        if (!chemin.startsWith(QLatin1Char('/')))
            return i;
        for (const QString& partie : chemin.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
            lire(i);
            Noeud* n = noeud(i);
            int trouve = -1;
            // An exact name is sought before one equal up to case, so that of two folders
            // differing only by case the one spelt as in the path wins over the first in listing
            // order.
            for (size_t k = 0; k < n->enfants.size() && trouve < 0; ++k)
                if (n->enfants[k]->nom == partie)
                    trouve = static_cast<int>(k);
            for (size_t k = 0; k < n->enfants.size() && trouve < 0; ++k)
                if (memeNom(n->enfants[k]->nom, partie))
                    trouve = static_cast<int>(k);
            if (trouve < 0) {
                const QString c = joindreChemin(n->chemin, partie);
                // "." and ".." are not walked, and a part that is no folder ends the walk at the
                // folder reached so far.
                if (partie == QLatin1String(".") || partie == QLatin1String("..") || !existeDossier(c))
                    return i;
                // A folder that exists but is not in the listing (a hidden one, or one made since
                // it was read) is appended, which keeps every child's ligne right.
                trouve = static_cast<int>(n->enfants.size());
                beginInsertRows(i, trouve, trouve);
                n->enfants.push_back(nouveau(n, partie, trouve));
                endInsertRows();
            }
            i = index(trouve, 0, i);
        }
        return i;
    }

private:
    // chemin is the parent's path joined with nom, names as read; lu tells whether the children
    // were listed.
    struct Noeud {
        QString nom;
        QString chemin;
        Noeud* parent = nullptr;
        int ligne = 0; // among its parent's children, which are only ever added at the end
        std::vector<std::unique_ptr<Noeud>> enfants;
        bool lu = false;
    };

    static std::unique_ptr<Noeud> nouveau(Noeud* parent, const QString& nom, int ligne)
    {
        auto n = std::make_unique<Noeud>();
        n->nom = nom;
        n->chemin = joindreChemin(parent->chemin, nom);
        n->parent = parent;
        n->ligne = ligne;
        return n;
    }

    // An invalid index stands for invisible_; the const_cast lets the const model methods reach a
    // node that lire later fills.
    Noeud* noeud(const QModelIndex& i) const
    {
        return i.isValid() ? static_cast<Noeud*>(i.internalPointer()) : const_cast<Noeud*>(&invisible_);
    }

    // Lists folders only, hidden ones skipped, and once per node.
    void lire(const QModelIndex& i)
    {
        Noeud* n = noeud(i);
        if (n->lu)
            return;
        const QStringList noms = listerEntrees(n->chemin, QStringLiteral("*"), GenreEntree::Dossiers, true);
        // Nothing to insert: the folder is only marked read, and dataChanged lets the view redraw
        // it now that hasChildren is false and its arrow goes.
        if (noms.isEmpty()) {
            n->lu = true;
            if (i.isValid())
                Q_EMIT dataChanged(i, i);
            return;
        }
        // An unread folder has no children yet, since trouver reads a folder before adding to it,
        // so the new rows are 0 to n-1.
        beginInsertRows(i, 0, static_cast<int>(noms.size()) - 1);
        for (const QString& nom : noms)
            n->enfants.push_back(nouveau(n, nom, static_cast<int>(n->enfants.size())));
        // Set before endInsertRows, since rowCount reports 0 for an unread node and the view
        // counts rows when the insertion ends.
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

        // Expanding "/" lists the top folders through the expanded connection.
        eArbre->expand(modele_->index(0, 0));
        if (!depart_.isEmpty()) {
            // Resolved so that its parts match the names in the tree; it is also the base of a
            // relative name typed in accept.
            depart_ = resoudreChemin(depart_);
            const QModelIndex i = modele_->trouver(depart_);
            // Every folder above the one found is opened so that it shows; trouver has read them
            // all already.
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
        // Example: with depart_ "/home/a" and "b/../c" typed, the path is "/home/a/c".
        QString c = QDir::cleanPath(QDir::isAbsolutePath(saisi) ? saisi : joindreChemin(depart_, saisi));
        c = resoudreChemin(c);
        if (!existeDossier(c)) {
            // Something other than a folder already stands at that name: the user is warned and
            // the dialog stays open.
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
        // Kept without its final "/", the root "/" as it is.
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
        // A zero timer runs the scroll after the pending layout, once the tree has its size on the
        // screen.
        QTimer::singleShot(0, this, [this] {
            if (eArbre->currentIndex().isValid())
                eArbre->scrollTo(eArbre->currentIndex(), QAbstractItemView::PositionAtCenter);
        });
    }

private:
    // Clicking or activating a folder only fills the field; accept reads the field, not the
    // selection.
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

} // namespace

// Nothing when the dialog is cancelled; else the folder accept kept.
std::optional<QString> choisirDossier(QWidget* parent, const QString& depart)
{
    DialogueDossier d(parent, depart);
    if (d.exec() != QDialog::Accepted)
        return std::nullopt;
    return d.choisi();
}
