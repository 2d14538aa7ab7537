// The dictation program's results window: its two faces, its files, its refresh, its printing
// and its sound recorder.

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTabWidget>
#include <QTextEdit>

#include <sys/stat.h>

#include "test_bilans_castiflore_outils.h"

using namespace outilsBilans;
using namespace outilsBilansCastiflore;

namespace {

// Collects the objectName of each listed widget that would show once the window is shown, in the
// list's fixed order. Two faces are then compared by which controls they show, not by where those
// controls sit.
QStringList visibles(const TfBilans& f)
{
    QStringList r;
    for (QWidget* w : QList<QWidget*>{f.cChoixGroupe, f.cChoixEleve, f.Tcadre, f.bSupprimer, f.bGererGroupes,
                                      f.bConfigurer, f.bMagneto, f.bImprime, f.bModifier, f.bRafraichir, f.bTextes,
                                      f.bBanque, f.bAide, f.bApropos, f.bQuitterBilan})
        if (w->isVisibleTo(&f))
            r.append(w->objectName());
    return r;
}

// The bottom row's buttons from left to right.
QStringList rangee(const TfBilans& f)
{
    // Only the window's direct children are searched, so buttons placed inside the tabs or the
    // frame are left out, and hidden buttons are dropped before the sort.
    QList<QPushButton*> boutons;
    for (QPushButton* b : f.findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly))
        if (b->isVisibleTo(&f))
            boutons.append(b);
    // Sorting on x alone gives the left-to-right order of the bottom row. std::sort is not stable,
    // so two buttons at the same x would come out in no set order.
    std::sort(boutons.begin(), boutons.end(), [](QPushButton* a, QPushButton* b) { return a->x() < b->x(); });
    QStringList r;
    for (QPushButton* b : boutons)
        r.append(b->objectName());
    return r;
}

// The four tab texts expected for the connected pupil, in tab order: exercise list, detailed log,
// successes list and password. Both faces show these same four for her.
const QStringList ongletsLea = {
    "07/12/2026 | Terminé    |   16 /  20 | Animaux\n08/12/2026 | Interrompu |    5 /  20 | Animaux",
    "07/12/2026 à 14:05:32 - 4 items - Exercice [Animaux]\nItem réussi le chat en 4 s.\n\nla vache\n  la vace\n"
    "Item réussi la vache en 12 s.",
    "le chat|3\nla vache|1-0", "chat"};

// A program file in a folder of its own, executable or not.
QString programme(Seance& s, const QString& relatif, bool executable = true)
{
    // Only the permission bits matter to the recorder search. The shell first line is written but
    // never run by these tests.
    s.ecrireLignes(relatif, {"#!/bin/sh"});
    // The owner always gets read and write. Execute is added only when asked, so a case can build
    // a file that exists but must not count as a program.
    QFile::Permissions droits = QFile::ReadOwner | QFile::WriteOwner;
    if (executable)
        droits |= QFile::ExeOwner;
    QFile::setPermissions(s.chemin(relatif), droits);
    // Returns the absolute path, which is what the launch journal records.
    return s.chemin(relatif);
}

} // namespace

