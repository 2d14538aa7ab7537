#include "Fichiers.h"

#include <QHash>
#include <QList>
#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

#include "Chemins.h"
#include "Descripteur.h"

namespace {

PanneEcriture panne_ = nullptr;

// The lines this process left open (a text appended without a line end): each file and where
// that text ended. One file or two at a time.
struct LigneOuverte {
    dev_t dev = 0;
    ino_t ino = 0;
    off_t fin = -1;
};
QList<LigneOuverte> lignesOuvertes_;

bool panne(EtapeEcriture etape)
{
    return panne_ && panne_(etape);
}

// A write past the file-size limit must fail as an error, not kill the program mid-save.
void ignorerDepassementTaille()
{
    static std::once_flag fait;
    std::call_once(fait, [] { std::signal(SIGXFSZ, SIG_IGN); });
}

bool ecrireTout(int fd, const char* d, qsizetype n)
{
    while (n > 0) {
        const ssize_t k = ::write(fd, d, static_cast<size_t>(n));
        if (k < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (k == 0)
            return false;
        d += k;
        n -= k;
    }
    return true;
}

bool ecrireContenu(int fd, const QByteArray& octets)
{
    // Split in two only when a test asks for a failure in the middle.
    const qsizetype moitie = panne_ ? octets.size() / 2 : octets.size();
    return ecrireTout(fd, octets.constData(), moitie) && !panne(EtapeEcriture::Ecriture)
           && ecrireTout(fd, octets.constData() + moitie, octets.size() - moitie);
}

QByteArray dossierDe(const QByteArray& chemin)
{
    const qsizetype barre = chemin.lastIndexOf('/');
    if (barre < 0)
        return QByteArrayLiteral(".");
    if (barre == 0)
        return QByteArrayLiteral("/");
    return chemin.left(barre);
}

void synchroniserDossier(const QByteArray& dossier)
{
    const Descripteur fd(::open(dossier.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // Best effort: the rename is done, and some file systems cannot sync a folder.
    if (fd.ouvert())
        ::fsync(fd.fd());
}

// The file the write lands on: a link is followed to its target, which must exist.
bool cibleEcriture(const QByteArray& chemin, QByteArray& cible, struct stat& etat, bool& existe)
{
    cible = chemin;
    struct stat l;
    if (::lstat(chemin.constData(), &l) != 0) {
        existe = false;
        return errno == ENOENT;
    }
    if (S_ISLNK(l.st_mode)) {
        char* reel = ::realpath(chemin.constData(), nullptr);
        if (!reel)
            return false; // dangling: nothing is created through it
        cible = QByteArray(reel);
        std::free(reel);
        if (::stat(cible.constData(), &l) != 0)
            return false;
    }
    if (!S_ISREG(l.st_mode))
        return false;
    etat = l;
    existe = true;
    return true;
}

// ".~" + letters and digits + ".tmp": the temporary files of ecrireFichierEntier.
bool nomTemporaire(const char* nom)
{
    const size_t n = std::strlen(nom);
    if (n < 7 || nom[0] != '.' || nom[1] != '~' || std::strcmp(nom + n - 4, ".tmp") != 0)
        return false;
    for (size_t i = 2; i < n - 4; ++i)
        if (!((nom[i] >= '0' && nom[i] <= '9') || (nom[i] >= 'a' && nom[i] <= 'z')))
            return false;
    return true;
}

void supprimerTemporairesPerimesDans(const QByteArray& dossier)
{
    // A save takes seconds at the very most; ten minutes leave room for a slow key or share.
    constexpr time_t perime = 600;
    DIR* d = ::opendir(dossier.constData());
    if (!d)
        return;
    const int fdDossier = ::dirfd(d);
    struct stat etatDossier;
    if (::fstat(fdDossier, &etatDossier) == 0) {
        while (const dirent* e = ::readdir(d)) {
            struct stat t;
            if (nomTemporaire(e->d_name) && ::fstatat(fdDossier, e->d_name, &t, AT_SYMLINK_NOFOLLOW) == 0
                && S_ISREG(t.st_mode) && t.st_mtime + perime < etatDossier.st_mtime)
                ::unlinkat(fdDossier, e->d_name, 0); // best effort: the next save tries again
        }
    }
    ::closedir(d);
}

// When each folder was last looked at for stale temporary files in this run, in seconds.
QHash<QByteArray, qint64> balayages_;
qint64 horlogeTemporaires_ = -1;

qint64 maintenant()
{
    if (horlogeTemporaires_ >= 0)
        return horlogeTemporaires_;
    timespec t{};
    ::clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec;
}

// A temporary file left by a killed save goes stale ten minutes later: a folder looked at every
// ten minutes keeps none for long, and a save costs no more in a folder of a thousand files.
void balayerSiLeMoment(const QByteArray& dossier)
{
    constexpr qint64 intervalle = 600;
    const qint64 t = maintenant();
    const auto b = balayages_.constFind(dossier);
    if (b != balayages_.constEnd() && t - *b < intervalle)
        return;
    balayages_.insert(dossier, t);
    supprimerTemporairesPerimesDans(dossier);
}

} // namespace

void injecterPanneEcriture(PanneEcriture p)
{
    panne_ = p;
}

GenreFichier genreFichier(const QString& chemin)
{
    if (chemin.isEmpty())
        return GenreFichier::Absent;
    return genreFichierDans(AT_FDCWD, cheminSysteme(chemin));
}

GenreFichier genreFichierDans(int dossier, const QByteArray& nom)
{
    struct stat s;
    if (::fstatat(dossier, nom.constData(), &s, 0) != 0)
        return GenreFichier::Absent;
    if (S_ISREG(s.st_mode))
        return GenreFichier::Regulier;
    if (S_ISDIR(s.st_mode))
        return GenreFichier::Dossier;
    return GenreFichier::Autre;
}

bool lireFichierRegulier(const QString& chemin, QByteArray& octets)
{
    octets.clear();
    const QByteArray nom = chemin.isEmpty() ? QByteArray() : cheminSysteme(chemin);
    if (nom.isEmpty() || genreFichierDans(AT_FDCWD, nom) != GenreFichier::Regulier)
        return false;
    // O_NONBLOCK: should a FIFO take the file's place after the check, open does not wait.
    const Descripteur fd(::open(nom.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat s;
    if (!fd.ouvert() || ::fstat(fd.fd(), &s) != 0 || !S_ISREG(s.st_mode) || s.st_size > tailleMaximaleLecture)
        return false;
    QByteArray r;
    qsizetype lus = 0;
    r.resize(qMax<qsizetype>(static_cast<qsizetype>(s.st_size) + 1, 4096));
    for (;;) {
        if (lus == r.size()) {
            // Grown past the limit while it was read.
            if (lus > tailleMaximaleLecture)
                return false;
            r.resize(qMin<qsizetype>(r.size() * 2, tailleMaximaleLecture + 1));
        }
        const ssize_t k = ::read(fd.fd(), r.data() + lus, static_cast<size_t>(r.size() - lus));
        if (k < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (k == 0)
            break;
        lus += k;
    }
    r.truncate(lus);
    octets = std::move(r);
    return true;
}

bool ecrireFichierEntier(const QString& chemin, const QByteArray& octets)
{
    ignorerDepassementTaille();
    QByteArray cible;
    struct stat ancien {};
    bool existe = false;
    if (chemin.isEmpty() || !cibleEcriture(cheminSysteme(chemin), cible, ancien, existe))
        return false;
    const QByteArray dossier = dossierDe(cible);

    QByteArray temporaire;
    Descripteur fd;
    if (!panne(EtapeEcriture::Creation)) {
        for (int essai = 0; essai < 100 && !fd.ouvert(); ++essai) {
            // Short, hidden and ending in ".tmp": never taken for a data file, never too long.
            temporaire = dossier + "/.~" + QByteArray::number(QRandomGenerator::global()->generate64(), 36) + ".tmp";
            fd = Descripteur(::open(temporaire.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
            if (!fd.ouvert() && errno != EEXIST)
                break;
        }
    }
    if (!fd.ouvert())
        return false;
    auto echouer = [&] {
        fd.fermer();
        ::unlink(temporaire.constData());
        return false;
    };
    if (existe)
        ::fchmod(fd.fd(), ancien.st_mode & 07777); // keeps the file's permissions; best effort
    if (!ecrireContenu(fd.fd(), octets))
        return echouer();
    if (panne(EtapeEcriture::Synchronisation) || ::fsync(fd.fd()) != 0)
        return echouer();
    if (panne(EtapeEcriture::Fermeture) || fd.fermer() != 0)
        return echouer();
    if (panne(EtapeEcriture::Renommage) || ::rename(temporaire.constData(), cible.constData()) != 0)
        return echouer();
    synchroniserDossier(dossier);
    balayerSiLeMoment(dossier);
    return true;
}

void supprimerTemporairesPerimes(const QString& dossier)
{
    supprimerTemporairesPerimesDans(cheminSysteme(dossier));
}

void fixerHorlogeTemporaires(qint64 secondes)
{
    horlogeTemporaires_ = secondes;
}

namespace {

// One write for the whole text where possible: a kill between lines leaves whole lines. A short
// write is a failure: the rest, written after it, could land after another instance's line.
// The number of bytes written is given.
qsizetype ecrireAjout(int fd, const QByteArray& octets)
{
    // Split in two only when a test asks for a failure in the middle.
    const qsizetype moitie = panne_ ? octets.size() / 2 : octets.size();
    qsizetype ecrits = 0;
    auto ecrireJusqua = [&](qsizetype jusque) {
        while (ecrits < jusque) {
            const ssize_t k = ::write(fd, octets.constData() + ecrits, static_cast<size_t>(jusque - ecrits));
            if (k < 0 && errno == EINTR)
                continue;
            if (k > 0)
                ecrits += k;
            if (k <= 0 || ecrits < jusque)
                return false;
        }
        return true;
    };
    if (ecrireJusqua(moitie) && !panne(EtapeEcriture::Ecriture))
        ecrireJusqua(octets.size());
    return ecrits;
}

// The bytes of a failed append that reached the file end with a line end, written over their
// own last bytes, where they are: whatever another instance appended after them stays whole.
void terminerLigneDechiree(int fd, qsizetype ecrits)
{
    // An append leaves the offset just past what it wrote.
    const off_t fin = ::lseek(fd, 0, SEEK_CUR);
    const int drapeaux = ::fcntl(fd, F_GETFL);
    if (fin < ecrits || drapeaux < 0 || ::fcntl(fd, F_SETFL, drapeaux & ~O_APPEND) != 0)
        return;
    const qsizetype n = qMin<qsizetype>(ecrits, 2);
    if (::pwrite(fd, &"\r\n"[2 - n], static_cast<size_t>(n), fin - n) != n) {
        /* best effort: a torn line left unended is ended by the next append */
    }
}

} // namespace

ResultatAjout ajouterAuFichier(const QString& chemin, const QByteArray& octets)
{
    ignorerDepassementTaille();
    switch (genreFichier(chemin)) {
    case GenreFichier::Absent: return ResultatAjout::Absent;
    case GenreFichier::Regulier: break;
    default: return ResultatAjout::Echec;
    }
    const QByteArray nom = cheminSysteme(chemin);
    // Read access only to see how the file ends; a file that can only be written is appended to.
    Descripteur fd(::open(nom.constData(), O_RDWR | O_APPEND | O_NONBLOCK | O_CLOEXEC));
    const bool lisible = fd.ouvert();
    if (!lisible)
        fd = Descripteur(::open(nom.constData(), O_WRONLY | O_APPEND | O_NONBLOCK | O_CLOEXEC));
    struct stat s;
    if (!fd.ouvert() || ::fstat(fd.fd(), &s) != 0 || !S_ISREG(s.st_mode))
        return ResultatAjout::Echec;
    if (octets.isEmpty())
        return fd.fermer() == 0 ? ResultatAjout::Fait : ResultatAjout::Echec;
    QByteArray texte = octets;
    bool continuee = false;
    for (qsizetype i = 0; i < lignesOuvertes_.size(); ++i) {
        const LigneOuverte& l = lignesOuvertes_[i];
        if (l.dev == s.st_dev && l.ino == s.st_ino) {
            continuee = l.fin == s.st_size;
            lignesOuvertes_.removeAt(i);
            break;
        }
    }
    char dernier = '\n';
    if (lisible && s.st_size > 0 && !continuee && ::pread(fd.fd(), &dernier, 1, s.st_size - 1) == 1 && dernier != '\n')
        texte.prepend("\r\n");
    const qsizetype ecrits = ecrireAjout(fd.fd(), texte);
    if (ecrits < texte.size()) {
        if (ecrits > 0)
            terminerLigneDechiree(fd.fd(), ecrits);
        return ResultatAjout::Echec;
    }
    if (!texte.endsWith('\n'))
        lignesOuvertes_.append({s.st_dev, s.st_ino, ::lseek(fd.fd(), 0, SEEK_CUR)});
    if (panne(EtapeEcriture::Fermeture)) // the descriptor is closed all the same
        return ResultatAjout::Echec;
    return fd.fermer() == 0 ? ResultatAjout::Fait : ResultatAjout::Echec;
}

namespace {

// False when an entry is left there.
bool supprimerOctets(const QByteArray& nom)
{
    struct stat l;
    if (::lstat(nom.constData(), &l) != 0)
        return errno == ENOENT;
    if (panne(EtapeEcriture::Suppression))
        return false;
    return ::unlink(nom.constData()) == 0 || errno == ENOENT;
}

} // namespace

bool supprimerFichier(const QString& chemin)
{
    if (chemin.isEmpty())
        return true;
    // Never an entry found up to case: it may be another's file ("TOM" beside "Tom").
    const QList<QByteArray> entrees = cheminsSystemeJumeaux(chemin);
    bool fait = true;
    // Every twin is tried, even after a failure: as little as possible is left.
    for (const QByteArray& e : std::as_const(entrees))
        fait = supprimerOctets(e) && fait;
    return fait;
}

bool supprimerEntree(const QString& chemin)
{
    return chemin.isEmpty() || cheminsSystemeJumeaux(chemin).isEmpty() || supprimerOctets(cheminSysteme(chemin));
}

namespace {

long longueurMaximaleNom(const QByteArray& dossier)
{
    const long maximum = ::pathconf(dossier.constData(), _PC_NAME_MAX);
    return maximum > 0 ? maximum : NAME_MAX;
}

} // namespace

bool creerFichiersVides(const QStringList& chemins, QString& echec)
{
    QStringList crees;
    for (const QString& chemin : chemins) {
        if (genreFichier(chemin) == GenreFichier::Regulier)
            continue;
        if (genreFichier(chemin) != GenreFichier::Absent || !ecrireFichierEntier(chemin, QByteArray())) {
            for (const QString& c : crees)
                ::unlink(cheminSysteme(c).constData());
            echec = chemin;
            return false;
        }
        crees.append(chemin);
    }
    return true;
}

bool estExecutable(const QString& chemin)
{
    if (chemin.isEmpty())
        return false;
    const QByteArray c = cheminSysteme(chemin);
    return genreFichierDans(AT_FDCWD, c) == GenreFichier::Regulier && ::access(c.constData(), X_OK) == 0;
}

bool creerDossiers(const QString& chemin)
{
    if (chemin.isEmpty())
        return false;
    const QByteArray c = cheminSysteme(chemin);
    for (qsizetype i = c.indexOf('/', 1);; i = c.indexOf('/', i + 1)) {
        const QByteArray partie = i < 0 ? c : c.left(i);
        if (!partie.isEmpty() && genreFichierDans(AT_FDCWD, partie) == GenreFichier::Absent
            && ::mkdir(partie.constData(), 0777) != 0 && errno != EEXIST)
            return false;
        if (i < 0)
            break;
    }
    return genreFichierDans(AT_FDCWD, c) == GenreFichier::Dossier;
}

bool nomFichierAdmis(const QString& dossier, const QString& nom)
{
    return !nom.isEmpty()
           && nom.normalized(QString::NormalizationForm_C).toUtf8().size()
                  <= longueurMaximaleNom(cheminSysteme(dossier.isEmpty() ? QStringLiteral(".") : dossier));
}
