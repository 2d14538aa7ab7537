#include "Chemins.h"

#include <QDir>
#include <QHash>
#include <QStringDecoder>
#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <optional>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Fichiers.h"
#include "Plateforme.h"
#include "Windows1252.h"

namespace {

QChar plie(QChar c)
{
    return c.toCaseFolded();
}

// Wildcard match, "*" any run and "?" one character, without regard to case.
bool glob(const QString& nom, const QString& motif)
{
    qsizetype n = 0, m = 0, etoile = -1, reprise = 0;
    while (n < nom.size()) {
        if (m < motif.size() && (motif[m] == QLatin1Char('?') || plie(motif[m]) == plie(nom[n]))) {
            ++n;
            ++m;
        } else if (m < motif.size() && motif[m] == QLatin1Char('*')) {
            etoile = m++;
            reprise = n;
        } else if (etoile >= 0) {
            m = etoile + 1;
            n = ++reprise;
        } else {
            return false;
        }
    }
    while (m < motif.size() && motif[m] == QLatin1Char('*'))
        ++m;
    return m == motif.size();
}

// Code points rather than UTF-16 units, so that characters beyond the basic plane order by
// their value.
QList<uint> pointsMajuscules(const QString& s)
{
    QList<uint> points = s.toUcs4();
    for (uint& c : points)
        c = QChar::toUpper(c);
    return points;
}

bool avantParPoints(const QList<uint>& a, const QList<uint>& b)
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end());
}

struct EntreeDossier {
    QString nom;
    QByteArray octets;
    GenreFichier genre = GenreFichier::Absent;
};

// The byte-order mark in UTF-8.
constexpr char marque[] = "\xEF\xBB\xBF";
constexpr qsizetype tailleMarque = 3;

QByteArray apresMarque(const QByteArray& octets)
{
    return QByteArray(marque, tailleMarque) + octets;
}

// The bytes of a new entry of a composed name (octetsDuNom).
QByteArray octetsNouveauNom(const QString& compose)
{
    const QByteArray utf8 = compose.toUtf8();
    if (utf8.size() > tailleMarque && utf8.startsWith(QByteArrayView(marque, tailleMarque)))
        return apresMarque(utf8);
    return utf8;
}

// The spellings of a composed name that a direct try can decide, in the order in which one is
// taken among twins: composed UTF-8, decomposed UTF-8, Windows-1252, then composed and
// decomposed UTF-8 after a byte-order mark. Only those that read back as the name, each once
// (an ASCII name has two). A lookup asks for them only for a part that is not there as spelt.
QList<QByteArray> orthographes(const QString& nom)
{
    const QByteArray utf8 = nom.toUtf8();
    const QByteArray decompose = nom.normalized(QString::NormalizationForm_D).toUtf8();
    const QByteArray essais[] = {
        utf8,
        decompose,
        representableEnWindows1252(nom) ? versWindows1252(nom) : QByteArray(),
        apresMarque(utf8),
        apresMarque(decompose),
    };
    QList<QByteArray> r;
    for (const QByteArray& o : essais)
        if (!o.isEmpty() && !o.contains('\0') && !r.contains(o) && nomDepuisOctets(o) == nom)
            r.append(o);
    return r;
}

// Of two entries that mean one name, the one taken: the first in the order of orthographes,
// else (spellings no direct try decides: partly decomposed, marks in another order...) the one
// whose bytes come first. Listing and lookup take the same, so that a listed name leads back to
// its entry.
bool prefere(const EntreeDossier& a, const EntreeDossier& b)
{
    const QList<QByteArray> rang = orthographes(a.nom);
    const qsizetype ra = rang.indexOf(a.octets), rb = rang.indexOf(b.octets);
    const qsizetype na = ra < 0 ? rang.size() : ra, nb = rb < 0 ? rang.size() : rb;
    if (na != nb)
        return na < nb;
    return a.octets < b.octets;
}

