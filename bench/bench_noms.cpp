// Names from Windows archives (Windows-1252 bytes) and Mac archives (decomposed UTF-8) against
// the same names in UTF-8, composed: the whole school's successes printed with n pupils in one
// group, one pupil's save in that group, and a bank folder of n folders listed by each welcome
// screen's browser (every folder looked into). Each should grow linearly with n, and the other
// spellings cost about what UTF-8 does.

#include <benchmark/benchmark.h>


#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "AccueilCastiflore.h"
#include "Arborescences.h"
#include "ChoixGroupeEleve.h"
#include "Etat.h"
#include "FichierReussites.h"
#include "ImpressionReussites.h"
#include "OperationsFichiers.h"
#include "PlateformeScriptee.h"
#include "Profil.h"
#include "Windows1252.h"

namespace {

enum Orthographe { Utf8, Windows1252, Decompose };

const char* const nomsOrthographes[] = {"utf8", "windows1252", "decompose"};

QByteArray octetsDe(const QString& nom, int orthographe)
{
    switch (orthographe) {
    case Windows1252: return versWindows1252(nom);
    case Decompose: return nom.normalized(QString::NormalizationForm_D).toUtf8();
    default: return nom.normalized(QString::NormalizationForm_C).toUtf8();
    }
}

// Qt spells every name in UTF-8: these are made by their bytes.
void creerFichier(const QByteArray& chemin, const QByteArray& contenu)
{
    const int fd = ::open(chemin.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0 || ::write(fd, contenu.constData(), static_cast<size_t>(contenu.size())) != contenu.size())
        std::abort();
    ::close(fd);
}

void creerDossier(const QByteArray& chemin)
{
    if (::mkdir(chemin.constData(), 0755) != 0)
        std::abort();
}

// A temporary folder of the bench: QTemporaryDir removes through Qt, which spells names in
// UTF-8 only; the bench's own folder goes by its entries' bytes.
struct DossierBanc {
    QTemporaryDir dossier;
    ~DossierBanc()
    {
        if (dossier.isValid())
            SupprimerDossier(dossier.path());
    }
    QString path() const { return dossier.path(); }
};

void etiqueter(benchmark::State& state)
{
    state.SetLabel(nomsOrthographes[state.range(1)]);
}

// One group "CM1" of n pupils "Élève 0001"..., each with a password and twenty successes.
struct Groupe {
    DossierBanc dossier;
    PlateformeScriptee p;
    QString racine;

    Groupe(int eleves, int orthographe)
    {
        p.programme = dossier.path() + QStringLiteral("/");
        racine = p.programme + QStringLiteral("_Bilans/");
        const QByteArray groupe = QFile::encodeName(racine) + "CM1/";
        creerDossier(QFile::encodeName(racine));
        creerDossier(groupe);
        QByteArray reussites;
        for (int i = 0; i < 20; ++i)
            reussites += "un mot " + QByteArray::number(i) + "|1-" + QByteArray::number(i % 4) + "\r\n";
        for (int e = 0; e < eleves; ++e) {
            const QString eleve = QStringLiteral("Élève %1").arg(e, 4, 10, QLatin1Char('0'));
            creerFichier(groupe + octetsDe(eleve + QStringLiteral("_Pwd.txt"), orthographe), "chat\r\n");
            creerFichier(groupe + octetsDe(eleve + QStringLiteral("_OBV_Reussites.txt"), orthographe), reussites);
        }
        installerPlateforme(&p);
        definirProfil(profilOmbrivelle());
        reinitialiserEtat();
        etat.RepertoireBilans = racine;
    }
};

void ImpressionReussitesUnGroupe(benchmark::State& state)
{
    Groupe g(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    TfImpressionReussites forme;
    definirChoixBilans(nullptr);
    for (auto _ : state) {
        g.p.imprimante.travaux.clear();
        g.p.repondreImprimante(true);
        forme.ImprimerReussites(false);
    }
    state.counters["rangees"] = g.p.imprimante.travaux.isEmpty() ? 0.0 : g.p.imprimante.travaux.first().textes.size();
    etiqueter(state);
}
BENCHMARK(ImpressionReussitesUnGroupe)
    ->ArgsProduct({{500, 1000}, {Utf8, Windows1252, Decompose}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// One success more and the save, for a pupil of that group.
void EnregistrementDansUnGroupe(benchmark::State& state)
{
    Groupe g(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    etat.RepertoireGroupe = g.racine + QStringLiteral("CM1/");
    etat.EleveCourant = QStringLiteral("Élève 0007");
    etat.NbReponsesNecessaires = 3;
    ChargerReussites();
    int i = 0;
    for (auto _ : state) {
        CompterReussite(QStringLiteral("un mot %1").arg(i++ % 40));
        benchmark::DoNotOptimize(EnregistrerReussites());
    }
    OublierReussites(FichierReussites());
    etiqueter(state);
}
BENCHMARK(EnregistrementDansUnGroupe)
    ->ArgsProduct({{500, 1000}, {Utf8, Windows1252, Decompose}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// A bank folder of n folders "Dictée 0001"..., each holding one exercise file (Ombrivelle) or
// one sound (Castiflore).
struct Banque {
    DossierBanc dossier;
    PlateformeScriptee p;
    QString theme;

    Banque(int dossiers, int orthographe, const QByteArray& fichier)
    {
        p.programme = dossier.path() + QStringLiteral("/");
        theme = p.programme + QStringLiteral("Thème/");
        // The theme's own name is spelt as its folders are: a whole archive unpacked.
        const QByteArray octetsTheme = QFile::encodeName(p.programme) + octetsDe(QStringLiteral("Thème"), orthographe) + '/';
        creerDossier(octetsTheme);
        for (int d = 0; d < dossiers; ++d) {
            const QByteArray sous = octetsTheme + octetsDe(QStringLiteral("Dictée %1").arg(d, 4, 10, QLatin1Char('0')), orthographe);
            creerDossier(sous);
            creerFichier(sous + '/' + fichier, "RIFF");
        }
        installerPlateforme(&p);
    }
};

// The theme listed by a program's bank browser, its folders each holding one file of that name.
template <typename Navigateur>
void listerBanque(benchmark::State& state, const char* fichier)
{
    Banque b(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), fichier);
    const Navigateur navigateur;
    qsizetype entrees = 0;
    for (auto _ : state)
        entrees = navigateur.lister(b.theme, QString()).size();
    state.counters["entrees"] = static_cast<double>(entrees);
    etiqueter(state);
}

void ListageBanqueOmbrivelle(benchmark::State& state)
{
    listerBanque<NavigateurOmbrivelle>(state, "Exercice.txt");
}
BENCHMARK(ListageBanqueOmbrivelle)
    ->ArgsProduct({{500, 1000}, {Utf8, Windows1252, Decompose}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void ListageBanqueCastiflore(benchmark::State& state)
{
    listerBanque<castiflore::NavigateurCastiflore>(state, "chat.wav");
}
BENCHMARK(ListageBanqueCastiflore)
    ->ArgsProduct({{500, 1000}, {Utf8, Windows1252, Decompose}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
