#include "Verrou.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QHash>
#include <QList>

#include <cerrno>
#include <climits>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <iterator>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Chemins.h"
#include "Descripteur.h"

struct FichierVerrou {
    QByteArray nom;
    Descripteur fd;
    // Which file it is: whether its name still bears it is one lstat.
    dev_t dev = 0;
    ino_t ino = 0;
    bool lectureSeule = false; // this user may only read it
    bool cree = false;         // made just now by this instance
};

namespace {

int delaiVerrou_ = 10000;
PanneVerrou panne_ = nullptr;

// Whether the call may be made; false, errno set, when a test has it fail.
bool permis(AppelVerrou appel, int rang)
{
    const int e = panne_ ? panne_(appel, rang) : 0;
    errno = e;
    return e == 0;
}

void dormirMillisecondes(int ms)
{
    timespec t{ms / 1000, (ms % 1000) * 1000000L};
    while (::nanosleep(&t, &t) != 0 && errno == EINTR) {
    }
}

// The names of a file's lock, in the order every instance tries them: the usual hidden one
// beside the file, then the others for when something that is no lock stands there. Made of the
// file's own bytes, so that every instance finds the same; a name too long for the folder is
// replaced by its hash.
QList<QByteArray> nomsVerrou(const QString& chemin)
{
    static const char* const fins[] = {".lck", ".1.lck", ".2.lck", ".3.lck", ".4.lck", ".5.lck", ".6.lck", ".7.lck"};
    const QByteArray c = cheminSysteme(chemin);
    const qsizetype barre = c.lastIndexOf('/');
    const QByteArray dossier = barre < 0 ? QByteArrayLiteral(".") : barre == 0 ? QByteArrayLiteral("/") : c.left(barre);
    const QByteArray fichier = c.mid(barre + 1);
    const long nomMax = ::pathconf(dossier.constData(), _PC_NAME_MAX);
    const long maximum = nomMax > 0 ? nomMax : NAME_MAX;
    QList<QByteArray> noms;
    noms.reserve(std::size(fins));
    for (const char* fin : fins) {
        const qsizetype n = qsizetype(std::strlen(fin));
        const QByteArray& base = 2 + fichier.size() + n <= maximum ? fichier : QByteArray::number(qHash(fichier), 36);
        // Built in place: a lock is taken at every save.
        QByteArray nom;
        nom.reserve(dossier.size() + 3 + base.size() + n);
        noms.append(nom.append(dossier).append("/.~", 3).append(base).append(fin, n));
    }
    return noms;
}

// Whether its name still bears the open lock file.
bool porteEncore(const FichierVerrou& f)
{
    struct stat vu;
    return ::lstat(f.nom.constData(), &vu) == 0 && vu.st_dev == f.dev && vu.st_ino == f.ino;
}

// What stands at a name of the chain, for this instance.
enum class Genre {
    Absent,      // nothing (looked at without making it)
    Dechet,      // a folder, a link, a FIFO, a file this instance cannot open: never a lock here
    Fichier,     // a lock file, open
    SansVerrous, // the folder takes no new file: no lock file can be made there
    Plein,       // the disk is full
    Incertain,   // an error that tells nothing; looked at again
    Change,      // it changed while looked at: looked at again at once
};

// Opens the lock file that stands at the name, never through a link.
Genre ouvrirFichierVerrou(const QByteArray& nom, int rang, FichierVerrou& f)
{
    struct stat vu;
    if (::lstat(nom.constData(), &vu) != 0)
        return errno == ENOENT ? Genre::Absent : Genre::Incertain;
    if (!S_ISREG(vu.st_mode))
        return Genre::Dechet;
    // O_NONBLOCK: should a FIFO take the file's place now, open does not wait.
    const int drapeaux = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    bool lectureSeule = false;
    Descripteur fd(permis(AppelVerrou::Ouverture, rang) ? ::open(nom.constData(), O_RDWR | drapeaux) : -1);
    if (!fd.ouvert() && (errno == EACCES || errno == EPERM || errno == EROFS || errno == ETXTBSY)) {
        lectureSeule = true;
        fd = Descripteur(::open(nom.constData(), O_RDONLY | drapeaux));
    }
    if (!fd.ouvert()) {
        const int e = errno;
        if (e == EINTR || e == ENOENT)
            return Genre::Change;
        // Another user's file; or a link, a folder, a socket there now.
        if (e == EACCES || e == EPERM || e == ELOOP || e == EISDIR || e == ENXIO)
            return Genre::Dechet;
        return Genre::Incertain;
    }
    struct stat ouvert;
    if (::fstat(fd.fd(), &ouvert) != 0)
        return Genre::Incertain;
    if (!S_ISREG(ouvert.st_mode))
        return Genre::Dechet;
    if (ouvert.st_dev != vu.st_dev || ouvert.st_ino != vu.st_ino)
        return Genre::Change; // replaced meanwhile
    // An instance sees another's lock only where it can open it: one left with a narrower mode
    // is opened to all before it is locked. Best effort.
    if ((ouvert.st_mode & 0666) != 0666)
        ::fchmod(fd.fd(), 0666);
    f = {nom, std::move(fd), ouvert.st_dev, ouvert.st_ino, lectureSeule, false};
    return Genre::Fichier;
}

// Makes the lock file at the name, open to every user (machines of a share may work as
// different users); or opens the one that stands there.
Genre creerFichierVerrou(const QByteArray& nom, int rang, FichierVerrou& f)
{
    Descripteur fd(permis(AppelVerrou::Creation, rang)
                       ? ::open(nom.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666)
                       : -1);
    const int e = errno;
    if (fd.ouvert()) {
        ::fchmod(fd.fd(), 0666); // the umask aside; best effort
        struct stat s;
        if (::fstat(fd.fd(), &s) != 0)
            return Genre::Incertain;
        f = {nom, std::move(fd), s.st_dev, s.st_ino, false, true};
        return Genre::Fichier;
    }
    if (e == EINTR)
        return Genre::Change;
    // Nothing can be written where no file can be made: the save finds that out itself.
    if (e == EACCES || e == EPERM || e == EROFS || e == ENOENT || e == ENOTDIR || e == ENAMETOOLONG)
        return Genre::SansVerrous;
    // A full disk may take a lock file again a moment later, once another instance's is gone: no
    // save goes on unlocked for it.
    if (e == ENOSPC || e == EDQUOT)
        return Genre::Plein;
    if (e != EEXIST)
        return Genre::Incertain;
    const Genre g = ouvrirFichierVerrou(nom, rang, f);
    return g == Genre::Absent ? Genre::Change : g; // let go meanwhile
}

// Looks at a name of the chain; an absent one is made a lock file when asked. A lock file is
// left open in f.
Genre examiner(const QByteArray& nom, int rang, bool creer, FichierVerrou& f)
{
    for (int essai = 0; essai < 4; ++essai) {
        const Genre g = creer ? creerFichierVerrou(nom, rang, f) : ouvrirFichierVerrou(nom, rang, f);
        if (g != Genre::Change)
            return g;
    }
    return Genre::Incertain;
}

enum class Prise { Tenu, Occupe, Inutilisable, SansVerrous, Incertain };

Prise verrouiller(const FichierVerrou& f, int rang)
{
    for (;;) {
        if (permis(AppelVerrou::Verrouillage, rang) && ::flock(f.fd.fd(), LOCK_EX | LOCK_NB) == 0)
            return Prise::Tenu;
        const int e = errno;
        if (e == EINTR)
            continue;
        if (e == EWOULDBLOCK)
            return Prise::Occupe;
        if (e == ENOLCK || e == EOPNOTSUPP || e == ENOSYS || e == EINVAL)
            return Prise::SansVerrous;
        // Where an exclusive lock needs a file open for writing (NFS), one that only reading opens
        // is no lock for this instance.
        if (e == EBADF && f.lectureSeule)
            return Prise::Inutilisable;
        return Prise::Incertain; // a lock file gone under a share's feet (ESTALE)...
    }
}

// Lets go of the lock files held, the last taken first, each removed while still held when its
// name still bears it: whoever waits on it sees that it is gone and starts again.
void lacher(std::vector<FichierVerrou>& tenus)
{
    for (; !tenus.empty(); tenus.pop_back())
        if (porteEncore(tenus.back()))
            ::unlink(tenus.back().nom.constData());
}

// What stands at a name of the lock and is no lock is taken away where the folder allows: a link
// as a link, a FIFO, an empty folder, a file this instance cannot open; a folder that holds
// something stays. Only a holder does this, and an instance whose lock file it could hit by a race
// has not finished taking the lock (it backs off from ours, or waits on it) and will see its file
// gone.
void effacerDechet(const QByteArray& nom, int rang)
{
    struct stat vu;
    if (::lstat(nom.constData(), &vu) != 0)
        return;
    if (S_ISDIR(vu.st_mode)) {
        ::rmdir(nom.constData());
        return;
    }
    FichierVerrou f;
    if (S_ISREG(vu.st_mode) && examiner(nom, rang, false, f) != Genre::Dechet)
        return;
    ::unlink(nom.constData());
}

enum class Tentative { Pris, SansVerrous, Refuse, Encore };

// One try at the lock, in the steps that make it exclusive (see Verrou.h).
class Essai {
public:
    Essai(const QList<QByteArray>& noms, const QDeadlineTimer& fin, std::vector<FichierVerrou>& tenus)
        : noms_(noms), fin_(fin), tenus_(tenus)
    {
    }