TEST(BilansCastiflore, FaceEleve)
{
    struct Cas {
        const char* reglages;
        QStringList visibles;
    };
    // The two cases differ only in the sound-recording key. Its value is matched in any case:
    // "oui" shows the recorder button and "Non" hides it, while the printing and text keys change
    // nothing on this face.
    const QList<Cas> cas = {
        {"ENREGISTREMENT SON=Non", {"bImprime", "bRafraichir", "bApropos", "bQuitterBilan"}},
        {"ENREGISTREMENT SON=oui", {"bMagneto", "bImprime", "bRafraichir", "bApropos", "bQuitterBilan"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.reglages);
        // The other program's keys allow nothing here.
        SeanceCastiflore sc({c.reglages, "ENREGISTREMENT TEXTE=Oui", "IMPRESSION=Oui"});
        sc.choix.groupe = "CM1";
        sc.choix.eleve = "Léa";
        // The connected pupil set here is the one the pupil face, opened with 0, titles and loads.
        eleveConnecte("CM1", "Léa");
        sc.montrerBilans(0, [&](TfBilans& f) {
            EXPECT_EQ(f.windowTitle(), QStringLiteral("Bilans \"Castiflore\" de Léa"));
            EXPECT_EQ(f.lTitre->text(), QStringLiteral("MON BILAN"));
            EXPECT_EQ(visibles(f), c.visibles);
            EXPECT_EQ(onglets(f), ongletsLea);
            // With the default settings the row "le chat|3" is drawn red and "la vache|1-0" black.
            // The test pins those two colours for these rows only.
            EXPECT_EQ(f.ItemReussis->couleurLigne(0), QColor(Qt::red));
            EXPECT_EQ(f.ItemReussis->couleurLigne(1), QColor(Qt::black));
            // The hint to edit is the teacher's; the password's is everyone's.
            EXPECT_EQ(f.BilanExo->toolTip(), QString());
            EXPECT_EQ(f.ItemReussis->toolTip(), QString());
            EXPECT_EQ(f.MotDePasse->toolTip(), QStringLiteral("Clic droit pour modifier le mot de passe"));
        });
    }
}

TEST(BilansCastiflore, FaceEnseignant)
{
    // Printing and recording are switched off here, yet the teacher face below still shows both
    // buttons. The chosen name is not a pupil of the chosen group, and the connected pupil is in
    // another group.
    SeanceCastiflore sc({"IMPRESSION=Non", "ENREGISTREMENT SON=Non"});
    sc.choix.groupe = "CM1";
    sc.choix.eleve = "Visiteur";
    eleveConnecte("CE2", "Noé");
    sc.montrerBilans(1, [&](TfBilans& f) {
        EXPECT_EQ(f.lTitre->text(), QStringLiteral("MODULE ENSEIGNANT"));
        // The title names a pupil of the chosen group, with her tabs, rather than the connected
        // pupil of CE2 or the unknown chosen name.
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Bilans \"Castiflore\" de Léa"));
        // Eleven buttons in left-to-right order. Settings that hide the print and recorder buttons
        // on the pupil face leave this row whole.
        const QStringList rang = {"bSupprimer", "bGererGroupes", "bConfigurer", "bMagneto", "bImprime", "bModifier",
                                  "bRafraichir", "bBanque", "bAide", "bApropos", "bQuitterBilan"};
        EXPECT_EQ(rangee(f), rang);
        EXPECT_EQ(visibles(f), QStringList({"cChoixGroupe", "cChoixEleve", "Tcadre"}) + rang);
        // The whole row within the window.
        for (const QString& nom : rang) {
            const auto* b = f.findChild<QPushButton*>(nom);
            EXPECT_LE(b->geometry().right(), f.width()) << nom.toStdString();
        }
        QStringList captions;
        for (int i = 0; i < f.PageControl1->count(); ++i)
            captions.append(f.PageControl1->tabText(i));
        EXPECT_EQ(captions, QStringList({"Résultats des exercices", "Bilan détaillé", "Items réussis", "Mot de passe"}));
        EXPECT_EQ(onglets(f), ongletsLea);
        EXPECT_EQ(f.BilanExo->toolTip(), QStringLiteral("Clic droit pour modifier"));
        EXPECT_EQ(f.BilanDetail->toolTip(), QStringLiteral("Clic droit pour modifier"));
        EXPECT_EQ(f.ItemReussis->toolTip(), QStringLiteral("Clic droit pour modifier"));
        EXPECT_EQ(f.bMagneto->toolTip(), QStringLiteral("Enregistrer un son"));
        EXPECT_EQ(f.bModifier->text(), QStringLiteral("Modifier"));
        EXPECT_EQ(f.bConfigurer->toolTip(), QStringLiteral("Modifier le fichier de configuration castiflore.ini"));
        EXPECT_EQ(f.bBanque->toolTip(),
                  QStringLiteral("Banque d'exercices - https://www.talvorenne.fr/castiflore/banque-exercices/"));

        // Switching group reloads that group's pupil. The title and tabs follow: an exercise list,
        // two empty tabs and a password.
        choisir(f.cChoixGroupe, "CE2");
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Bilans \"Castiflore\" de Noé"));
        EXPECT_EQ(onglets(f), QStringList({"09/12/2026 | Terminé    |   20 /  20 | Mots invariables", "", "", "lune"}));

        // The commands reach the program's own files, help page and bank.
        choisir(f.cChoixGroupe, "CM1");
        // With the successes tab current, Modify opens that tab's file. Help opens nothing yet
        // because no help page exists, so the journal below holds two openings, not three.
        f.PageControl1->setCurrentWidget(f.TabSheet3);
        cliquer(f.bModifier);
        cliquer(f.bAide);
        cliquer(f.bBanque);
    });
    EXPECT_EQ(sc.s.p.journalDe("ouvrir"),
              QStringList({"ouvrir " + sc.s.chemin("_Bilans/CM1/Léa_CSF_Reussites.txt"),
                           "ouvrir https://www.talvorenne.fr/castiflore/banque-exercices/"}));
    // The help page of this program, once it is there.
    sc.s.ecrireLignes("_Aide/castiflore/index.htm", {"<html></html>"});
    // With the page written, the same click now opens it, and it is the last opening in the
    // journal.
    sc.montrerBilans(1, [](TfBilans& f) { cliquer(f.bAide); });
    EXPECT_EQ(sc.s.p.journalDe("ouvrir").last(), "ouvrir " + sc.s.chemin("_Aide/castiflore/index.htm"));
}

TEST(BilansCastiflore, RafraichirRechargeLesOngletsDeLEleve)
{
    SeanceCastiflore sc;
    sc.choix.groupe = "CM1";
    sc.choix.eleve = "Léa";
    // The lists hold what the teacher last looked at.
    sc.montrerBilans(1, [](TfBilans& f) { choisir(f.cChoixEleve, "Tom"); });
    eleveConnecte("CM1", "Léa");
    sc.montrerBilans(0, [&](TfBilans& f) {
        // The files and settings are rewritten while the window is open, so only the refresh can
        // bring them in.
        sc.s.ecrireLignes("_Bilans/CM1/Léa_CSF_Exos.txt", {"dictée du jour"});
        sc.s.ecrireLignes("_Bilans/CM1/Léa_CSF_Reussites.txt", {"le chat|1", "la vache|3"});
        sc.parametres({"REPONSES NECESSAIRES=1", "ENREGISTREMENT SON=Oui"});
        cliquer(f.bRafraichir);
        EXPECT_EQ(f.BilanExo->texte(), QStringLiteral("dictée du jour"));
        EXPECT_EQ(f.ItemReussis->couleurLigne(0), QColor(Qt::red)); // 1 needed now
        EXPECT_EQ(f.ItemReussis->couleurLigne(1), QColor(Qt::black));
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Bilans \"Castiflore\" de Léa"));
        // The refresh rereads the settings into the shared state: the recording key now reads 1.
        // The group folder is rebuilt as the results folder followed by "CM1/".
        EXPECT_EQ(etat.EnregistrementSon, 1);
        EXPECT_EQ(etat.RepertoireGroupe, etat.RepertoireBilans + "CM1/");
        // The buttons follow the settings at the next opening only.
        EXPECT_FALSE(f.bMagneto->isVisibleTo(&f));
    });

    // Teacher face: it ends on the selected pupil, reloaded.
    sc.choix.eleve = "Léa";
    sc.montrerBilans(1, [&](TfBilans& f) {
        // After the group switch, the refresh keeps the pupil selected in the combo and rereads
        // her exercise file, which was written after the switch.
        choisir(f.cChoixGroupe, "CE2");
        sc.s.ecrireLignes("_Bilans/CE2/Noé_CSF_Exos.txt", {"relu"});
        cliquer(f.bRafraichir);
        EXPECT_EQ(f.cChoixEleve->currentText(), QStringLiteral("Noé"));
        EXPECT_EQ(onglets(f), QStringList({"relu", "", "", "lune"}));
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Bilans \"Castiflore\" de Noé"));
    });
}

TEST(BilansCastiflore, ImpressionEnUnDocument)
{
    SeanceCastiflore sc;
    sc.choix.groupe = "CM1";
    sc.choix.eleve = "Léa";
    eleveConnecte("CM1", "Léa");
    sc.montrerBilans(0, [&](TfBilans& f) {
        // A selection of two lines of the log: the header, an empty line, those lines; no TAB,
        // no leading empty line.
        f.PageControl1->setCurrentWidget(f.TabSheet2);
        // The selection starts at the first "la vache" in the log and is 18 characters long: 8 for
        // "la vache", 1 for the line break and 9 for "  la vace". That is exactly the two lines.
        const qsizetype debut = f.BilanDetail->texte().indexOf("la vache");
        f.BilanDetail->selectionner(debut, QStringLiteral("la vache\n  la vace").size());
        cliquer(f.bImprime);
        // The first scripted dialog answer accepts, so exactly one job exists. It is rich text in
        // a fixed-pitch font, headed by the tab's name and the pupil.
        ASSERT_EQ(sc.s.p.imprimante.travaux.size(), 1);
        const TravailImprime& t = sc.s.p.imprimante.travaux[0];
        EXPECT_TRUE(t.texteRiche);
        EXPECT_EQ(t.texte, QStringLiteral("Bilan détaillé de : Léa\n\nla vache\n  la vace"));
        EXPECT_EQ(t.police, QStringLiteral("Courier New"));

        // Cancelled: nothing. The whole successes list when nothing is selected.
        cliquer(f.bImprime);
        f.PageControl1->setCurrentWidget(f.TabSheet3);
        // With nothing selected, the whole successes file is printed under its own heading.
        cliquer(f.bImprime);
        ASSERT_EQ(sc.s.p.imprimante.travaux.size(), 2);
        EXPECT_EQ(sc.s.p.imprimante.travaux[1].texte, QStringLiteral("Items réussis de : Léa\n\nle chat|3\nla vache|1-0"));

        // The password tab leaves printing on; its click does nothing at all.
        f.PageControl1->setCurrentWidget(f.TabSheet4);
        EXPECT_TRUE(f.bImprime->isEnabled());
        // Counting the journal before and after shows the click on the password tab opens no
        // dialog and logs nothing, even though the button stays enabled.
        const int avant = sc.s.p.journal.size();
        cliquer(f.bImprime);
        EXPECT_EQ(sc.s.p.journal.size(), avant);

        // A printer that fails: the user is told.
        f.PageControl1->setCurrentWidget(f.TabSheet1);
        // The rich-text printing step is made to fail. The fourth dialog answer accepts, and the
        // box that follows reports the failure.
        sc.s.p.imprimante.echouerA(OperationImpression::TexteRiche);
        cliquer(f.bImprime);
    }, [&] {
        // The answers are used in order, one per print dialog: accept, refuse, accept, then accept
        // for the failing print. The closing box answers the failure message.
        sc.s.p.repondreImprimante(true);
        sc.s.p.repondreImprimante(false);
        sc.s.p.repondreImprimante(true);
        sc.s.p.repondreImprimante(true);
        sc.s.p.boite(ReponseBoite::Ok, "L'imprimante est hors service.");
    });
    // Closed on the password tab, reopened: printing is still on.
    sc.montrerBilans(0, [](TfBilans& f) {
        // Reopening starts on the first tab, whichever tab was current when the window closed.
        EXPECT_EQ(f.PageControl1->currentWidget(), f.TabSheet1);
        f.PageControl1->setCurrentWidget(f.TabSheet4);
    });
    sc.montrerBilans(1, [](TfBilans& f) { EXPECT_TRUE(f.bImprime->isEnabled()); });
    // All four prints went through the printer-choosing dialog; none went through the other dialog
    // name.
    EXPECT_TRUE(sc.s.p.journalDe("dialogue impression").isEmpty());
    EXPECT_EQ(sc.s.p.journalDe("dialogue imprimante").size(), 4);
}

TEST(BilansCastiflore, SuppressionDesFichiersDuProgramme)
{
    SeanceCastiflore sc;
    // A pupil's files are four: the password file, which carries no program part, and three
    // carrying "_CSF_". All are joined directly to the group folder given.
    EXPECT_EQ(reglesBilans().fichiersASupprimer("/g/", "Léa"),
              QStringList({"/g/Léa_CSF_Reussites.txt", "/g/Léa_Pwd.txt", "/g/Léa_CSF_Detail.txt", "/g/Léa_CSF_Exos.txt"}));
    sc.choix.groupe = "CM1";
    sc.choix.eleve = "Léa";
    sc.montrerBilans(1, [&](TfBilans& f) {
        cliquer(f.bSupprimer);
        // After the confirmed deletion only Tom is left. His tabs load with empty results and his
        // own password.
        EXPECT_EQ(textes(f.cChoixEleve), QStringList({"Tom"}));
        EXPECT_EQ(onglets(f), QStringList({"", "", "", "foot"}));
    }, [&] { sc.s.p.boite(ReponseBoite::Oui, "Voulez-vous vraiment supprimer l'élève Léa de ce groupe ?"); });
    // The other program's files of that pupil stay.
    EXPECT_EQ(QDir(sc.s.chemin("_Bilans/CM1")).entryList(QDir::Files, QDir::Name),
              QStringList({"Léa_OBV_Exos.txt", "Tom_Pwd.txt"}));
}

TEST(BilansCastiflore, EnregistreurDeSons)
{
    struct Cas {
        const char* nom;
        QString cheminLogSon;     // relative to the program folder when not empty
        QStringList surLeChemin;  // recorders found on the PATH
        QString attendu;          // journal line; "" nothing
    };
    // The configured path wins when it is an executable file, and its name is matched in any case.
    // A non-executable file is opened instead of launched. When the path is missing, empty or a
    // folder, the first recorder found on the path is launched, in the message's order:
    // gnome-sound-recorder, then audacity, then kwave.
    const QList<Cas> cas = {
        {"programme choisi", "outils/Mon Enregistreur", {"audacity"}, "lancer {P}outils/Mon Enregistreur"},
        {"nom écrit dans une autre casse", "OUTILS/mon enregistreur", {}, "lancer {P}outils/Mon Enregistreur"},
        {"nom venu de Windows", "outils/Micro d'été", {}, "lancer {P}outils/Micro d'été"},
        {"fichier qui n'est pas un programme", "outils/enregistreur.bat", {}, "ouvrir {P}outils/enregistreur.bat"},
        {"programme absent", "outils/absent", {"kwave", "audacity"}, "lancer {P}bin/audacity"},
        {"aucun programme choisi", "", {"gnome-sound-recorder", "audacity"}, "lancer {P}bin/gnome-sound-recorder"},
        {"un dossier", "outils", {"kwave"}, "lancer {P}bin/kwave"},
        {"aucun enregistreur", "", {}, ""},
    };
    const QString aucun = QStringLiteral(
        "Impossible de lancer un logiciel d'enregistrement de sons : aucun n'est installé (gnome-sound-recorder, "
        "audacity, kwave).\rLe module enseignant permet d'en indiquer un dans « Configurer ».");
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        SeanceCastiflore sc({"ENREGISTREMENT SON=Oui"});
        programme(sc.s, "outils/Mon Enregistreur");
        programme(sc.s, "outils/enregistreur.bat", false);
        sc.s.ecrireNomWindows("outils/Micro d'\xe9t\xe9", "#!/bin/sh\r\n");
        ::chmod(QFile::encodeName(sc.s.programme) + "outils/Micro d'\xe9t\xe9", 0700);
        QDir().mkpath(sc.s.chemin("bin"));
        for (const QString& nom : c.surLeChemin)
            programme(sc.s, "bin/" + nom);
        // Not executable: not a recorder.
        programme(sc.s, "bin/gnome-sound-recorder.txt", false);
        // The search path for this case: the bin folder, then a folder named vide. Only the bin
        // folder holds recorders.
        CheminsDeRecherche chemins(sc.s.chemin("bin") + ":" + sc.s.chemin("vide"));
        // An empty configured path leaves the setting null rather than pointing at the program
        // folder.
        etat.CheminLogSon = c.cheminLogSon.isEmpty() ? QString() : sc.s.chemin(c.cheminLogSon);
        eleveConnecte("CM1", "Léa");
        // Nothing to start is told, as a start that fails is.
        for (const bool reussi : {true, false}) {
            sc.s.p.journal.clear();
            sc.s.p.ouvertureReussie = reussi;
            // Example: "lancer {P}outils/Mon Enregistreur" goes through section(' ', 1), which
            // keeps everything from the second field to the end, "{P}outils/Mon Enregistreur",
            // space included. {P} then becomes the program folder.
            const QString programme = QString(c.attendu).section(' ', 1).replace("{P}", sc.s.programme);
            // The expected box: the no-recorder text when nothing is expected, a start failure for
            // a launch, and an open failure for an opening.
            const QString echec = c.attendu.isEmpty() ? aucun
                                  : c.attendu.startsWith("lancer")
                                      ? "Impossible de lancer le programme « " + programme + " »."
                                      : "Impossible d'ouvrir « " + programme
                                            + " ».\rAucun logiciel de cet ordinateur n'a pu l'ouvrir.";
            sc.montrerBilans(0, [](TfBilans& f) { cliquer(f.bMagneto); }, [&] {
                // A box answer is queued only when a box is due: the start failed, or there was
                // nothing to start.
                if (!reussi || c.attendu.isEmpty())
                    sc.s.p.boite(ReponseBoite::Ok, echec);
            });
            QStringList attendu;
            if (!c.attendu.isEmpty())
                attendu.append(QString(c.attendu).replace("{P}", sc.s.programme));
            QStringList lancements = sc.s.p.journalDe("lancer") + sc.s.p.journalDe("ouvrir");
            EXPECT_EQ(lancements, attendu);
            // Exactly one box in those two cases, none after a successful start.
            EXPECT_EQ(sc.s.p.journalDe("boite").size(), !reussi || c.attendu.isEmpty() ? 1 : 0);
        }
    }
    // A relative name is found from the current folder, as the settings reader leaves it.
    SeanceCastiflore sc;
    programme(sc.s, "_Exercices_CSF/rec");
    CheminsDeRecherche chemins(sc.s.chemin("vide"));
    // A bare name is looked up from the current folder, which the expectation shows is the
    // program's exercise folder. The search path holds nothing.
    etat.CheminLogSon = QStringLiteral("rec");
    sc.montrerBilans(1, [](TfBilans& f) { cliquer(f.bMagneto); });
    EXPECT_EQ(sc.s.p.journalDe("lancer"), QStringList({"lancer " + sc.s.chemin("_Exercices_CSF/rec")}));
}

