/*
 * Decides which folders and files of an exercise bank are shown, entered or started, and builds
 * the listing that the home screen displays. The free functions judge a folder by its entries:
 * `.txt` files in any letter case, names ending `_AVALIDER.TXT` (proposals, never offered) and
 * subfolders. The browser's `lister` builds the rows in a fixed order: folders, then the pupil's
 * personal file, then exercises. `entrable`, `commencable` and `exercice` are then asked about the
 * chosen row. `dansLaBanque` bounds climbing to folders strictly under the bank root, and `purger`
 * deletes personal files that hold no item.
 */
#include "Arborescences.h"

#include <QDir>

#include "Chemins.h"
#include "Fichiers.h"
#include "ItemsPersos.h"
#include "Texte.h"

namespace {

// Subfolder name that `lister` skips even when it holds exercises.
const QString dossierAValider = QStringLiteral("[Tous les items à valider]");

// The extension is compared after `majusculesAZ`, so "a.txt", "a.Txt" and "a.TXT" all count.
bool extensionTxt(const QString& nom)
{
    return majusculesAZ(nom).endsWith(QLatin1String(".TXT"));
}

// Uses the canonical form of the path when `cheminCanonique` gives one; when it is empty, falls
// back to the resolved path, cleaned, so both sides of a comparison are in the same form.
QString cheminReel(const QString& chemin)
{
    const QString canonique = cheminCanonique(chemin);
    return canonique.isEmpty() ? QDir::cleanPath(resoudreChemin(chemin)) : canonique;
}

} // namespace

bool prenomAutorise(const QString& prenom)
{
    bool autreQuePointsEtBlancs = false;
    for (QChar c : prenom) {
        if (c.unicode() < 32 || c.unicode() == 127)
            return false;
        if (QStringLiteral("\\/:*?\"<>|").contains(c))
            return false;
        if (c != QLatin1Char('.') && c != QLatin1Char(' '))
            autreQuePointsEtBlancs = true;
    }
    return autreQuePointsEtBlancs;
}

QString dossierExercicesPersonnels(const QString& racine)
{
    return DossierItemsPersos(racine);
}

QString fichierExercicesPersonnels(const QString& racine, const QString& groupe, const QString& eleve)
{
    return FichierItemsPersos(racine, groupe, eleve);
}

// Proposal files are matched in any case ("x_avalider.txt" too). They are left out of exercise
// listings and do not make a folder worth showing.
bool estProposition(const QString& nom)
{
    return majusculesAZ(nom).endsWith(QLatin1String("_AVALIDER.TXT"));
}

// True at the first real exercise or the first subfolder of any content. A folder holding only
// proposals, or only non-`.txt` files, is false and so is not listed by `lister`.
bool dossierAvecExercices(const QString& dossier)
{
    const QStringList entrees = listerEntrees(dossier, QStringLiteral("*.*"));
    for (const QString& e : entrees) {
        if (extensionTxt(e) && !estProposition(e))
            return true;
        if (existeDossier(joindreChemin(dossier, e)))
            return true;
    }
    return false;
}

// Looser than `dossierAvecExercices`: here a proposal counts, since any `.txt` or subfolder makes
// the folder enterable.
bool dossierEntrable(const QString& dossier)
{
    const QStringList entrees = listerEntrees(dossier, QStringLiteral("*.*"));
    for (const QString& e : entrees)
        if (extensionTxt(e) || existeDossier(joindreChemin(dossier, e)))
            return true;
    return false;
}

