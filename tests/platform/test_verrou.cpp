#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <memory>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Verrou.h"

// Each step of the lock against the instance it must see, one race at a time: another instance
// acts where a hook on the lock's calls lets it, in this process (flock excludes two descriptors
// of one process as it does two processes). And the errors that a full disk or a share gives.

namespace {

class DossierVerrou {
public:
    DossierVerrou()
    {
        QFile f(fichier());
        if (f.open(QIODevice::WriteOnly))
            f.write("chat|1\r\n");
    }
    QString fichier() const { return d_.path() + QStringLiteral("/Léa_OBV_Reussites.txt"); }
    // The lock's name of that rank in the chain.
    QByteArray nom(int rang) const
    {
        const QString fin = rang == 0 ? QStringLiteral(".lck") : QStringLiteral(".%1.lck").arg(rang);
        return QFile::encodeName(d_.path() + QStringLiteral("/.~Léa_OBV_Reussites.txt") + fin);
    }
    QStringList entrees() const
    {
        QStringList r = QDir(d_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        r.sort();
        return r;
    }
    QString nomVu(int rang) const { return QFile::decodeName(nom(rang).mid(nom(rang).lastIndexOf('/') + 1)); }

private:
    QTemporaryDir d_;
};

// Whether a lock file at that name is locked by some instance now.
bool tenu(const QByteArray& nom)
{
    const int fd = open(nom.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool occupe = flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    close(fd);
    return occupe;
}

// What the hooks below act on.
const DossierVerrou* dossier = nullptr;
std::unique_ptr<VerrouFichier> autreInstance;
int appels = 0;

int descripteursOuverts()
{
    DIR* d = opendir("/proc/self/fd");
    int n = 0;
    while (d && readdir(d))
        ++n;
    if (d)
        closedir(d);
    return n;
}

// Every descriptor the lock opened is closed again, whatever way it went.
struct Reglages {
    const int descripteurs = descripteursOuverts();
    Reglages() { fixerDelaiVerrou(300); }
    ~Reglages()
    {
        fixerDelaiVerrou(10000);
        injecterPanneVerrou(nullptr);
        autreInstance.reset();
        EXPECT_EQ(descripteursOuverts(), descripteurs);
    }
};

} // namespace

TEST(Verrou, DeDeuxInstancesADeuxNomsLUneVoitLAutre)
{
    Reglages reglages;
    {
        // Below: this instance finds a folder at the usual name and goes on; before it makes its
        // lock file at the next name, the folder goes and another instance takes the usual name,
        // seeing nothing above it. This one must see it below and back off.
        DossierVerrou d;
        dossier = &d;
        ASSERT_EQ(mkdir(d.nom(0).constData(), 0755), 0);
        injecterPanneVerrou([](AppelVerrou appel, int rang) {
            if (appel == AppelVerrou::Creation && rang == 1 && !autreInstance) {
                rmdir(dossier->nom(0).constData());
                autreInstance = std::make_unique<VerrouFichier>(dossier->fichier());
            }
            return 0;
        });
        const bool pris = VerrouFichier(d.fichier()).pris();
        injecterPanneVerrou(nullptr);
        ASSERT_TRUE(autreInstance);
        EXPECT_TRUE(autreInstance->pris());
        EXPECT_TRUE(tenu(d.nom(0)));
        EXPECT_FALSE(pris);
        autreInstance.reset();
        EXPECT_TRUE(VerrouFichier(d.fichier()).pris());
        EXPECT_EQ(d.entrees(), QStringList({"Léa_OBV_Reussites.txt"}));
    }
    {
        // Above: another instance holds the next name, taken while a folder stood at the usual
        // one, which it took away; this one takes the usual name and must wait on the other.
        DossierVerrou d;
        ASSERT_EQ(mkdir(d.nom(0).constData(), 0755), 0);
        auto autre = std::make_unique<VerrouFichier>(d.fichier());
        ASSERT_TRUE(autre->pris());
        EXPECT_TRUE(tenu(d.nom(1)));
        EXPECT_EQ(d.entrees(), QStringList({d.nomVu(1), "Léa_OBV_Reussites.txt"}));
        EXPECT_FALSE(VerrouFichier(d.fichier()).pris());
        autre.reset();
        EXPECT_TRUE(VerrouFichier(d.fichier()).pris());
        EXPECT_EQ(d.entrees(), QStringList({"Léa_OBV_Reussites.txt"}));
    }
    {
        // Its own name: while this instance looks above, its lock file is taken away (as a holder
        // that cannot open it would), and the file above with it. Its lock must be on the file
        // that bears the name in the end, or it excludes nobody.
        DossierVerrou d;
        dossier = &d;
        QFile(QFile::decodeName(d.nom(1))).open(QIODevice::WriteOnly); // left by a killed instance
        appels = 0;
        injecterPanneVerrou([](AppelVerrou appel, int rang) {
            if (appel != AppelVerrou::Ouverture || rang != 1 || appels++ > 0)
                return 0;
            unlink(dossier->nom(0).constData());
            unlink(dossier->nom(1).constData());
            return ENOENT;
        });
        const VerrouFichier v(d.fichier());
        injecterPanneVerrou(nullptr);
        EXPECT_EQ(appels, 1);
        ASSERT_TRUE(v.pris());
        EXPECT_TRUE(tenu(d.nom(0)));
        EXPECT_FALSE(VerrouFichier(d.fichier()).pris());
    }
}

TEST(Verrou, DisquePleinVerrousAbsentsEtFichierEnLectureSeule)
{
    Reglages reglages;
    {
        // A full disk at the lock file: the save is refused, at once; never made unlocked.
        DossierVerrou d;
        for (const int e : {ENOSPC, EDQUOT}) {
            appels = 0;
            static int erreur;
            erreur = e;
            injecterPanneVerrou([](AppelVerrou appel, int) {
                if (appel != AppelVerrou::Creation)
                    return 0;
                ++appels;
                return erreur;
            });
            EXPECT_FALSE(VerrouFichier(d.fichier()).pris());
            EXPECT_EQ(appels, 1);
        }
        injecterPanneVerrou(nullptr);
        EXPECT_EQ(d.entrees(), QStringList({"Léa_OBV_Reussites.txt"}));
    }
    {
        // A file system without locks: the work goes on, and the lock file made for nothing goes.
        DossierVerrou d;
        injecterPanneVerrou([](AppelVerrou appel, int) { return appel == AppelVerrou::Verrouillage ? ENOLCK : 0; });
        const VerrouFichier v(d.fichier());
        EXPECT_TRUE(v.pris());
        EXPECT_EQ(d.entrees(), QStringList({"Léa_OBV_Reussites.txt"}));
    }
    injecterPanneVerrou(nullptr);
    {
        // A lock file left by another user, that this one may only read: locked all the same
        // where the file system locks a file open for reading, and removed as the lock goes.
        DossierVerrou d;
        QFile(QFile::decodeName(d.nom(0))).open(QIODevice::WriteOnly);
        injecterPanneVerrou([](AppelVerrou appel, int) { return appel == AppelVerrou::Ouverture ? EACCES : 0; });
        {
            const VerrouFichier v(d.fichier());
            EXPECT_TRUE(v.pris());
            EXPECT_TRUE(tenu(d.nom(0)));
            EXPECT_EQ(d.entrees(), QStringList({d.nomVu(0), "Léa_OBV_Reussites.txt"}));
        }
        EXPECT_EQ(d.entrees(), QStringList({"Léa_OBV_Reussites.txt"}));
        // Where an exclusive lock needs a file open for writing (NFS), it is no lock for this
        // instance: the lock is at the next name, and the file stays, another user's.
        QFile(QFile::decodeName(d.nom(0))).open(QIODevice::WriteOnly);
        injecterPanneVerrou([](AppelVerrou appel, int rang) {
            if (rang != 0)
                return 0;
            return appel == AppelVerrou::Ouverture ? EACCES : appel == AppelVerrou::Verrouillage ? EBADF : 0;
        });
        {
            const VerrouFichier v(d.fichier());
            EXPECT_TRUE(v.pris());
            EXPECT_TRUE(tenu(d.nom(1)));
            EXPECT_FALSE(VerrouFichier(d.fichier()).pris());
        }
        EXPECT_EQ(d.entrees(), QStringList({d.nomVu(0), "Léa_OBV_Reussites.txt"}));
    }
}