// Every entry of a folder given by its bytes, one for each name (see prefere), with its kind
// (links followed) when asked. Nothing is read but the folder: names are never changed on disk.
QList<EntreeDossier> lireDossier(const QByteArray& dossier, bool avecGenres)
{
    QList<EntreeDossier> r;
    const int fd = ::open(dossier.isEmpty() ? "." : dossier.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return r;
    DIR* d = fdopendir(fd);
    if (!d) {
        ::close(fd);
        return r;
    }
    QHash<QString, qsizetype> rangs;
    while (const dirent* e = readdir(d)) {
        const QByteArray octets(e->d_name);
        if (octets == "." || octets == "..")
            continue;
        EntreeDossier entree{nomDepuisOctets(octets), octets};
        const auto vu = rangs.constFind(entree.nom);
        if (vu == rangs.cend()) {
            rangs.insert(entree.nom, r.size());
            r.append(std::move(entree));
        } else if (prefere(entree, r[*vu])) {
            r[*vu] = std::move(entree);
        }
    }
    if (avecGenres)
        for (EntreeDossier& e : r)
            e.genre = genreFichierDans(fd, e.octets);
    closedir(d);
    return r;
}

bool existeSurDisque(const QByteArray& chemin)
{
    struct stat s;
    return ::lstat(chemin.constData(), &s) == 0;
}

QByteArray joindreOctets(const QByteArray& dossier, const QByteArray& nom)
{
    if (dossier.isEmpty())
        return nom;
    return dossier.endsWith('/') ? dossier + nom : dossier + '/' + nom;
}

struct Resolution {
    QByteArray octets;
    QString nom;
};

RegleAutreCasse regleAutreCasse_ = nullptr;

// The entry of a folder that a part names when none of its direct spellings exists: one whose
// name reads the same in another spelling, else the first (in listing order) of the same name
// up to case that the rule of other cases admits.
std::optional<EntreeDossier> chercherDans(const QByteArray& dossier, const QString& nomDossier,
                                          const QString& partie)
{
    QList<EntreeDossier> memeCasse;
    for (EntreeDossier& e : lireDossier(dossier, false)) {
        if (e.nom == partie)
            return std::move(e);
        if (memeNom(e.nom, partie))
            memeCasse.append(std::move(e));
    }
    std::sort(memeCasse.begin(), memeCasse.end(),
              [](const EntreeDossier& a, const EntreeDossier& b) { return avantDansListe(a.nom, b.nom); });
    for (EntreeDossier& e : memeCasse)
        if (!regleAutreCasse_ || regleAutreCasse_(nomDossier, partie, e.nom))
            return std::move(e);
    return std::nullopt;
}

// The spelling of a part that exists in the folder, tried in the order of orthographes (but
// the one tried already, as spelt): one lstat each and no listing, so that a lookup costs the
// same in a folder of any size.
std::optional<QByteArray> essayerOrthographes(const QByteArray& dossier, const QString& partie,
                                              const QByteArray& essayee)
{
    for (const QByteArray& o : orthographes(partie))
        if (o != essayee && existeSurDisque(joindreOctets(dossier, o)))
            return o;
    return std::nullopt;
}

// Tests only: see fixerEssaiDirect.
std::atomic<bool> essaiDirect{true};

// The bytes of a composed path as a lookup part by part spells it first, when they are its
// UTF-8 as it stands; else empty. They are not for a path with an empty part ("//": the parts
// are joined by one "/"), nor for one with a part led by a byte-order mark (spelt after a
// second mark, see octetsNouveauNom).
QByteArray octetsTelQuel(const QString& compose)
{
    // One pass: this runs on every lookup.
    const QChar* c = compose.constData();
    const qsizetype n = compose.size();
    bool enTete = true; // at the start of a part
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = c[i].unicode();
        if (u == u'/') {
            if (enTete && i > 0)
                return {};
            enTete = true;
            continue;
        }
        if (enTete && u == 0xFEFF && i + 1 < n && c[i + 1] != QLatin1Char('/'))
            return {};
        enTete = false;
    }
    return compose.toUtf8();
}

// A composed path looked up part by part. entierEssaye: its whole bytes as spelt are known to
// lead nowhere already.
Resolution resoudreParParties(const QString& compose, bool entierEssaye)
{
    const bool absolu = compose.startsWith(QLatin1Char('/'));
    const QStringList parties = compose.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // The path as spelt, and where each part of it ends.
    QList<QByteArray> octets;
    QList<qsizetype> fins;
    octets.reserve(parties.size());
    fins.reserve(parties.size());
    QByteArray tel = absolu ? QByteArrayLiteral("/") : QByteArray();
    for (const QString& partie : parties) {
        octets.append(octetsNouveauNom(partie));
        if (!tel.isEmpty() && !tel.endsWith('/'))
            tel += '/';
        tel += octets.last();
        fins.append(tel.size());
    }
    const auto debut = [&](qsizetype n) { return tel.left(n > 0 ? fins[n - 1] : absolu ? 1 : 0); };
    // The common case here: all of the path but its last parts is there (a name from an
    // archive, a file not made yet). Those parts alone are looked up.
    qsizetype trouves = parties.size();
    if (entierEssaye && trouves > 0)
        --trouves;
    while (trouves > 0 && !existeSurDisque(debut(trouves)))
        --trouves;
    Resolution r{debut(trouves), absolu ? QStringLiteral("/") : QString()};
    r.nom += parties.first(trouves).join(QLatin1Char('/'));
    bool trouve = true;
    for (qsizetype i = trouves; i < parties.size(); ++i) {
        const QString& partie = parties[i];
        QString nom = partie;
        if (trouve && partie != QLatin1String(".") && partie != QLatin1String("..")) {
            // The first part after the beginning found was tried as spelt already.
            if (i > trouves && existeSurDisque(joindreOctets(r.octets, octets[i]))) {
                // as spelt
            } else if (std::optional<QByteArray> o = essayerOrthographes(r.octets, partie, octets[i])) {
                octets[i] = *o;
            } else if (std::optional<EntreeDossier> e = chercherDans(r.octets, r.nom, partie)) {
                octets[i] = e->octets;
                nom = e->nom;
            } else {
                trouve = false; // nothing below it either
            }
        }
        r.octets = joindreOctets(r.octets, octets[i]);
        r.nom = joindreChemin(r.nom, nom);
    }
    if (compose.endsWith(QLatin1Char('/')) && !r.nom.endsWith(QLatin1Char('/'))) {
        r.octets += '/';
        r.nom += QLatin1Char('/');
    }
    return r;
}

Resolution resoudre(const QString& chemin)
{
    const QString compose = cheminAbsolu(chemin).normalized(QString::NormalizationForm_C);
    if (compose.isEmpty())
        return {};
    if (!essaiDirect.load(std::memory_order_relaxed))
        return resoudreParParties(compose, false);
    // The common case: the whole path is there as spelt in UTF-8; one lstat then, the one a
    // lookup part by part starts with (without a final "/"), which would end there.
    QByteArray octets = octetsTelQuel(compose);
    if (octets.isEmpty())
        return resoudreParParties(compose, false);
    const bool barreFinale = octets.size() > 1 && octets.endsWith('/');
    if (barreFinale)
        octets.chop(1);
    const bool la = existeSurDisque(octets);
    if (!la)
        return resoudreParParties(compose, true);
    if (barreFinale)
        octets += '/';
    return {octets, compose};
}

} // namespace

void definirRegleAutreCasse(RegleAutreCasse regle)
{
    regleAutreCasse_ = regle;
}

QString plierNom(const QString& nom)
{
    // Not QString::fromUcs4: it takes a leading U+FEFF for a byte-order mark and drops it.
    QString r;
    r.reserve(nom.size());
    for (const uint c : pointsMajuscules(nom)) {
        if (QChar::requiresSurrogates(c)) {
            r += QChar(QChar::highSurrogate(c));
            r += QChar(QChar::lowSurrogate(c));
        } else {
            r += QChar(static_cast<char16_t>(c));
        }
    }
    return r;
}

bool memeNom(const QString& a, const QString& b)
{
    return plierNom(a) == plierNom(b);
}

bool avantDansListe(const QString& a, const QString& b)
{
    const QList<uint> pa = pointsMajuscules(a), pb = pointsMajuscules(b);
    if (pa != pb)
        return avantParPoints(pa, pb);
    return avantParPoints(a.toUcs4(), b.toUcs4());
}

bool correspondMotif(const QString& nom, const QString& motif)
{
    if (motif == QLatin1String("*") || motif == QLatin1String("*.*"))
        return true;
    if (motif.endsWith(QLatin1Char('.')))
        return !nom.contains(QLatin1Char('.')) && glob(nom, motif.chopped(1));
    return glob(nom, motif);
}

QString joindreChemin(const QString& dossier, const QString& nom)
{
    if (dossier.isEmpty())
        return nom;
    if (dossier.endsWith(QLatin1Char('/')))
        return dossier + nom;
    return dossier + QLatin1Char('/') + nom;
}

QString nomDuChemin(const QString& chemin)
{
    return chemin.mid(chemin.lastIndexOf(QLatin1Char('/')) + 1);
}

QString dossierDuChemin(const QString& chemin)
{
    const qsizetype barre = chemin.lastIndexOf(QLatin1Char('/'));
    return barre <= 0 ? QStringLiteral("/") : chemin.left(barre);
}

QString sansBarreFinale(QString chemin)
{
    while (chemin.size() > 1 && chemin.endsWith(QLatin1Char('/')))
        chemin.chop(1);
    return chemin;
}

QString dossierCourantSysteme()
{
    char* d = ::getcwd(nullptr, 0);
    if (!d)
        return QString();
    const QString r = cheminDepuisOctets(d);
    std::free(d);
    return r;
}

QString cheminAbsolu(const QString& chemin)
{
    // The usual "/" first: Qt's test (which takes ":" resources too) builds a QFileInfo, a good
    // part of the cost of a lookup.
    if (chemin.isEmpty() || chemin.startsWith(QLatin1Char('/')) || QDir::isAbsolutePath(chemin)
        || !plateformeInstallee())
        return chemin;
    return joindreChemin(plateforme().dossierCourant(), chemin);
}

void fixerEssaiDirect(bool essayer)
{
    essaiDirect.store(essayer, std::memory_order_relaxed);
}

QString resoudreChemin(const QString& chemin)
{
    return resoudre(chemin).nom;
}

QByteArray cheminSysteme(const QString& chemin)
{
    return resoudre(chemin).octets;
}

QString nomDepuisOctets(QByteArrayView octets)
{
    if (!utf8BienForme(octets))
        return depuisWindows1252(octets).normalized(QString::NormalizationForm_C);
    // A leading mark is no part of the name; alone, it is the whole name.
    if (octets.size() > tailleMarque && octets.startsWith(QByteArrayView(marque, tailleMarque)))
        octets = octets.sliced(tailleMarque);
    // A second mark is a character of the name: kept.
    const QString nom = QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless
                                                             | QStringDecoder::Flag::ConvertInitialBom)
                            .decode(octets);
    return nom.normalized(QString::NormalizationForm_C);
}

QByteArray octetsDuNom(const QString& nom)
{
    return octetsNouveauNom(nom.normalized(QString::NormalizationForm_C));
}

QList<QByteArray> cheminsSystemeJumeaux(const QString& chemin)
{
    const QString compose = cheminAbsolu(chemin).normalized(QString::NormalizationForm_C);
    const qsizetype barre = compose.lastIndexOf(QLatin1Char('/'));
    const QString nom = compose.mid(barre + 1);
    if (nom.isEmpty() || nom == QLatin1String(".") || nom == QLatin1String(".."))
        return {};
    const QByteArray dossier = barre < 0   ? QByteArray()
                               : barre == 0 ? QByteArrayLiteral("/")
                                            : resoudre(compose.left(barre)).octets;
    QList<QByteArray> r;
    DIR* d = ::opendir(dossier.isEmpty() ? "." : dossier.constData());
    if (!d)
        return r;
    while (const dirent* e = ::readdir(d)) {
        if (qstrcmp(e->d_name, ".") != 0 && qstrcmp(e->d_name, "..") != 0 && nomDepuisOctets(e->d_name) == nom)
            r.append(joindreOctets(dossier, QByteArray(e->d_name)));
    }
    ::closedir(d);
    std::sort(r.begin(), r.end());
    return r;
}

QString cheminDepuisOctets(QByteArrayView octets)
{
    QString r;
    qsizetype debut = 0;
    while (debut <= octets.size()) {
        qsizetype fin = QByteArrayView(octets).indexOf('/', debut);
        if (fin < 0)
            fin = octets.size();
        if (debut > 0)
            r += QLatin1Char('/');
        r += nomDepuisOctets(octets.sliced(debut, fin - debut));
        debut = fin + 1;
    }
    return r;
}

QString cheminCanonique(const QString& chemin)
{
    if (chemin.isEmpty())
        return QString();
    char* reel = ::realpath(cheminSysteme(chemin).constData(), nullptr);
    if (!reel)
        return QString();
    const QString r = cheminDepuisOctets(reel);
    std::free(reel);
    return r;
}

// FIFOs, devices and sockets count as absent: opening one could block the program.
bool existe(const QString& chemin)
{
    if (chemin.isEmpty())
        return false;
    const GenreFichier g = genreFichier(chemin);
    return g == GenreFichier::Regulier || g == GenreFichier::Dossier;
}

bool existeFichier(const QString& chemin)
{
    return !chemin.isEmpty() && genreFichier(chemin) == GenreFichier::Regulier;
}

bool existeDossier(const QString& chemin)
{
    return !chemin.isEmpty() && genreFichier(chemin) == GenreFichier::Dossier;
}

bool dossierLisible(const QString& chemin)
{
    if (chemin.isEmpty())
        return false;
    const int fd = ::open(cheminSysteme(chemin).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // Listing it takes the right to read it, looking a name up there the right to search it.
    struct stat s;
    const bool lisible = ::fstatat(fd, ".", &s, 0) == 0;
    ::close(fd);
    return lisible;
}

QStringList listerEntrees(const QString& dossier, const QString& motif, GenreEntree genre,
                          bool sauterCaches)
{
    QStringList r;
    for (const EntreeDossier& e : lireDossier(cheminSysteme(dossier.isEmpty() ? QStringLiteral(".") : dossier), true)) {
        if ((sauterCaches && e.nom.startsWith(QLatin1Char('.'))) || !correspondMotif(e.nom, motif))
            continue;
        // Only regular files and folders, links followed: a FIFO is never offered.
        const bool pris = genre == GenreEntree::Tout ? e.genre == GenreFichier::Regulier || e.genre == GenreFichier::Dossier
                          : genre == GenreEntree::Fichiers ? e.genre == GenreFichier::Regulier
                                                           : e.genre == GenreFichier::Dossier;
        if (pris)
            r.append(e.nom);
    }
    std::sort(r.begin(), r.end(), avantDansListe);
    return r;
}
