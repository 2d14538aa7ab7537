#pragma once
// An exclusive lock that every instance rewriting a file takes, on this machine or another one
// through a network share: a hidden lock file beside the file, locked with flock, so that the
// kernel (or the file server) lets it go when its holder dies: a crash never leaves it held. Its
// holder removes it as it lets go. While another instance holds it, it is waited for, up to a
// delay; it is not taken then.
//
// Whatever stands at its name, every instance agrees on one lock. A name is used when it is
// absent (made then) or is a regular file this instance can open, never through a link; anything
// else there (a folder, a link, a FIFO, another user's closed file) sends every instance on to
// the next of a fixed chain, ".~<file>.lck" then ".~<file>.1.lck" to ".~<file>.7.lck".
//
// Why two instances never hold it at once: each locks the first name it can use, then backs off
// if any name below it now bears a lock file, and locks every lock file above it (waiting for
// its holder). Of two instances at names i < j, the one at j looks below after locking j, the one
// at i looks above after locking i: whichever looks last finds the other's file, since a lock
// file stays at its name as long as it is held. Last, each checks that its own name still bears
// the file it locked: a lock on a file taken away excludes nobody. Lock files are taken from the
// lowest and a holder never waits on a lower one: no deadlock.
// This assumes that every instance sees each name alike: a lock file that one user can open and
// another cannot (a mode that cannot be widened, a share that maps users apart) is a lock to the
// first and junk to the second, and lets both hold the lock. Every machine must run the same
// version of the programs, too: one that knows only the first name is not excluded by the others.
//
// Nothing is ever moved: once the lock is wholly its own, a holder takes away what is no lock at
// the chain's names where the folder allows (a link as a link, a folder only when empty). With no
// usable name for the whole delay, or a full disk, the lock is not taken; the work goes on
// without one only where no lock file can be made at all (a folder that takes no new file) and on
// a file system without locks.

#include <QString>

#include <vector>

struct FichierVerrou; // a lock file open at one of the chain's names

class VerrouFichier {
public:
    explicit VerrouFichier(const QString& chemin);
    ~VerrouFichier();
    VerrouFichier(const VerrouFichier&) = delete;
    VerrouFichier& operator=(const VerrouFichier&) = delete;
    // The work may go on: the lock is held, or there is none to be had here. False when another
    // instance held it for the whole delay, when no name of it could be used, or the disk is full.
    bool pris() const { return pris_; }

private:
    // The lock files held: this lock's own first, then those found above it.
    std::vector<FichierVerrou> tenus_;
    bool pris_ = false;
};

// Tests only: how long a lock that another instance holds is waited for (10 s by default).
void fixerDelaiVerrou(int millisecondes);

// Tests only: the errors that only a full disk or a share gives. While set, the hook is asked
// before each of these calls on the name of that rank in the chain (0 the usual one), and a
// non-zero answer makes the call fail with that errno instead of being made: Creation, the
// making of a lock file; Ouverture, the opening of an existing one for writing (it is opened for
// reading then, as a file another user owns); Verrouillage, flock.
enum class AppelVerrou { Creation, Ouverture, Verrouillage };
using PanneVerrou = int (*)(AppelVerrou appel, int rang);
void injecterPanneVerrou(PanneVerrou panne);
