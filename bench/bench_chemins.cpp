// One lookup of a pupil's file (cheminSysteme) in a group folder of 200 pupils: the name as it
// is stored in UTF-8 (the common case: should cost about one lstat), stored by a Windows or a
// Mac archive, typed in another case, and a file not made yet. The last three try spellings or
// list the folder, and cost more.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Chemins.h"
#include "OperationsFichiers.h"
#include "Windows1252.h"

namespace {

enum Cas { Utf8, Windows1252, Decompose, AutreCasse, Absent };

const char* const nomsCas[] = {"utf8", "windows1252", "decompose", "autre casse", "absent"};

// A folder of its own under TMPDIR (/tmp by default), removed with what it holds at the end.
struct DossierBanc {
    QByteArray chemin;
    DossierBanc()
    {
        const char* tmp = std::getenv("TMPDIR");
        QByteArray modele = QByteArray(tmp && *tmp ? tmp : "/tmp") + "/banc-chemins-XXXXXX";
        if (!::mkdtemp(modele.data()))
            std::abort();
        chemin = modele;
    }
    ~DossierBanc() { SupprimerDossier(QString::fromUtf8(chemin)); }
};

void creerFichier(const QByteArray& chemin)
{
    const int fd = ::open(chemin.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        std::abort();
    ::close(fd);
}

void creerDossier(const QByteArray& chemin)
{
    if (::mkdir(chemin.constData(), 0755) != 0)
        std::abort();
}

QString eleve(int i)
{
    return QStringLiteral("Élève %1_OBV_Reussites.txt").arg(i, 4, 10, QLatin1Char('0'));
}

void RechercheDUnFichier(benchmark::State& state)
{
    const int cas = static_cast<int>(state.range(0));
    DossierBanc dossier;
    const QByteArray groupe = dossier.chemin + "/_Bilans/CM1/";
    creerDossier(dossier.chemin + "/_Bilans");
    creerDossier(groupe);
    for (int i = 0; i < 200; ++i) {
        const QString nom = eleve(i);
        creerFichier(groupe + (cas == Windows1252  ? versWindows1252(nom)
                               : cas == Decompose ? nom.normalized(QString::NormalizationForm_D).toUtf8()
                                                  : nom.toUtf8()));
    }
    const QString cherche = QString::fromUtf8(groupe)
                            + (cas == Absent       ? QStringLiteral("Nouvel élève_OBV_Reussites.txt")
                               : cas == AutreCasse ? QStringLiteral("ÉLÈVE 0007_obv_reussites.TXT")
                                                   : eleve(7));
    QByteArray trouve;
    for (auto _ : state) {
        trouve = cheminSysteme(cherche);
        benchmark::DoNotOptimize(trouve.constData());
    }
    struct stat s;
    if ((::lstat(trouve.constData(), &s) == 0) == (cas == Absent))
        state.SkipWithError("lookup gave the wrong entry");
    state.SetLabel(nomsCas[cas]);
}
BENCHMARK(RechercheDUnFichier)->DenseRange(Utf8, Absent)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace
