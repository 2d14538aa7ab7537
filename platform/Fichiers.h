#pragma once
// Files as the classroom keeps them: on full USB keys and network folders, edited by hand, the
// program killed at the bell. Only regular files are ever opened (a FIFO or a device named like
// a data file must never block the program); a whole file is replaced only through one checked
// write, so that a failure or a kill leaves the old content or the new one, never a mix.
// Symbolic links are followed, but nothing is created through a dangling one.

#include <QByteArray>
#include <QString>
#include <QStringList>

enum class GenreFichier { Absent, Regulier, Dossier, Autre };

// The kind of the entry, links followed; a dangling link is Absent, a FIFO, a device or a
// socket is Autre.
GenreFichier genreFichier(const QString& chemin);
// The same for a name in the file system's bytes, relative to an open folder (or AT_FDCWD).
GenreFichier genreFichierDans(int dossier, const QByteArray& nom);

// A regular file that this user may run, links followed.
bool estExecutable(const QString& chemin);

// The largest file ever read, far above any real classroom file (exercise, results, settings):
// a larger one is refused at once instead of freezing the program while it fills the memory.
constexpr qint64 tailleMaximaleLecture = 64 * 1024 * 1024;

// The whole of a regular file; false when it is missing, not a regular file, unreadable or
// larger than tailleMaximaleLecture. The type is checked before opening and the file opened
// without waiting: never blocks.
bool lireFichierRegulier(const QString& chemin, QByteArray& octets);

// Replaces the file whole (or creates it): a temporary file of a unique name in the same folder,
// every write checked, flushed to disk, closed, renamed over the target, the folder synced. On
// any failure the temporary file is removed, the target is untouched and false is returned.
// Never writes in place: a folder where no file can be created fails that way. Once done, the
// stale temporary files of that folder are removed (supprimerTemporairesPerimes): at the first
// save in that folder in this run, then at most once every ten minutes, so that a save costs no
// more in a folder of a thousand files (on a share, each entry looked at costs the network).
bool ecrireFichierEntier(const QString& chemin, const QByteArray& octets);

// Removes the temporary files of the checked write (".~" + letters and digits + ".tmp") that a
// killed save left in the folder: those unchanged for ten minutes before the folder's last
// change, so that one another instance is writing now is never touched. The folder's time is
// the file server's, as the temporary files' are: a wrong clock on this machine changes nothing.
void supprimerTemporairesPerimes(const QString& dossier);
// Tests only: the time in seconds by which saves tell whether their folder was looked at for
// stale temporary files within ten minutes; a negative value for the machine's monotonic clock.
void fixerHorlogeTemporaires(qint64 secondes);

enum class ResultatAjout { Fait, Absent, Echec };
// Appends to an existing regular file; Absent (nothing done) when there is none. A line torn by
// a kill or a failed append never glues onto the next record: when the file does not end with a
// line end, one is written first, unless this process left that line open itself (a text
// appended without a line end, continued now). A failed append cuts nothing back, since another
// instance may have appended since: what of it reached the file is ended by a line end written
// over its own last bytes.
ResultatAjout ajouterAuFichier(const QString& chemin, const QByteArray& octets);

// Deletes every entry whose name reads exactly as the path's last part, its twins included (a
// link as a link, not what it points to); never one that differs by case, which may be another's
// (the caller resolves the name first where it may). True when none of them is left, also when
// there was none.
bool supprimerFichier(const QString& chemin);
// Deletes only the entry cheminSysteme takes for the path among those that read exactly as it (a
// twin that was read, the others left as they are); true when it is gone, also when there was
// none.
bool supprimerEntree(const QString& chemin);

// Creates each missing file empty, in order. On a failure the files created by this call are
// removed again, echec names the file that could not be created and false is returned.
bool creerFichiersVides(const QStringList& chemins, QString& echec);

// Makes the folder and its missing parents; true when it exists as a folder afterwards.
bool creerDossiers(const QString& chemin);

// Whether a file of this name could exist in the folder: its name, in the file system's
// encoding, within the longest name the folder's file system allows.
bool nomFichierAdmis(const QString& dossier, const QString& nom);

// Tests only: a failure injected at a chosen step of the writes above. While set, the hook is
// asked at each step and a true answer makes that step fail as a real I/O error would. At
// Ecriture it is asked once half the bytes are written: the failure is part-way. Suppression is
// the deletion of a file.
enum class EtapeEcriture { Creation, Ecriture, Synchronisation, Fermeture, Renommage, Suppression };
using PanneEcriture = bool (*)(EtapeEcriture);
void injecterPanneEcriture(PanneEcriture panne);
