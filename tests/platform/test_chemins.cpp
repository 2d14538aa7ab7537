#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Chemins.h"
#include "Enfant.h"
#include "Fichiers.h"
#include "Seance.h"

TEST(Chemins, NomsTrouvesSansEgardALaCasse)
{
    Seance s(false);
    s.ecrireOctets("Groupe A/Léa_Pwd.txt", "x");
    EXPECT_EQ(resoudreChemin(s.chemin("groupe a/LÉA_PWD.TXT")), s.chemin("Groupe A/Léa_Pwd.txt"));
    EXPECT_TRUE(existeFichier(s.chemin("GROUPE A/léa_pwd.txt")));
    EXPECT_TRUE(existeDossier(s.chemin("groupe A")));
    EXPECT_FALSE(existeDossier(s.chemin("groupe A/léa_pwd.txt")));
    // A new name keeps the folder that exists and its own spelling.
    EXPECT_EQ(resoudreChemin(s.chemin("GROUPE A/Nouveau.txt")), s.chemin("Groupe A/Nouveau.txt"));
    EXPECT_EQ(resoudreChemin(s.chemin("absent/x/")), s.chemin("absent/x/"));
    // Relative names are resolved against the current folder.
    EXPECT_TRUE(existeFichier(QStringLiteral("GROUPE A/LÉA_pwd.txt")));
}

TEST(Chemins, ListesParMotifTrieesAZ)
{
    Seance s(false);
    for (const char* n : {"b.txt", "A.TXT", "c.Txt", "Zoé_Pwd.txt", "alain_pwd.TXT", "notes.rtf",
                          "sans extension", ".cache", "x.txt.bak"})
        s.ecrireOctets(QString::fromUtf8(n), "");
    QDir(s.programme).mkpath("CM1");
    QDir(s.programme).mkpath("ce2");
    QDir(s.programme).mkpath("v1.2");

    EXPECT_EQ(listerEntrees(s.programme, "*.txt", GenreEntree::Fichiers),
              QStringList({"A.TXT", "alain_pwd.TXT", "b.txt", "c.Txt", "Zoé_Pwd.txt"}));
    EXPECT_EQ(listerEntrees(s.programme, "*_Pwd.txt"), QStringList({"alain_pwd.TXT", "Zoé_Pwd.txt"}));
    // "*." takes names without any dot, files and folders alike.
    EXPECT_EQ(listerEntrees(s.programme, "*."), QStringList({"ce2", "CM1", "sans extension"}));
    EXPECT_EQ(listerEntrees(s.programme, "*.", GenreEntree::Dossiers), QStringList({"ce2", "CM1"}));
    EXPECT_EQ(listerEntrees(s.programme, "*.*").size(), 12);
    EXPECT_EQ(listerEntrees(s.programme, "*.*", GenreEntree::Tout, true).size(), 11);
    EXPECT_TRUE(listerEntrees(s.chemin("absent"), "*.*").isEmpty());
}

// The order of the classroom's Windows machines: each character taken to upper case, then code
// points; so "[", "_" and accented capitals come after the letters, digits before them.
TEST(Chemins, OrdreDesListesCommeWindows)
{
    struct Cas {
        const char* avant;
        const char* apres;
    };
    const Cas cas[] = {
        {"Conjugaison", "[Tous les exercices personnels]"},
        {"[+] Vocabulaire", "[+] [Tous les exercices personnels]"},
        {"zèbre", "_x"},
        {"2 - Révisions", "Accords"},
        {"accords-1", "Accords-2"},
        {"Verbes du premier groupe", "Être au présent"},
        {"Zoé", "élodie"},
        {"ABC", "abc"},    // equal once folded: as they stand
        {"Léa", "léa"},
        {"noel", "Noé"},   // É after every plain letter
        {"a", "ab"},
    };
    for (const Cas& c : cas) {
        const QString a = QString::fromUtf8(c.avant), b = QString::fromUtf8(c.apres);
        EXPECT_TRUE(avantDansListe(a, b)) << c.avant << " / " << c.apres;
        EXPECT_FALSE(avantDansListe(b, a)) << c.apres << " / " << c.avant;
    }
    EXPECT_FALSE(avantDansListe("Tom", "Tom"));

    Seance s(false);
    for (const char* n : {"[Tous les exercices personnels]", "Conjugaison", "_x", "2 - Révisions",
                          "Être au présent", "Verbes du premier groupe", "grammaire"})
        QDir(s.programme).mkpath(QString::fromUtf8(n));
    EXPECT_EQ(listerEntrees(s.programme, "*.", GenreEntree::Dossiers),
              QStringList({"2 - Révisions", "Conjugaison", "grammaire", "Verbes du premier groupe",
                           "[Tous les exercices personnels]", "_x", "Être au présent"}));
}