// Walks every group folder under the personal folder and deletes each `.txt` there that has no
// non-empty line; files with content are kept.
void PurgerExercicesPersos(const QString& racine)
{
    const QString personnels = dossierExercicesPersonnels(racine);
    if (!existeDossier(personnels))
        return;
    for (const QString& groupe : listerEntrees(personnels, QStringLiteral("*."))) {
        const QString dossierGroupe = joindreChemin(personnels, groupe);
        for (const QString& f : listerEntrees(dossierGroupe, QStringLiteral("*.txt"), GenreEntree::Fichiers)) {
            const QString chemin = joindreChemin(dossierGroupe, f);
            bool item = false;
            // A file made only of empty lines counts as empty, as does one that yields no line at
            // all.
            for (const QString& l : lireLignes(chemin))
                if (!l.isEmpty()) {
                    item = true;
                    break;
                }
            if (!item)
                supprimerEntree(chemin); // the one read empty: a twin may hold items
        }
    }
}

// True only for a folder strictly under the root. With root "/b": "/b/x" gives true; "/b" gives
// false, because "/b" has 2 characters against 3 for "/b/"; "/bx" gives false because of the added
// slash. An empty argument is always false.
bool dansLaBanque(const QString& dossier, const QString& racine)
{
    if (dossier.isEmpty() || racine.isEmpty())
        return false;
    const QString d = cheminReel(dossier);
    QString r = cheminReel(racine);
    // The trailing slash keeps a sibling such as "/banque2" from passing as inside "/banque".
    if (!r.endsWith(QLatin1Char('/')))
        r += QLatin1Char('/');
    return d.size() > r.size() && d.startsWith(r);
}

// ---- Ombrivelle's browser -------------------------------------------------------------------

QList<EntreeBanque> NavigateurOmbrivelle::lister(const QString& dossier, const QString& personnel) const
{
    // Rows come out in this order: shown folders, then the personal entry, then exercises.
    // `TForm2` relies on row i of its list being `entrees_[i]`.
    QList<EntreeBanque> r;
    // The listing tells the folders: none of them is looked up again.
    for (const QString& nom : listerEntrees(dossier, QStringLiteral("*."), GenreEntree::Dossiers)) {
        if (nom == dossierAValider || !dossierAvecExercices(joindreChemin(dossier, nom)))
            continue;
        // `nom` keeps the real folder name for `joindreChemin`; only `texte`, the displayed label,
        // carries the "[+] " mark.
        r.append({EntreeBanque::Genre::Dossier, nom, QStringLiteral("[+] ") + nom});
    }
    // The personal row has an empty `nom`; `exercice` answers it with the `personnel` path instead
    // of joining a name. Its label is also matched by text in `bImprimeItemsPersosClick`.
    if (!personnel.isEmpty() && existeFichier(personnel))
        r.append({EntreeBanque::Genre::Personnel, QString(), QStringLiteral("Mes exercices personnels")});
    for (const QString& nom : listerEntrees(dossier, QStringLiteral("*.txt"), GenreEntree::Fichiers)) {
        if (estProposition(nom))
            continue;
        // The label drops the last four characters. `exercice` rebuilds the path from that label
        // with a lower-case ".txt": "Verbes.TXT" is shown as "Verbes" and opened as "Verbes.txt".
        r.append({EntreeBanque::Genre::Exercice, nom, nom.chopped(4)});
    }
    return r;
}

// Only folder rows can be entered, and only while the folder still holds a `.txt` or a subfolder
// at the time of the click.
bool NavigateurOmbrivelle::entrable(const QString& dossier, const EntreeBanque& e) const
{
    return e.genre == EntreeBanque::Genre::Dossier && dossierEntrable(joindreChemin(dossier, e.nom));
}

// Personal and exercise rows can be started; folder rows never.
bool NavigateurOmbrivelle::commencable(const QString&, const EntreeBanque& e) const
{
    return e.genre != EntreeBanque::Genre::Dossier;
}

QString NavigateurOmbrivelle::exercice(const QString& dossier, const EntreeBanque& e,
                                       const QString& personnel) const
{
    if (e.genre == EntreeBanque::Genre::Personnel)
        return personnel;
    return joindreChemin(dossier, e.texte + QStringLiteral(".txt"));
}

void NavigateurOmbrivelle::purger(const QString& racine) const
{
    PurgerExercicesPersos(racine);
}