    Tentative faire()
    {
        const Tentative t = premierNomUtilisable();
        if (t != Tentative::Pris)
            return t;
        if (!rienDeTenuEnDessous() || !chaqueNomAuDessusPris() || !nomPropreEncoreTenu()) {
            lacher(tenus_);
            return Tentative::Encore;
        }
        for (const int rang : std::as_const(dechets_))
            effacerDechet(noms_[rang], rang);
        return Tentative::Pris;
    }

private:
    // The first name that bears a lock file, or where one can be made, is locked; the names
    // before it bear no lock for anyone.
    Tentative premierNomUtilisable()
    {
        for (rang_ = 0; rang_ < noms_.size(); ++rang_) {
            FichierVerrou f;
            switch (examiner(noms_[rang_], rang_, true, f)) {
            case Genre::Fichier: break;
            case Genre::Dechet: continue;
            case Genre::SansVerrous: return Tentative::SansVerrous;
            case Genre::Plein: return Tentative::Refuse;
            default: return Tentative::Encore;
            }
            switch (verrouiller(f, rang_)) {
            case Prise::Tenu: tenus_.push_back(std::move(f)); return Tentative::Pris;
            case Prise::Inutilisable: continue;
            case Prise::SansVerrous:
                if (f.cree && porteEncore(f))
                    ::unlink(f.nom.constData()); // no instance can hold a lock there
                return Tentative::SansVerrous;
            default: return Tentative::Encore; // held by another, or an error that tells nothing
            }
        }
        return Tentative::Encore; // nothing but junk: maybe not for long
    }