// Names match up to case as the file system matches them, accented capitals included.
TEST(Chemins, MemeNomSansEgardALaCasseUnicode)
{
    struct Cas {
        const char* a;
        const char* b;
        bool meme;
    };
    const Cas cas[] = {
        {"Léa", "LÉA", true},  {"noé", "NOÉ", true},  {"Chloé", "chloe", false},
        {"Œdipe", "œdipe", true}, {"Tom", "Tom ", false}, {"Inès", "INÈS", true},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(memeNom(QString::fromUtf8(c.a), QString::fromUtf8(c.b)), c.meme) << c.a << " / " << c.b;
}

// Names from archives made on Windows (Windows-1252 bytes) and on Macs (decomposed UTF-8): each
// is listed as its bytes read, composed, found without regard to case and opened, read or
// rewritten by its own bytes. Where several entries mean one name, one is listed and it is the
// one opened. Nothing on disk is renamed.
TEST(Chemins, NomsVenusDAutresSystemes)
{
    Seance s(false);
    s.ecrireNomWindows("Sons/caf\xe9.wav", "RIFF");
    s.ecrireNomWindows("Sons/\x80 5.wav", "");
    s.ecrireNomWindows("Sons/r\xe9sum\xe9.doc", "");
    s.ecrireNomWindows("Sons/No\xebl.wav", "windows");
    s.ecrireOctets("Sons/Noël.wav", "linux");
    s.ecrireNomWindows("Sons/e\xcc\x81te\xcc\x81.wav", "mac");
    s.ecrireNomWindows("Sons/l\xe9" "a.wav", "windows");
    s.ecrireNomWindows("Sons/le\xcc\x81" "a.wav", "mac");
    s.ecrireNomWindows("Sons/\xef\xbb\xbf" "bom.wav", "");
    s.ecrireNomWindows("Sons/m\xc3\xa9l\xe9.wav", "");
    s.ecrireOctets("Sons/chat.wav", "");
    const QList<QByteArray> avant = s.nomsSurDisque("Sons");

    EXPECT_EQ(listerEntrees(s.chemin("Sons"), "*.wav", GenreEntree::Fichiers),
              QStringList({"bom.wav", "caf\u00e9.wav", "chat.wav", "l\u00e9a.wav", "m\u00c3\u00a9l\u00e9.wav",
                           "No\u00ebl.wav", "\u00e9t\u00e9.wav", "\u20ac 5.wav"}));
    QByteArray octets;
    const auto lu = [&](const QString& nom) {
        return lireFichierRegulier(s.chemin("Sons/" + nom), octets) ? octets : QByteArray("(absent)");
    };
    EXPECT_EQ(lu("caf\u00e9.wav"), "RIFF");
    EXPECT_EQ(lu("No\u00ebl.wav"), "linux"); // the UTF-8 spelling, of the two
    EXPECT_EQ(lu("\u00e9t\u00e9.wav"), "mac");
    EXPECT_EQ(lu(QString::fromUtf8("e\xcc\x81te\xcc\x81.wav")), "mac"); // asked decomposed too
    EXPECT_EQ(lu("l\u00e9a.wav"), "mac"); // decomposed before Windows-1252
    EXPECT_EQ(lu("CAF\u00c9.WAV"), "RIFF");
    EXPECT_TRUE(existeFichier(s.chemin("SONS/BOM.WAV"))); // a leading mark is no part of a name
    EXPECT_EQ(resoudreChemin(s.chemin("sons/CAF\u00c9.wav")), s.chemin("Sons/caf\u00e9.wav"));

    // Rewritten, appended to and removed by its own bytes: no second entry of that name appears.
    EXPECT_TRUE(ecrireFichierEntier(s.chemin("Sons/caf\u00e9.wav"), "neuf"));
    EXPECT_EQ(ajouterAuFichier(s.chemin("Sons/\u00e9t\u00e9.wav"), "+"), ResultatAjout::Fait);
    EXPECT_EQ(lu("caf\u00e9.wav"), "neuf");
    EXPECT_EQ(lu("\u00e9t\u00e9.wav"), "mac\r\n+");
    EXPECT_EQ(s.nomsSurDisque("Sons"), avant);
    EXPECT_TRUE(supprimerFichier(s.chemin("Sons/\u20ac 5.wav")));
    EXPECT_FALSE(s.nomsSurDisque("Sons").contains(QByteArray("\x80 5.wav")));

    // Folders so named are entered; a file made in one takes its UTF-8 name there.
    s.ecrireNomWindows("D\xe9j\xe0 vu/l'\xe9t\xe9.txt", "x");
    EXPECT_TRUE(existeFichier(s.chemin("DÉJÀ VU/L'ÉTÉ.TXT")));
    EXPECT_EQ(listerEntrees(s.chemin("Déjà vu"), "*.txt"), QStringList({"l'\u00e9t\u00e9.txt"}));
    EXPECT_TRUE(ecrireFichierEntier(s.chemin("Déjà vu/Léa.txt"), "y"));
    EXPECT_EQ(s.nomsSurDisque("D\xe9j\xe0 vu"), QList<QByteArray>({"L\xc3\xa9" "a.txt", "l'\xe9t\xe9.txt"}));
}

// Twins of one name, in every spelling an archive may hold: the folder lists the name once,
// and the lookup (exact or up to case), a read, a rewrite and the deletion of one entry all
// reach the twin of the first spelling in this order: decomposed, Windows-1252, after a mark
// (composed, then decomposed), then the others by their bytes. Deleting the file takes them all.
TEST(Chemins, JumeauxDUnNomPrisDansLOrdreDesOrthographes)
{
    Seance s(false);
    struct Jumeau {
        QByteArray octets;
        QByteArray contenu;
    };
    // In the order they are taken; made in another.
    const QList<Jumeau> jumeaux = {
        {"o\xcc\x82te\xcc\x81.wav", "mac"},
        {"\xf4t\xe9.wav", "windows"},
        {"\xef\xbb\xbf\xc3\xb4t\xc3\xa9.wav", "marque"},
        {"\xef\xbb\xbfo\xcc\x82te\xcc\x81.wav", "marque mac"},
        {"o\xcc\x82t\xc3\xa9.wav", "en partie mac"},
        {"\xc3\xb4te\xcc\x81.wav", "en partie mac aussi"},
    };
    for (qsizetype i = jumeaux.size(); i-- > 0;)
        s.ecrireNomWindows("Jumeaux/" + jumeaux[i].octets, jumeaux[i].contenu);
    const QString nom = QStringLiteral("\u00f4t\u00e9.wav");
    const auto brut = [&](const QByteArray& octets) {
        QByteArray r;
        const int fd = ::open((QFile::encodeName(s.programme) + "Jumeaux/" + octets).constData(), O_RDONLY | O_CLOEXEC);
        char tampon[64];
        for (ssize_t n; fd >= 0 && (n = ::read(fd, tampon, sizeof tampon)) > 0;)
            r.append(tampon, n);
        if (fd >= 0)
            ::close(fd);
        return r;
    };
    for (const Jumeau& j : jumeaux) {
        SCOPED_TRACE(j.contenu.toStdString());
        EXPECT_EQ(listerEntrees(s.chemin("Jumeaux"), "*.*"), QStringList({nom}));
        EXPECT_EQ(cheminSysteme(s.chemin("Jumeaux/" + nom)), QFile::encodeName(s.programme) + "Jumeaux/" + j.octets);
        EXPECT_EQ(resoudreChemin(s.chemin("JUMEAUX/\u00d4T\u00c9.WAV")), s.chemin("Jumeaux/" + nom));
        QByteArray lu;
        EXPECT_TRUE(lireFichierRegulier(s.chemin("Jumeaux/" + nom), lu));
        EXPECT_EQ(lu, j.contenu);
        EXPECT_TRUE(ecrireFichierEntier(s.chemin("Jumeaux/" + nom), j.contenu + " !"));
        EXPECT_EQ(brut(j.octets), j.contenu + " !");
        EXPECT_TRUE(supprimerEntree(s.chemin("Jumeaux/" + nom)));
        EXPECT_FALSE(s.nomsSurDisque("Jumeaux").contains(j.octets));
    }
    EXPECT_TRUE(s.nomsSurDisque("Jumeaux").isEmpty());

    for (const Jumeau& j : jumeaux)
        s.ecrireNomWindows("Jumeaux/" + j.octets, j.contenu);
    s.ecrireNomWindows("Jumeaux/ote.wav", "autre");
    EXPECT_TRUE(supprimerFichier(s.chemin("Jumeaux/" + nom)));
    EXPECT_EQ(s.nomsSurDisque("Jumeaux"), QList<QByteArray>({"ote.wav"}));

    // A leading mark is no part of a name; a mark alone is the name, a second one is part of it.
    EXPECT_EQ(nomDepuisOctets("\xef\xbb\xbf" "chat.wav"), QStringLiteral("chat.wav"));
    EXPECT_EQ(nomDepuisOctets("\xef\xbb\xbf"), QString(QChar(0xfeff)));
    const QString marque = QChar(0xfeff) + QStringLiteral("chat.wav");
    EXPECT_EQ(nomDepuisOctets("\xef\xbb\xbf\xef\xbb\xbf" "chat.wav"), marque);
    EXPECT_EQ(nomDepuisOctets(octetsDuNom(marque)), marque);
    EXPECT_FALSE(memeNom(marque, QStringLiteral("CHAT.WAV")));
}

// Two programs list a new folder of Windows names at once, again and again: each sees every
// entry every time, and the folder is as it was.
TEST(Chemins, DeuxProgrammesListentUnDossierAuMemeMoment)
{
    Seance s(false);
    for (int i = 0; i < 400; ++i)
        s.ecrireNomWindows("Dict\xe9" "es/caf\xe9 " + QByteArray::number(i) + ".wav", "");
    const QList<QByteArray> avant = s.nomsSurDisque("Dict\xe9" "es");
    const QString dossier = s.chemin("Dictées");
    const auto lister = [dossier] {
        const QStringList noms = listerEntrees(dossier, QStringLiteral("*.wav"), GenreEntree::Fichiers);
        return noms.size() == 400 && noms.first() == QStringLiteral("caf\u00e9 0.wav") ? 0 : 1;
    };
    for (int tour = 0; tour < 20; ++tour)
        ASSERT_EQ(ensembleDansDesEnfants({lister, lister}), std::vector<int>({0, 0})) << "tour " << tour;
    EXPECT_EQ(s.nomsSurDisque("Dict\xe9" "es"), avant);
}

namespace {

// What a lookup gives for a path: its bytes and its name.
struct Trouve {
    QByteArray octets;
    QString nom;
    bool operator==(const Trouve&) const = default;
};

void PrintTo(const Trouve& t, std::ostream* os)
{
    *os << '"' << QString::fromLatin1(t.octets.toPercentEncoding("/ ._")).toStdString() << "\" (";
    PrintTo(t.nom, os);
    *os << ')';
}

} // namespace

// A path that is there as spelt is taken in one step; it must come out, bytes and name, as the
// lookup part by part gives it, also where a shortcut would go wrong: an empty part, "." and
// "..", a final "/", a path given decomposed, a part led by a byte-order mark (whose bytes take a
// second mark in front), a relative path (against the platform's current folder, not the
// process's).
TEST(Chemins, CheminTelQuelTrouveCommePartieParPartie)
{
    Seance s(false);
    const QByteArray base = s.programme.toUtf8();
    for (const char* octets : {"Classe/CM1/L\xc3\xa9" "a.txt",
                               "Classe/CM1/e\xcc\x81te\xcc\x81.txt",                 // Mac only
                               "Classe/CM1/no\xc3\xabl.txt", "Classe/CM1/noe\xcc\x88l.txt", // twins
                               "Classe/\xef\xbb\xbf\xef\xbb\xbf" "chat.txt",        // "\uFEFFchat.txt"
                               "Classe/\xef\xbb\xbf" "chat.txt",                    // "chat.txt"
                               "Classe/\xef\xbb\xbf\xef\xbb\xbf" "Dossier/a.txt",
                               "Classe/\xef\xbb\xbf" "Dossier/a.txt",
                               "Classe/\xef\xbb\xbf/seule.txt"})                    // a mark alone
        s.ecrireNomWindows(octets, "");
    ASSERT_EQ(::symlink("absent", (base + "Classe/lien").constData()), 0);

    const auto chercher = [](const QString& chemin, bool direct) {
        fixerEssaiDirect(direct);
        const Trouve t{cheminSysteme(chemin), resoudreChemin(chemin)};
        fixerEssaiDirect(true);
        return t;
    };
    const QString classe = s.chemin("Classe");
    const QString tordus[] = {
        classe + "/CM1/Léa.txt",
        classe + "//CM1/Léa.txt",
        "/" + classe + "/CM1//Léa.txt//",
        classe + "/./CM1/../CM1/Léa.txt",
        classe + "/CM1/",
        classe + "/CM1/Léa.txt/",
        classe + "/lien/",
        classe + "/CM1/L\u0065\u0301a.txt",
        classe + "/CM1/e\u0301te\u0301.txt",
        classe + "/CM1/noe\u0308l.txt",
        classe + "/\ufeffchat.txt",
        classe + "/chat.txt",
        classe + "/\ufeffDossier/a.txt",
        classe + "/Dossier/a.txt",
        classe + "/\ufeff/seule.txt",
        classe + "/\ufeff",
        "Classe/CM1/Léa.txt",
        "Classe/\ufeffchat.txt",
        ".",
        "./Classe/..",
        "CLASSE/cm1/LÉA.TXT",
        classe + "/CM1/Nouveau.txt",
        "/",
        "",
    };
    for (const QString& chemin : tordus)
        EXPECT_EQ(chercher(chemin, true), chercher(chemin, false)) << chemin.toStdString();

    // What they find, for the cases a shortcut would take to another entry or another name.
    EXPECT_EQ(cheminSysteme(classe + "/\ufeffchat.txt"), base + "Classe/\xef\xbb\xbf\xef\xbb\xbf" "chat.txt");
    EXPECT_EQ(cheminSysteme(classe + "/\ufeffDossier/a.txt"), base + "Classe/\xef\xbb\xbf\xef\xbb\xbf" "Dossier/a.txt");
    EXPECT_EQ(cheminSysteme(classe + "/chat.txt"), base + "Classe/\xef\xbb\xbf" "chat.txt");
    EXPECT_EQ(cheminSysteme(classe + "/CM1/noe\u0308l.txt"), base + "Classe/CM1/no\xc3\xabl.txt");
    EXPECT_EQ(resoudreChemin(classe + "/CM1/e\u0301te\u0301.txt"), classe + "/CM1/\u00e9t\u00e9.txt");
    EXPECT_EQ(resoudreChemin(classe + "//CM1/Léa.txt"), classe + "/CM1/Léa.txt");
    EXPECT_EQ(resoudreChemin(classe + "/./CM1/../CM1/Léa.txt/"), classe + "/./CM1/../CM1/Léa.txt/");
    EXPECT_EQ(resoudreChemin("./Classe/.."), s.chemin("./Classe/.."));
    EXPECT_EQ(cheminSysteme("Classe/CM1/Léa.txt"), base + "Classe/CM1/L\xc3\xa9" "a.txt");
}

// The parts of a path as the dialogs take them: the root has no folder above it, and a path
// ends with no "/" but the root itself.
TEST(Chemins, PartiesDUnChemin)
{
    struct Cas {
        const char* chemin;
        const char* nom;
        const char* dossier;
        const char* sansBarre;
    };
    const Cas cas[] = {
        {"/classe/CM1/Léa.txt", "Léa.txt", "/classe/CM1", "/classe/CM1/Léa.txt"},
        {"/classe", "classe", "/", "/classe"},
        {"/", "", "/", "/"},
        {"/classe/CM1/", "", "/classe/CM1", "/classe/CM1"},
        {"/classe//", "", "/classe/", "/classe"},
        {"//", "", "/", "/"},
        {"Léa.txt", "Léa.txt", "/", "Léa.txt"},
    };
    for (const Cas& c : cas) {
        const QString chemin = QString::fromUtf8(c.chemin);
        EXPECT_EQ(nomDuChemin(chemin), QString::fromUtf8(c.nom)) << c.chemin;
        EXPECT_EQ(dossierDuChemin(chemin), QString::fromUtf8(c.dossier)) << c.chemin;
        EXPECT_EQ(sansBarreFinale(chemin), QString::fromUtf8(c.sansBarre)) << c.chemin;
    }
}
