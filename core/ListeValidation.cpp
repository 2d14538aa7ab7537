#include "ListeValidation.h"

#include <QFileInfo>
#include <QHash>
#include <QSet>

#include "Chemins.h"
#include "ErreurES.h"
#include "Fichiers.h"
#include "ItemsPersos.h"
#include "Texte.h"
#include "Verrou.h"

namespace {

const QString trenteEgal(30, QLatin1Char('='));
const QString deuxEgal = QStringLiteral("==");
const QString debutEleve = QStringLiteral("== ");
const QString suffixeAValider = QStringLiteral("_AValider.txt");
const QString enteteGroupe = trenteEgal + QStringLiteral(" Groupe ");
const QString enteteSelection = QStringLiteral("== Items à ajouter pour toute la sélec");

// Every occurrence of the pattern removed, letters A-Z without regard to case, left to right;
// what the removals bring together is not searched again.
QString retirerTout(const QString& texte, const QString& motif)
{
    const QString plie = majusculesAZ(texte);
    const QString cherche = majusculesAZ(motif);
    QString r;
    qsizetype debut = 0;
    for (qsizetype i = plie.indexOf(cherche); i >= 0; i = plie.indexOf(cherche, debut)) {
        r += QStringView(texte).mid(debut, i - debut);
        debut = i + cherche.size();
    }
    r += QStringView(texte).mid(debut);
    return r;
}

// The lines less those to take away, each of them taking away one equal line, in the lines'
// order; what found no equal line is left in aRetirer.
QStringList retirerUneFois(const QStringList& lignes, QStringList& aRetirer)
{
    QHash<QString, int> fois;
    for (const QString& l : std::as_const(aRetirer))
        ++fois[l];
    QStringList r;
    for (const QString& l : lignes) {
        const auto it = fois.find(l);
        if (it != fois.end() && *it > 0)
            --*it;
        else
            r.append(l);
    }
    QStringList restent;
    for (const QString& l : std::as_const(aRetirer)) {
        int& n = fois[l];
        if (n > 0) {
            --n;
            restent.append(l);
        }
    }
    aRetirer = restent;
    return r;
}

// The lines less those listed: what was added since the listing, in the file's order.
QStringList sansLesListees(const QStringList& lignes, QStringList listees)
{
    return retirerUneFois(lignes, listees);
}

// How often a pending file that keeps changing under an editor is read again before giving up.
constexpr int essaisEnAttente = 20;

// A pending file (reel, resolved from chemin), under the lock that the pupils' additions take:
// the lines listed from it taken away, the lines given written in front of what is left.
// Accepting (no lines given), the file is deleted when nothing is left.
void remplacerListees(const QString& chemin, const QString& reel, const QStringList& listees, const QStringList& devant,
                      bool accepter)
{
    const VerrouFichier verrou(reel);
    if (!verrou.pris())
        throw ErreurES(chemin);
    for (int essai = 0; essai < essaisEnAttente; ++essai) {
        QByteArray avant;
        const bool present = lireFichierRegulier(reel, avant);
        if (!present) {
            const GenreFichier genre = genreFichier(reel);
            if (genre == GenreFichier::Regulier || (genre != GenreFichier::Absent && !accepter))
                throw ErreurES(chemin);
            if (accepter)
                return; // nothing listed can be taken from what is no file
        }
        const QStringList lues = decouperLignes(decoderFichier(avant));
        const QStringList reste = sansLesListees(lues, listees);
        if (present && devant.isEmpty() && reste.size() == lues.size())
            return; // nothing of it was listed: the file stays as the pupil left it
        const QStringList lignes = devant + reste;
        // The pupil's own editor saves without our lock, often by writing a new file and renaming
        // it over this one. The file is read once more just before the rewrite, and the work
        // starts again when it has changed: that narrows the window in which an editor's save
        // is overwritten, it does not close it (a save that lands between this read and the
        // rename is replaced).
        QByteArray encore;
        if (lireFichierRegulier(reel, encore) != present || encore != avant)
            continue;
        if (accepter && lignes.isEmpty()) {
            if (!supprimerEntree(reel))
                throw ErreurES(chemin);
        } else if (!ecrireFichierEntier(reel, encoderFichierComme(texteDesLignes(lignes), avant))) {
            throw ErreurES(chemin);
        }
        return;
    }
    throw ErreurES(chemin);
}

} // namespace

QString debutEnteteGroupe()
{
    return enteteGroupe;
}

QString debutSelection()
{
    return enteteSelection;
}

QString enteteGroupeValidation(const QString& groupe)
{
    return enteteGroupe + groupe + trenteEgal + QLatin1Char(' ');
}

QString enteteEleveValidation(const QString& eleve)
{
    return debutEleve + eleve + trenteEgal;
}

bool nomValidationRefuse(const QString& nom)
{
    return nom.isEmpty() || nom == QLatin1String(".") || nom.contains(QLatin1Char('/'))
           || nom.contains(QLatin1Char('\\')) || nom.contains(QLatin1String(".."));
}

QStringList groupesAValider(const QString& racine)
{
    QStringList r;
    const QString personnels = DossierItemsPersos(racine);
    if (!existeDossier(personnels))
        return r;
    for (const QString& groupe : listerEntrees(personnels, QStringLiteral("*."), GenreEntree::Dossiers)) {
        const QString enAttente = DossierItemsAValider(racine) + groupe;
        if (existeDossier(enAttente)
            && !listerEntrees(enAttente, QStringLiteral("*AValider.txt"), GenreEntree::Fichiers).isEmpty())
            r.append(groupe);
    }
    return r;
}