    // Every name below the own one still bears no lock file: one made there meanwhile comes
    // first, and this instance backs off. What stands there and is no lock is noted.
    bool rienDeTenuEnDessous()
    {
        for (int rang = 0; rang < rang_; ++rang) {
            FichierVerrou f;
            switch (examiner(noms_[rang], rang, false, f)) {
            case Genre::Absent: continue;
            case Genre::Dechet: break;
            case Genre::Fichier:
                if (!f.lectureSeule || verrouiller(f, rang) != Prise::Inutilisable)
                    return false;
                break;
            default: return false;
            }
            dechets_.append(rang);
        }
        return true;
    }

    // Every lock file above the own name is locked too, its holder waited for: an instance that
    // took one of them before ours was made never saw ours. One gone meanwhile is passed: whoever
    // makes a lock file there now backs off from ours.
    bool chaqueNomAuDessusPris()
    {
        for (int rang = rang_ + 1; rang < noms_.size(); ++rang) {
            FichierVerrou f;
            switch (examiner(noms_[rang], rang, false, f)) {
            case Genre::Absent: continue;
            case Genre::Dechet: dechets_.append(rang); continue;
            case Genre::Fichier: break;
            default: return false;
            }
            Prise p;
            for (int attente = 1; (p = verrouiller(f, rang)) == Prise::Occupe && porteEncore(f);
                 attente = qMin(attente * 2, 4)) {
                if (fin_.hasExpired())
                    return false;
                dormirMillisecondes(attente);
            }
            if (p == Prise::Tenu && porteEncore(f))
                tenus_.push_back(std::move(f));
            else if (p == Prise::Inutilisable)
                dechets_.append(rang);
            else if (p != Prise::Tenu && p != Prise::Occupe)
                return false;
        }
        return true;
    }

    // The own name still bears the file locked: the holder waited for removes its lock file as it
    // lets go, and a holder that cannot open it takes it away; a lock on a file no longer there
    // excludes nobody.
    bool nomPropreEncoreTenu() const { return porteEncore(tenus_.front()); }

    const QList<QByteArray>& noms_;
    const QDeadlineTimer& fin_;
    std::vector<FichierVerrou>& tenus_;
    int rang_ = 0;       // of the own name
    QList<int> dechets_; // names that bear what is no lock, to be taken away once the lock is had
};

} // namespace

void fixerDelaiVerrou(int millisecondes)
{
    delaiVerrou_ = millisecondes;
}

void injecterPanneVerrou(PanneVerrou panne)
{
    panne_ = panne;
}

VerrouFichier::VerrouFichier(const QString& chemin)
{
    const QList<QByteArray> noms = nomsVerrou(chemin);
    const QDeadlineTimer fin(delaiVerrou_);
    // A save holds the lock for milliseconds: tried again soon, so that the waiter comes next.
    for (int attente = 1;; attente = qMin(attente * 2, 4)) {
        switch (Essai(noms, fin, tenus_).faire()) {
        case Tentative::Pris:
        case Tentative::SansVerrous: // worked on as before there were locks
            pris_ = true;
            return;
        case Tentative::Refuse: return;
        case Tentative::Encore: break;
        }
        if (fin.hasExpired())
            return;
        dormirMillisecondes(attente);
    }
}

VerrouFichier::~VerrouFichier()
{
    lacher(tenus_);
}
