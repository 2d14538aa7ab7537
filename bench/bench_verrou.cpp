// The lock of a pupil's file, taken and let go where nothing else stands at its names, as each
// save does; and one save of a file in a group folder of n files, whose cost should not grow
// with n. Run it with TMPDIR on a tmpfs (/dev/shm) to see the program's own cost, or on a share.

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>

#include "Fichiers.h"
#if __has_include("Verrou.h")
#include "Verrou.h"
#endif

namespace {

void creerFichier(const QString& chemin, const QByteArray& contenu)
{
    const QByteArray c = chemin.toUtf8();
    const int fd = ::open(c.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0 || ::write(fd, contenu.constData(), static_cast<size_t>(contenu.size())) != contenu.size())
        std::abort();
    ::close(fd);
}

void PriseDuVerrou(benchmark::State& state)
{
    QTemporaryDir dossier;
    const QString fichier = dossier.path() + QStringLiteral("/Léa_OBV_Reussites.txt");
    creerFichier(fichier, "chat|1\r\n");
    for (auto _ : state) {
        const VerrouFichier v(fichier);
        if (!v.pris())
            std::abort();
    }
}
BENCHMARK(PriseDuVerrou)->Unit(benchmark::kMicrosecond);

// A group folder of n files, four per pupil as the programs keep them; the successes of one
// pupil saved over and over.
void EnregistrementDansUnDossierDe(benchmark::State& state)
{
    QTemporaryDir dossier;
    const int n = static_cast<int>(state.range(0));
    const char* const fins[] = {"_OBV_Reussites.txt", "_OBV_Exos.txt", "_OBV_Detail.txt", "_Pwd.txt"};
    for (int i = 0; i < n; ++i) {
        const QString eleve = QStringLiteral("Élève %1").arg(i / 4, 4, 10, QLatin1Char('0'));
        creerFichier(dossier.path() + QLatin1Char('/') + eleve + QLatin1String(fins[i % 4]), "x\r\n");
    }
    const QString fichier = dossier.path() + QStringLiteral("/Léa_OBV_Reussites.txt");
    QByteArray texte;
    for (int i = 0; i < 40; ++i)
        texte += "mot num\xE9ro " + QByteArray::number(i) + "|2-0-1\r\n";
    for (auto _ : state)
        if (!ecrireFichierEntier(fichier, texte))
            std::abort();
}
BENCHMARK(EnregistrementDansUnDossierDe)->Arg(90)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace
