// Loading an exercise for a pupil with a long history, and saving that history, against the
// time to read the same bytes raw.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "Deroulement.h"
#include "Etat.h"
#include "Fiches.h"
#include "PlateformeScriptee.h"
#include "Profil.h"
#include "FichierDetail.h"
#include "FichierExos.h"
#include "FichierReussites.h"
#include "Fichiers.h"
#include "Verrou.h"
#include "Reussites.h"
#include "Texte.h"
#include "Unit1.h"

namespace {

// Built once and shared by every benchmark. A temporary folder is the program folder of a scripted
// platform, holding an exercise of 10,000 items and, for pupil "Léa" of group CM1, a success file
// of 100,000 rows.
struct Classe {
    QTemporaryDir dossier;
    PlateformeScriptee p;
    std::unique_ptr<FichesOmbrivelle> fiches;
    QString exercice, reussites;

    Classe()
    {
        const QString racine = dossier.path() + QStringLiteral("/");
        p.programme = racine;
        installerPlateforme(&p);
        definirProfil(profilOmbrivelle());
        reinitialiserEtat();
        QDir(racine).mkpath(QStringLiteral("CM1"));
        // Two leading lines come before the items, then one row per item with `|`-separated
        // fields.
        QStringList items{QStringLiteral("Écris le mot."), QStringLiteral("##")};
        for (int i = 0; i < 10000; ++i)
            items.append(QStringLiteral("mot numéro %1|réponse %1|autre %1").arg(i));
        exercice = racine + QStringLiteral("Long.txt");
        ecrireLignes(exercice, items);
        QStringList lignes;
        for (int i = 0; i < 100000; ++i)
            lignes.append(QStringLiteral("mot numéro %1|%2-0-%3").arg(i * 3).arg(i % 7).arg(i % 4));
        reussites = racine + QStringLiteral("CM1/Léa_OBV_Reussites.txt");
        ecrireLignes(reussites, lignes);
        // The forms are built only after the platform and profile are installed, since they use
        // them.
        fiches = std::make_unique<FichesOmbrivelle>(QStringList());
        etat.RepertoireGroupe = racine + QStringLiteral("CM1/");
        etat.EleveCourant = QStringLiteral("Léa");
        etat.NbReponsesNecessaires = 3;
        etat.ExerciceCourant = exercice;
    }
};

// A function-local static, so the fixture is built on the first benchmark that runs and kept until
// the process ends.
Classe& classe()
{
    static Classe c;
    return c;
}

void ChargementExercice(benchmark::State& state)
{
    classe();
    for (auto _ : state) {
        Form1->ChargerExercice();
        benchmark::DoNotOptimize(deroulement().NbItems);
    }
    // Reports the item count loaded, to check that all 10,000 items were read.
    state.counters["items"] = deroulement().NbItems;
}
BENCHMARK(ChargementExercice)->Unit(benchmark::kMillisecond);

void EnregistrementReussites(benchmark::State& state)
{
    classe();
    // The table is loaded once, outside the timing; each iteration saves that same table.
    ChargerReussites();
    for (auto _ : state)
        benchmark::DoNotOptimize(EnregistrerReussites());
}
BENCHMARK(EnregistrementReussites)->Unit(benchmark::kMillisecond);

// A pupil's ordinary table, one success more at each save: what a save costs at every exercise.
void EnregistrementReussitesOrdinaire(benchmark::State& state)
{
    Classe& c = classe();
    const QString groupe = c.dossier.path() + QStringLiteral("/CE2/");
    QDir().mkpath(groupe);
    QStringList lignes;
    for (int i = 0; i < 300; ++i)
        lignes.append(QStringLiteral("mot numéro %1|%2-0-%3").arg(i).arg(i % 7).arg(i % 4));
    ecrireLignes(groupe + QStringLiteral("Tom_OBV_Reussites.txt"), lignes);
    etat.RepertoireGroupe = groupe;
    etat.EleveCourant = QStringLiteral("Tom");
    ChargerReussites();
    // `i % 400` over a 300-row table: names 300 to 399 add new rows on first use, the others raise
    // existing ones. E.g. i = 350 adds "mot numéro 350".
    int i = 0;
    for (auto _ : state) {
        CompterReussite(QStringLiteral("mot numéro %1").arg(i++ % 400));
        benchmark::DoNotOptimize(EnregistrerReussites());
    }
    // Restores the shared `etat`, so benchmarks that run afterwards still work on Léa's file in
    // CM1.
    etat.RepertoireGroupe = c.dossier.path() + QStringLiteral("/CM1/");
    etat.EleveCourant = QStringLiteral("Léa");
}
BENCHMARK(EnregistrementReussitesOrdinaire)->Unit(benchmark::kMicrosecond);

// What a save does before it writes, so that another machine's successes are kept: the lock
// taken and let go, the file read again and its rows made a table, this run's change made on it.
void VerrouEtRelectureDUneSauvegarde(benchmark::State& state)
{
    Classe& c = classe();
    // The file written by the previous benchmark is rewritten here to 300 rows, so each run starts
    // from the same content.
    const QString fichier = c.dossier.path() + QStringLiteral("/CE2/Tom_OBV_Reussites.txt");
    QStringList lignes;
    for (int i = 0; i < 300; ++i)
        lignes.append(QStringLiteral("mot numéro %1|%2-0-%3").arg(i).arg(i % 7).arg(i % 4));
    QDir().mkpath(c.dossier.path() + QStringLiteral("/CE2"));
    ecrireLignes(fichier, lignes);
    // One pending change, carried onto each freshly read table as a save does.
    TableDesReussites changements;
    changements.compterReussite(QStringLiteral("mot numéro 7"));
    for (auto _ : state) {
        // The lock lasts for one iteration: taken at construction, let go when the loop body ends.
        const VerrouFichier verrou(fichier);
        QByteArray octets;
        lireFichierRegulier(fichier, octets);
        TableDesReussites t;
        t.charger(decoderFichier(octets));
        changements.reporterChangements(t);
        benchmark::DoNotOptimize(t.taille());
    }
}
BENCHMARK(VerrouEtRelectureDUneSauvegarde)->Unit(benchmark::kMicrosecond);

void LectureBruteDesMemesOctets(benchmark::State& state)
{
    Classe& c = classe();
    for (auto _ : state) {
        // Reads the same two files as the loading benchmarks, with no decoding, as a floor for the
        // time they take.
        for (const QString& chemin : {c.exercice, c.reussites}) {
            QFile f(chemin);
            f.open(QIODevice::ReadOnly);
            benchmark::DoNotOptimize(f.readAll());
        }
    }
}
BENCHMARK(LectureBruteDesMemesOctets)->Unit(benchmark::kMillisecond);

// The same bytes decoded and cut into lines: the least any reading of these files does.
void LectureEnLignesDesMemesOctets(benchmark::State& state)
{
    Classe& c = classe();
    for (auto _ : state) {
        benchmark::DoNotOptimize(lireLignes(c.exercice));
        benchmark::DoNotOptimize(lireLignes(c.reussites));
    }
}
BENCHMARK(LectureEnLignesDesMemesOctets)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Without a display setting, Qt runs offscreen, so the benchmarks work without a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Benchmark flags are read after `QApplication`, which has already taken the command-line
    // arguments it knows.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
