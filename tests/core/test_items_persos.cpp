/*
 * Tests the personal-items helpers: the path builders for a pupil's personal and pending files,
 * the in-memory line sort, and TrierItemsPersos, which sorts every personal file of a bank in
 * place. Sort and encoding cases are table-driven, and each row's name is printed when it fails.
 * The tree tests write files into a Seance folder, run the sort, then compare raw bytes: CRLF
 * endings, the encoding each file was read in, which files are skipped, and that a failed write
 * leaves a file unchanged.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <iostream>

#include "ErreurES.h"
#include "Etat.h"
#include "ItemsPersos.h"
#include "LimiteEcriture.h"
#include "Seance.h"
#include "Texte.h"

// The bank path is joined as given, then the bracketed folder, the group, and the pupil with
// ".txt" or "_AValider.txt".
TEST(ItemsPersos, Chemins)
{
    EXPECT_EQ(FichierItemsPersos("/banque/", "CM1", "Léa"),
              QStringLiteral("/banque/[Tous les exercices personnels]/CM1/Léa.txt"));
    EXPECT_EQ(FichierItemsAValider("/banque/", "CM1", "Léa"),
              QStringLiteral("/banque/[Tous les items à valider]/CM1/Léa_AValider.txt"));
}

TEST(ItemsPersos, LignesTriees)
{
    // Each row holds a name shown on failure, the input lines and the expected result. "é|x" comes
    // before "e|y" because é and e compare equal, so "|x" < "|y" decides. Lines that differ only
    // in case both stay, uppercase first. Lines made only of blanks are kept but deduplicated.
    const struct {
        const char* nom;
        QStringList lignes, attendu;
    } cas[] = {
        {"sans regard à la casse, à la française",
         {"f|z", "b|1", "é|x", "A|1", "e|y"},
         {"A|1", "b|1", "é|x", "e|y", "f|z"}},
        {"les casses différentes gardées",
         {"chat|cat", "Chat|cat"},
         {"Chat|cat", "chat|cat"}},
        {"les répétitions retirées, même séparées par une autre casse",
         {"chat|cat", "Chat|cat", "chat|cat", "Chat|cat", "chat|cat"},
         {"Chat|cat", "chat|cat"}},
        {"lignes vides et marques retirées",
         {"", "*** A detruire ***", "b|1", "", "*** A detruire ***", "a|1"},
         {"a|1", "b|1"}},
        {"rien que des lignes vides", {"", "", ""}, {}},
        {"les blancs ne sont pas une ligne vide", {" ", "a|1", " "}, {" ", "a|1"}},
    };
    for (const auto& c : cas)
        EXPECT_EQ(trierLignesItemsPersos(c.lignes), c.attendu) << c.nom;
}

TEST(ItemsPersos, TriDeLaBanque)
{
    Seance s(false);
    const QString perso = "_Exercices_OBV/[Tous les exercices personnels]/";
    s.ecrireLignes(perso + "CM1/Léa.txt", {"un chat|cat", "", "Un chien|dog", "un chat|cat"});
    s.ecrireOctets(perso + "CM1/Tom.TXT", "a|1\nb|2\n");                       // sorted, but LF only
    s.ecrireOctets(perso + "CE2/Inès.txt", QStringLiteral("été|summer\nÉcole|school\n").toUtf8());
    s.ecrireLignes(perso + "CE2/Vide.txt", {"", ""});
    s.ecrireOctets(perso + "CE2/notes.doc", "z\r\na\r\n");
    s.ecrireOctets(perso + "CM1.ancien/Zoé.txt", "z\r\na\r\n");                 // a dot: never visited
    s.ecrireOctets(perso + "Lisez-moi.txt", "z\r\na\r\n");                     // not in a group folder
    // The bank root is passed explicitly here; the settings are not read.
    TrierItemsPersos(s.chemin("_Exercices_OBV/"));

    // The empty line and the repeated "un chat|cat" are dropped, and "un" sorts before "Un chien"
    // regardless of case.
    EXPECT_EQ(s.lireOctets(perso + "CM1/Léa.txt"), octetsLignes({"un chat|cat", "Un chien|dog"}));
    // A file that is already sorted is still rewritten, with CRLF endings, and the upper-case
    // extension is still matched.
    EXPECT_EQ(s.lireOctets(perso + "CM1/Tom.TXT"), QByteArray("a|1\r\nb|2\r\n"));
    EXPECT_EQ(s.lireOctets(perso + "CE2/Inès.txt"), QStringLiteral("École|school\r\nété|summer\r\n").toUtf8());
    EXPECT_TRUE(s.existe(perso + "CE2/Vide.txt"));
    // A file holding only empty lines stays on disk, now zero bytes long.
    EXPECT_EQ(s.lireOctets(perso + "CE2/Vide.txt"), QByteArray());
    EXPECT_EQ(s.lireOctets(perso + "CE2/notes.doc"), QByteArray("z\r\na\r\n"));
    EXPECT_EQ(s.lireOctets(perso + "CM1.ancien/Zoé.txt"), QByteArray("z\r\na\r\n"));
    EXPECT_EQ(s.lireOctets(perso + "Lisez-moi.txt"), QByteArray("z\r\na\r\n"));

    // Without the folder there is nothing to do; the settings' bank is the default one.
    etat.RepertoireExercices = s.chemin("ailleurs/");
    TrierItemsPersos();
    // The missing bank folder is not created.
    EXPECT_FALSE(s.existe("ailleurs"));

    // A file that cannot be written stops the routine with the input/output error, intact.
    etat.RepertoireExercices = s.chemin("_Exercices_OBV/");
    s.ecrireLignes(perso + "CM1/Léa.txt", {"un long item à trier|un", "a|1"});
    const QByteArray avant = s.lireOctets(perso + "CM1/Léa.txt");
    {
        // While limite is in scope, the long line cannot be written, so the file must keep the
        // bytes saved in avant.
        LimiteEcriture limite;
        EXPECT_THROW(TrierItemsPersos(), ErreurES);
    }
    EXPECT_EQ(s.lireOctets(perso + "CM1/Léa.txt"), avant);
}

TEST(ItemsPersos, TriDansLEncodageDuFichier)
{
    // A teacher's editor saves in UTF-8: the sort writes each file back in the encoding it was
    // read in, so that no character Windows-1252 lacks turns into "?" (the pupil could never
    // answer that item right again).
    const QByteArray marque = "\xEF\xBB\xBF";
    const struct {
        const char* nom;
        QByteArray avant, apres;
    } cas[] = {
        {"UTF-8", QStringLiteral("mot łő|łő\nbal → ouest|→\nmot łő|łő\nabri|shelter\n").toUtf8(),
         QStringLiteral("abri|shelter\r\nbal → ouest|→\r\nmot łő|łő\r\n").toUtf8()},
        {"UTF-8 marqué", marque + QStringLiteral("Œuf ł|egg\r\n\r\nété|summer\r\n").toUtf8(),
         marque + QStringLiteral("été|summer\r\nŒuf ł|egg\r\n").toUtf8()},
        {"UTF-8 marqué, rien hors de Windows-1252", marque + QStringLiteral("été|x\r\nà|y\r\n").toUtf8(),
         marque + QStringLiteral("à|y\r\nété|x\r\n").toUtf8()},
        {"Windows-1252", "\xE9t\xE9|summer\n\x8C" "uf|egg\nabri|x\n", "abri|x\r\n\xE9t\xE9|summer\r\n\x8C" "uf|egg\r\n"},
    };
    // Counts every position, across all rows, where the decoded result differs from the expected
    // text, including positions missing from a shorter file.
    int perdus = 0;
    for (const auto& c : cas) {
        Seance s(false);
        const QString f = "_Exercices_OBV/[Tous les exercices personnels]/CM1/Léa.txt";
        s.ecrireOctets(f, c.avant);
        TrierItemsPersos(s.chemin("_Exercices_OBV/"));
        EXPECT_EQ(s.lireOctets(f), c.apres) << c.nom;
        // Characters that did not come back as they were typed.
        const QString lu = decoderFichier(s.lireOctets(f)), attendu = decoderFichier(c.apres);
        for (qsizetype i = 0; i < attendu.size(); ++i)
            perdus += i >= lu.size() || lu[i] != attendu[i];
    }
    std::cout << "caractères perdus par le tri : " << perdus << std::endl;
    // Stores the count in the test report as well as printing it.
    RecordProperty("caracteres_perdus", perdus);
    EXPECT_EQ(perdus, 0);
}
