#pragma once
// File names as the classroom's data expect them: every name is found without regard to case,
// and listings come sorted as the classroom's Windows machines list them.
//
// A name on disk is bytes. Banks and results folders come from archives made on Windows
// (Windows-1252 names) and on Macs (decomposed names, "e" + U+0301): the programs show, compare
// and log a name as its bytes mean it, composed, and always open the entry by its own bytes. A
// bank is never renamed: it may be a read-only share, read by several machines at once.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

// The name an entry's bytes mean: UTF-8 when they are valid UTF-8, else Windows-1252; composed
// (NFC). A leading byte-order mark of a UTF-8 name is no part of it (kept when nothing follows).
QString nomDepuisOctets(QByteArrayView octets);
// A whole path read so, part by part (the current folder, the program's own path).
QString cheminDepuisOctets(QByteArrayView octets);
// The bytes a new entry of that name takes: UTF-8, composed; after a mark when the name itself
// begins with one, so that it reads back as the name.
QByteArray octetsDuNom(const QString& nom);

// Twins: several entries of one folder whose names read the same. Of them, the one taken (by
// listings and lookups alike) is the first that exists of these spellings: (1) composed UTF-8,
// (2) decomposed UTF-8, (3) Windows-1252, (4) composed UTF-8 after a byte-order mark, (5)
// decomposed after a mark; else, of the other spellings that read the same (partly decomposed,
// marks in another order...), the one whose bytes come first.

// The bytes of the entry a path names, each part being the twin taken of those whose name means
// that part (see above), else the first in listing order of the same name up to case that
// RegleAutreCasse (below) does not refuse. A part is looked up by trying its spellings (1) to (5)
// directly; its folder is listed only when none exists. Parts that exist in no spelling are spelt
// as octetsDuNom spells them: a file created there takes that name. Every access to the file
// system goes through it.
QByteArray cheminSysteme(const QString& chemin);

// Where a folder holds the entries of several owners whose names differ only by case (two
// pupils "Tom" and "TOM" of a group, from files made outside the programs), an entry found only
// up to case may belong to another: the layer that knows the owners tells, for the folder (as
// read), the name looked up and the entry's name, whether the entry may stand for the name.
// Those it refuses are passed over, as if absent. Unset, every one may.
using RegleAutreCasse = bool (*)(const QString& dossier, const QString& nom, const QString& entree);
void definirRegleAutreCasse(RegleAutreCasse regle);

// Tests only: whether a path that is there as spelt in UTF-8 is taken at once, in one lstat (the
// default). Without it every path is looked up part by part, which must give the same.
void fixerEssaiDirect(bool essayer);

// The bytes of every entry whose name reads exactly as the path's last part (all its twins), in
// the folder cheminSysteme finds for the rest of the path, sorted; empty when there is none.
QList<QByteArray> cheminsSystemeJumeaux(const QString& chemin);

// The path with its links and "." and ".." resolved, as the names read; empty when it does not
// lead to an existing entry.
QString cheminCanonique(const QString& chemin);

// The process's own current folder, read from its bytes; empty when it cannot be read (a folder
// removed since).
QString dossierCourantSysteme();

// A relative name joined to the platform's current folder; absolute names stay as they are.
QString cheminAbsolu(const QString& chemin);

// The path (made absolute) with each part replaced by the name of the entry cheminSysteme
// finds for it; parts that exist in no spelling are kept as given, composed.
QString resoudreChemin(const QString& chemin);

// Only regular files and folders exist here, links followed: FIFOs, devices, sockets and
// dangling links count as absent.
bool existe(const QString& chemin);
bool existeFichier(const QString& chemin);
bool existeDossier(const QString& chemin);
// A folder whose entries can be listed and looked up: false when it is gone or shut to this
// user, so that a name missing there is known to be missing.
bool dossierLisible(const QString& chemin);

enum class GenreEntree { Tout, Fichiers, Dossiers };

// Names of the entries of a folder that match a pattern: "*" and "?" as wildcards, without
// regard to case; a pattern ending in "." takes only names without any dot ("*." ), and "*.*"
// takes every name. "." and ".." are never listed. Hidden entries (names beginning with a dot)
// are skipped when asked. Only regular files and folders are listed. Of twins, one name is listed:
// that of the twin cheminSysteme takes (see above), whose kind decides whether it is listed.
QStringList listerEntrees(const QString& dossier, const QString& motif,
                          GenreEntree genre = GenreEntree::Tout, bool sauterCaches = false);

bool correspondMotif(const QString& nom, const QString& motif);

// Order of the listings, as the Windows file system gives it: each character folded to upper
// case (Unicode, accented letters included), then compared by code point; names equal so
// folded are then compared as they stand.
bool avantDansListe(const QString& a, const QString& b);

// The fold by which names are matched without regard to case: files and folders, and the names
// of pupils and groups looked up in a list. Each character is taken to upper case (Unicode).
QString plierNom(const QString& nom);
bool memeNom(const QString& a, const QString& b);

// Joins a folder and a name with exactly one "/" between them.
QString joindreChemin(const QString& dossier, const QString& nom);
// The last part of a path: what follows its last "/".
QString nomDuChemin(const QString& chemin);
// The folder that holds a path's last part: what stands before its last "/"; the root for an
// entry of the root, and for a name alone, that has no folder in it.
QString dossierDuChemin(const QString& chemin);
// The path without the "/" that ends it, the root "/" as it is.
QString sansBarreFinale(QString chemin);