void ajouterSectionGroupe(const QString& racine, const QString& groupe, QStringList& liste, LignesListees& listees)
{
    liste.append(enteteGroupeValidation(groupe));
    const QString dossier = DossierItemsAValider(racine) + groupe;
    if (!existeDossier(dossier))
        return;
    for (const QString& f : listerEntrees(dossier, QLatin1Char('*') + suffixeAValider, GenreEntree::Fichiers)) {
        liste.append(enteteEleveValidation(retirerTout(f, suffixeAValider)));
        const QString chemin = joindreChemin(dossier, f);
        const QStringList lignes = lireLignes(chemin);
        liste.append(lignes);
        listees[resoudreChemin(chemin)] += lignes;
    }
}

QList<SectionValidation> lireListeValidation(const QStringList& liste)
{
    QList<SectionValidation> sections;
    QString groupe;
    bool selection = false;
    QStringList itemsSelection;
    qsizetype ouverte = -1; // the section the item lines go to
    QHash<QString, qsizetype> parFichier; // group and pupil folded as file names are, "/" between

    // A section ends with the selection items: they reach every pupil of the listing.
    auto fermer = [&] {
        if (ouverte >= 0)
            sections[ouverte].lignes.append(itemsSelection);
        ouverte = -1;
    };

    for (const QString& ligne : liste) {
        const bool egal = ligne.startsWith(deuxEgal);
        if (ligne.startsWith(enteteSelection))
            selection = true;
        if (selection && !egal && !ligne.isEmpty())
            itemsSelection.append(ligne);

        if (ligne.startsWith(enteteGroupe)) {
            // A group header also ends the pupil above it: the lines under it, before any pupil
            // header, belong to no pupil.
            selection = false;
            fermer();
            groupe = rogner(retirerTout(retirerTout(ligne, enteteGroupe), trenteEgal));
            if (nomValidationRefuse(groupe))
                groupe.clear();
        } else if (!groupe.isEmpty() && egal) {
            fermer();
            const QString eleve = retirerTout(retirerTout(ligne, trenteEgal), debutEleve);
            if (nomValidationRefuse(eleve))
                continue;
            const QString cle = plierNom(groupe) + QLatin1Char('/') + plierNom(eleve);
            ouverte = parFichier.value(cle, -1);
            if (ouverte < 0) {
                sections.append({groupe, eleve, {}});
                ouverte = sections.size() - 1;
                parFichier.insert(cle, ouverte);
            }
        } else if (ouverte >= 0 && !egal && !ligne.isEmpty()) {
            sections[ouverte].lignes.append(ligne);
        }
    }
    fermer();
    return sections;
}

QList<OperationFichier> analyserListeValidation(const QStringList& liste, const QString& racine, bool accepter)
{
    QList<OperationFichier> r;
    for (const SectionValidation& s : lireListeValidation(liste)) {
        const QString enAttente = FichierItemsAValider(racine, s.groupe, s.eleve);
        if (accepter) {
            // The pending file goes only once its items are safe in the personal file.
            r.append({OperationFichier::Genre::Ajouter, FichierItemsPersos(racine, s.groupe, s.eleve), s.lignes});
            r.append({OperationFichier::Genre::Supprimer, enAttente, {}});
        } else {
            r.append({OperationFichier::Genre::Reecrire, enAttente, s.lignes});
        }
    }
    return r;
}

void appliquerOperations(const QList<OperationFichier>& operations, SuiviValidation& suivi)
{
    for (const OperationFichier& o : operations)
        if (o.genre != OperationFichier::Genre::Supprimer && !existeDossier(QFileInfo(o.chemin).path()))
            throw ErreurES(o.chemin);
    // What the saves before this one left: each file's listed lines are dealt with once, even
    // when two headers lead to one file, and a line they appended is not appended again.
    LignesListees aTraiter = suivi.listees;
    LignesListees dejaAjoutees = suivi.ajoutees;
    QSet<QString> reecrits;
    for (const OperationFichier& o : operations) {
        const QString reel = resoudreChemin(o.chemin);
        switch (o.genre) {
        case OperationFichier::Genre::Ajouter: {
            const QStringList reste = retirerUneFois(o.lignes, dejaAjoutees[reel]);
            ajouterItems(o.chemin, reste);
            suivi.ajoutees[reel] += reste;
            break;
        }
        case OperationFichier::Genre::Reecrire:
            remplacerListees(o.chemin, reel, aTraiter.take(reel), o.lignes, false);
            // What it holds of the listing now is what was written in front.
            if (reecrits.contains(reel))
                suivi.listees[reel] += o.lignes;
            else
                suivi.listees[reel] = o.lignes;
            reecrits.insert(reel);
            break;
        case OperationFichier::Genre::Supprimer:
            remplacerListees(o.chemin, reel, aTraiter.take(reel), {}, true);
            suivi.listees.remove(reel);
            break;
        }
    }
}

void appliquerOperations(const QList<OperationFichier>& operations, const LignesListees& listees)
{
    SuiviValidation suivi{listees, {}};
    appliquerOperations(operations, suivi);
}
