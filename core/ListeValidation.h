#pragma once
// The validation listing: the pupils' pending items of one group or of every group, shown as
// one text that the teacher edits, then read back into the files. A group header starts a
// group, a pupil header a pupil's section; every other line is an item of that pupil. A
// selection block typed above the first group header holds items for every pupil listed.
//
//   == Items à ajouter pour toute la sélection
//   un item pour tous|réponse
//   ============================== Groupe CM1==============================
//   == Léa==============================
//   un item de Léa|réponse

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// "============================== Groupe " + group + "============================== ".
QString enteteGroupeValidation(const QString& groupe);
// "== " + pupil + "==============================".
QString enteteEleveValidation(const QString& eleve);
// What a line must begin with to be a group header, a selection header (38 characters each).
QString debutEnteteGroupe();
QString debutSelection();

// A name read from a header that cannot name a file of its own folder: empty, ".", or holding
// "/", "\" or "..". Its section is dropped.
bool nomValidationRefuse(const QString& nom);

// The groups offered: folders of the personal-items folder (no dot in their name), in the file
// system's order, whose pending folder holds a "*AValider.txt" file.
QStringList groupesAValider(const QString& racine);

// What a listing read from each pending file, by the file's resolved path: its lines as they
// were, empty ones included. Pupils go on proposing while the teacher edits: a save takes away
// from each file only these, so that what was added since stays pending.
using LignesListees = QHash<QString, QStringList>;

// Appends one group's part of the listing: its header, then for each pending file (file
// system's order) its pupil header and its lines as they are, which go to listees too. A file
// that cannot be read raises the input/output error; the lines appended before it stay.
void ajouterSectionGroupe(const QString& racine, const QString& groupe, QStringList& liste, LignesListees& listees);

// One pupil's section as read back: the item lines under its header, then the selection items.
// Sections naming the same pupil of the same group (up to case, as their files do) are one.
struct SectionValidation {
    QString groupe;
    QString eleve;
    QStringList lignes;
    bool operator==(const SectionValidation&) const = default;
};
QList<SectionValidation> lireListeValidation(const QStringList& liste);

struct OperationFichier {
    enum class Genre {
        Ajouter,   // appended to the file, created when missing
        Reecrire,  // the lines listed from the file replaced by these; what else it holds follows
        Supprimer, // the lines listed from the file taken away; the file deleted when none is left
    };
    Genre genre;
    QString chemin;
    QStringList lignes;
    bool operator==(const OperationFichier&) const = default;
};

// What saving the listing does, in order. Accepting: each pupil's items appended to the
// personal file, then what was listed taken away from the pending file. Keeping them pending:
// each pending file rewritten with what the listing holds for that pupil, then what the file
// holds besides the lines listed from it.
QList<OperationFichier> analyserListeValidation(const QStringList& liste, const QString& racine, bool accepter);

// What the saves of one listing have done so far, kept from a save that failed part-way to the
// next one, so that saving again gives what one successful save would have given: no line twice,
// none lost. For a pending file, the lines of it that are the listing's: those read from it, then,
// once it is rewritten, those written in front; none once they are taken away. For a personal
// file, the lines already appended to it: a save made again appends only the others. What was
// saved stays saved: a line taken out of the listing after it reached a personal file stays there.
struct SuiviValidation {
    LignesListees listees; // pending files
    LignesListees ajoutees; // personal files
};

// Carries the operations out through the checked writes, after what suivi says was done, and
// records each one in suivi as it succeeds. A pending file is read again and changed under the
// lock of its writers: the lines listed from it are taken away, each once (a pupil may propose
// the same line again), and every other line stays pending after the ones written; a file that
// was not listed loses nothing. Every target folder is checked first, so that a header naming a
// group without a folder stops the save before anything is written; a failure raises the
// input/output error at that step.
void appliquerOperations(const QList<OperationFichier>& operations, SuiviValidation& suivi);
// One save of a listing that read listees.
void appliquerOperations(const QList<OperationFichier>& operations, const LignesListees& listees);