// Tom, who never used Castiflore, and TOM, who did, in one group: deleting Tom takes his password
// file only, never TOM's files, and Tom's tabs never show TOM's.
TEST(BilansCastiflore, SuppressionDeTomSansLesFichiersDeTOM)
{
    SeanceCastiflore sc;
    // Creates the other pupil's "_CSF_" files in the same group, holding the successes text given,
    // so they can be checked after Tom is deleted.
    const FichiersDeTOM deTOM(sc.s, "_Bilans/CM1/", "_CSF_", "le chat|2");
    sc.choix.groupe = "CM1";
    sc.choix.eleve = "Tom";
    sc.montrerBilans(1, [&](TfBilans& f) {
        EXPECT_EQ(f.cChoixEleve->currentText(), QStringLiteral("Tom"));
        EXPECT_EQ(onglets(f), QStringList({"", "", "", "foot"}));
        cliquer(f.bSupprimer);
        // Both other pupils remain listed, including the one whose name differs from Tom's only in
        // case.
        EXPECT_EQ(textes(f.cChoixEleve), QStringList({"Léa", "TOM"}));
    }, [&] { sc.s.p.boite(ReponseBoite::Oui, "Voulez-vous vraiment supprimer l'élève Tom de ce groupe ?"); });
    deTOM.verifierIntacts();
    EXPECT_FALSE(sc.s.existe("_Bilans/CM1/Tom_Pwd.txt"));
}
