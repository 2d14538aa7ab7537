#include "ArborescenceBilans.h"

#include <algorithm>

#include "Chemins.h"
#include "Etat.h"
#include "FichierMotDePasse.h"
#include "Texte.h"

namespace {

// Every occurrence of a suffix removed, A-Z folded.
QString sansSuffixe(const QString& nom, const QString& suffixe)
{
    QString r = nom;
    const QString cible = majusculesAZ(suffixe);
    for (qsizetype i = majusculesAZ(r).indexOf(cible); i >= 0; i = majusculesAZ(r).indexOf(cible))
        r.remove(i, suffixe.size());
    return r;
}

// A pupil's file is named by the pupil, then "_" or "." and the rest: "Tom_Pwd.txt",
// "Tom_CSF_Exos.txt", and Castiflore's older "Tom.txt".
bool fichierNommePar(const QString& fichier, const QString& eleve)
{
    const qsizetype n = eleve.size();
    return fichier.size() > n && (fichier[n] == QLatin1Char('_') || fichier[n] == QLatin1Char('.'));
}

// The listed pupils whose file an entry may be: the one whose name it begins with as spelt,
// else every one whose name it begins with up to case (it cannot tell which).
QStringList proprietaires(const QStringList& eleves, const QString& entree)
{
    QStringList exacts, memeCasse;
    for (const QString& e : eleves) {
        if (!fichierNommePar(entree, e))
            continue;
        if (entree.startsWith(e))
            exacts.append(e);
        else if (memeNom(entree.left(e.size()), e))
            memeCasse.append(e);
    }
    return exacts.isEmpty() ? memeCasse : exacts;
}

thread_local bool dansLaRegle = false;

// Files made outside the programs can hold two pupils "Tom" and "TOM" in one group. Where the
// name looked up is a pupil's own (listed, or signed in here and deleted meanwhile), an entry
// found only up to case is taken for it unless it may be the file of another pupil of the group:
// "TOM_CSF_Exos.txt" is never Tom's, while an archive's "TOM_CSF_Exos.txt" is Tom's where no
// pupil of that spelling is listed. A name that no pupil has (typed in another case) is the
// listed pupil's that it matches, as on the classroom's file systems.
bool autreCasseAdmise(const QString& dossier, const QString& nom, const QString& entree)
{
    if (dansLaRegle)
        return true; // the roster's own lookup
    dansLaRegle = true;
    const QStringList eleves = listerEleves(dossier);
    dansLaRegle = false;
    const auto de = [&](const QString& eleve) { return nom.startsWith(eleve) && fichierNommePar(nom, eleve); };
    const bool propre =
        (!etat.EleveCourant.isEmpty() && de(etat.EleveCourant)) || std::any_of(eleves.begin(), eleves.end(), de);
    if (!propre)
        return true;
    for (const QString& e : proprietaires(eleves, entree))
        if (!de(e))
            return false;
    return true;
}

// From the start of any program that has pupils.
[[maybe_unused]] const bool regleInstallee = (definirRegleAutreCasse(autreCasseAdmise), true);

} // namespace

QStringList listerGroupes(const QString& repertoireBilans)
{
    // An empty path would list the current folder: the exercise bank's folders as groups.
    if (repertoireBilans.isEmpty())
        return {};
    return listerEntrees(repertoireBilans, QStringLiteral("*."));
}

QStringList listerEleves(const QString& repertoireGroupe)
{
    if (repertoireGroupe.isEmpty())
        return {};
    QStringList r;
    const QStringList fichiers =
        listerEntrees(repertoireGroupe, QStringLiteral("*") + suffixeMotDePasse(), GenreEntree::Fichiers);
    for (const QString& f : fichiers)
        r.append(sansSuffixe(f, suffixeMotDePasse()));
    return r;
}

QString repertoireDuGroupe(const QString& repertoireBilans, const QString& groupe)
{
    if (repertoireBilans.isEmpty() || groupe.isEmpty())
        return repertoireBilans;
    return repertoireBilans + groupe + QLatin1Char('/');
}
