// The validation listing: built from the pending files, read back into each pupil's section,
// and turned into the file operations that accept or keep the items.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <chrono>
#include <iostream>
#include <thread>

#include "Chemins.h"
#include "Enfant.h"
#include "ErreurES.h"
#include "Fichiers.h"
#include "ItemsPersos.h"
#include "LimiteEcriture.h"
#include "ListeValidation.h"
#include "Seance.h"
#include "Texte.h"

namespace {

const QString perso = QStringLiteral("_Exercices_OBV/[Tous les exercices personnels]/");
const QString aValider = QStringLiteral("_Exercices_OBV/[Tous les items à valider]/");

QString g(const QString& groupe)
{
    return enteteGroupeValidation(groupe);
}

QString e(const QString& eleve)
{
    return enteteEleveValidation(eleve);
}

const QString selection = QStringLiteral("== Items à ajouter pour toute la sélection");

// What a listing of every group reads from the pending files now.
LignesListees listeesMaintenant(const QString& racine)
{
    QStringList liste;
    LignesListees listees;
    for (const QString& groupe : groupesAValider(racine))
        ajouterSectionGroupe(racine, groupe, liste, listees);
    return listees;
}

// Lines a file holds more often than one save would have left them, and lines it lacks.
struct Ecarts {
    int deuxFois = 0;
    int perdues = 0;
};

// The file checked byte for byte, its gaps counted.
void verifier(const Seance& s, const QString& f, const QStringList& attendu, Ecarts& ecarts)
{
    const QByteArray lu = s.lireOctets(f);
    EXPECT_EQ(lu, octetsLignes(attendu)) << f.toStdString();
    QHash<QString, int> fois;
    for (const QString& l : decouperLignes(decoderFichier(lu)))
        ++fois[l];
    for (const QString& l : attendu)
        --fois[l];
    for (int n : std::as_const(fois))
        (n > 0 ? ecarts.deuxFois : ecarts.perdues) += n > 0 ? n : -n;
}

void rapporter(const char* quoi, const Ecarts& ecarts)
{
    std::cout << quoi << " : lignes en double " << ecarts.deuxFois << ", perdues " << ecarts.perdues << std::endl;
    EXPECT_EQ(ecarts.deuxFois, 0);
    EXPECT_EQ(ecarts.perdues, 0);
}

// Léa proposes "x|1" and Tom "t|1" in CM1, and CM1 is listed.
struct LeaEtTom {
    Seance s{false};
    QString racine = s.chemin("_Exercices_OBV/");
    SuiviValidation suivi;
    LeaEtTom()
    {
        QDir().mkpath(s.chemin(perso + "CM1"));
        s.ecrireLignes(aValider + "CM1/Léa_AValider.txt", {"x|1"});
        s.ecrireLignes(aValider + "CM1/Tom_AValider.txt", {"t|1"});
        QStringList liste;
        ajouterSectionGroupe(racine, "CM1", liste, suivi.listees);
    }
};

// A deletion refused once, as by a file server that has gone read-only for a moment.
struct SuppressionRefusee {
    SuppressionRefusee()
    {
        injecterPanneEcriture([](EtapeEcriture e) { return e == EtapeEcriture::Suppression; });
    }
    ~SuppressionRefusee() { injecterPanneEcriture(nullptr); }
};

} // namespace

// Found by the tests' messages beside the type.
void PrintTo(const SectionValidation& s, std::ostream* os)
{
    *os << s.groupe.toStdString() << "/" << s.eleve.toStdString() << " {"
        << s.lignes.join(QStringLiteral(" ; ")).toStdString() << "}";
}

TEST(ListeValidation, Lecture)
{
    const struct {
        const char* nom;
        QStringList liste;
        QList<SectionValidation> attendu;
    } cas[] = {
        {"chaque élève ses lignes, puis la sélection; les lignes vides jamais",
         {selection, "pour tous|x", "", "et encore|y", g("CM1"), e("Léa"), "un chat|cat", "", "un chien|dog", e("Tom"),
          g("CE2"), e("Noé"), "", "la lune|moon"},
         {{"CM1", "Léa", {"un chat|cat", "un chien|dog", "pour tous|x", "et encore|y"}},
          {"CM1", "Tom", {"pour tous|x", "et encore|y"}},
          {"CE2", "Noé", {"la lune|moon", "pour tous|x", "et encore|y"}}}},
        {"hors d'une section: rien",
         {"avant tout|x", "== Léa", g("CM1"), "sans élève|x", e("Léa"), "à Léa|x"},
         {{"CM1", "Léa", {"à Léa|x"}}}},
        {"un en-tête de groupe termine l'élève au-dessus",
         {g("CM1"), e("Léa"), "à Léa|x", g("CE2"), "à personne|x", e("Noé"), "à Noé|x"},
         {{"CM1", "Léa", {"à Léa|x"}}, {"CE2", "Noé", {"à Noé|x"}}}},
        {"noms de groupe refusés: toute leur section tombe",
         {g(""), e("Léa"), "perdu|1", g("../CM1"), e("Léa"), "perdu|2", g("a/b"), e("Léa"), "perdu|3", g("a\\b"), e("Léa"),
          "perdu|4", g("."), e("Léa"), "perdu|5", g("CM1"), e("Léa"), "gardé|x"},
         {{"CM1", "Léa", {"gardé|x"}}}},
        {"noms d'élève refusés",
         {g("CM1"), e(""), "perdu|1", e(".."), "perdu|2", e("../Tom"), "perdu|3", e("x\\y"), "perdu|4", e("."), "perdu|5",
          e("Tom"), "gardé|x"},
         {{"CM1", "Tom", {"gardé|x"}}}},
        {"le même élève deux fois, casse comprise: une section",
         {g("CM1"), e("Léa"), "un|1", e("Tom"), g("cm1"), e("LÉA"), "deux|2"},
         {{"CM1", "Léa", {"un|1", "deux|2"}}, {"CM1", "Tom", {}}}},
        {"une sélection sous un groupe est un en-tête d'élève",
         {g("CM1"), e("Léa"), "un|1", selection, "pour qui|x", e("Tom")},
         {{"CM1", "Léa", {"un|1"}},
          {"CM1", "Items à ajouter pour toute la sélection", {"pour qui|x", "pour qui|x"}},
          {"CM1", "Tom", {"pour qui|x"}}}},
        {"en-têtes retouchés à la main",
         {"============================== groupe CM1============================== ", e("Léa"), "perdu|x",
          "============================== Groupe  CM1 ============================================================",
          "== Léa ==============================", "espace gardé|x", "==Tom", "collé|x"},
         {{"CM1", "Léa ", {"espace gardé|x"}}, {"CM1", "==Tom", {"collé|x"}}}},
        {"rien à lire", {}, {}},
    };
    for (const auto& c : cas)
        EXPECT_EQ(lireListeValidation(c.liste), c.attendu) << c.nom;
}

TEST(ListeValidation, Operations)
{
    const QStringList liste = {selection, "pour tous|x", g("CM1"), e("Léa"), "un chat|cat", e("Tom")};
    using G = OperationFichier::Genre;
    const QString p = "/b/[Tous les exercices personnels]/CM1/";
    const QString v = "/b/[Tous les items à valider]/CM1/";
    EXPECT_EQ(analyserListeValidation(liste, "/b/", true),
              (QList<OperationFichier>{{G::Ajouter, p + "Léa.txt", {"un chat|cat", "pour tous|x"}},
                                       {G::Supprimer, v + "Léa_AValider.txt", {}},
                                       {G::Ajouter, p + "Tom.txt", {"pour tous|x"}},
                                       {G::Supprimer, v + "Tom_AValider.txt", {}}}));
    EXPECT_EQ(analyserListeValidation(liste, "/b/", false),
              (QList<OperationFichier>{{G::Reecrire, v + "Léa_AValider.txt", {"un chat|cat", "pour tous|x"}},
                                       {G::Reecrire, v + "Tom_AValider.txt", {"pour tous|x"}}}));
}

TEST(ListeValidation, ConstruiteDepuisLesFichiersEnAttente)
{
    Seance s(false);
    for (const QString& groupe : QStringList{"CM1", "CE2", "CP", "CE1.ancien", "Vide"})
        QDir().mkpath(s.chemin(perso + groupe));
    s.ecrireLignes(aValider + "CM1/Tom_AValider.txt", {"un chien|dog", "", "  blancs gardés  "});
    s.ecrireLignes(aValider + "CM1/léa_avalider.TXT", {"un chat|cat"});
    s.ecrireLignes(aValider + "CM1/notes.txt", {"pas un élève"});
    s.ecrireLignes(aValider + "CE2/Noé_AValider.txt", {});
    s.ecrireLignes(aValider + "CP/SansTiretAValider.txt", {"offert, mais personne"});
    s.ecrireLignes(aValider + "CE1.ancien/Zoé_AValider.txt", {"jamais"});
    s.ecrireLignes(aValider + "CM2/Inès_AValider.txt", {"sans dossier personnel"});
    QDir().mkpath(s.chemin(aValider + "Vide"));

    const QString racine = s.chemin("_Exercices_OBV/");
    EXPECT_EQ(groupesAValider(racine), QStringList({"CE2", "CM1", "CP"}));
    QStringList liste;
    LignesListees listees;
    for (const QString& groupe : groupesAValider(racine))
        ajouterSectionGroupe(racine, groupe, liste, listees);
    EXPECT_EQ(liste, QStringList({g("CE2"), e("Noé"), g("CM1"), e("léa"), "un chat|cat", e("Tom"), "un chien|dog", "",
                                  "  blancs gardés  ", g("CP")}));
    // Kept by the file that a save finds from the header, whatever its case.
    EXPECT_EQ(listees.size(), 3);
    EXPECT_EQ(listees.value(resoudreChemin(FichierItemsAValider(racine, "cm1", "LÉA"))), QStringList({"un chat|cat"}));
    EXPECT_EQ(listees.value(resoudreChemin(FichierItemsAValider(racine, "CM1", "Tom"))),
              QStringList({"un chien|dog", "", "  blancs gardés  "}));
    EXPECT_TRUE(listees.contains(resoudreChemin(FichierItemsAValider(racine, "CE2", "Noé"))));
    EXPECT_TRUE(groupesAValider(s.chemin("ailleurs/")).isEmpty());
}

TEST(ListeValidation, AppliquerAccepteOuGarde)
{
    Seance s(false);
    QDir().mkpath(s.chemin(perso + "CM1"));
    s.ecrireLignes(perso + "CM1/Léa.txt", {"zèbre|zebra"});
    s.ecrireLignes(aValider + "CM1/Léa_AValider.txt", {"un chat|cat"});
    s.ecrireLignes(aValider + "CM1/Tom_AValider.txt", {"un chien|dog"});
    // Léa's twin from a Windows archive is not the one listed: it keeps its proposal.
    const QByteArray jumeau = QFile::encodeName(aValider) + "CM1/L\xE9" "a_AValider.txt";
    s.ecrireNomWindows(jumeau, "le ski|ski\r\n");
    const QString racine = s.chemin("_Exercices_OBV/");
    const QStringList liste = {selection, "pour tous|x", g("CM1"), e("Léa"), "un chat|cat", "", e("Tom"), "corrigé|dog"};

    // Kept: each pending file holds what the listing shows for its pupil, less the empty lines.
    appliquerOperations(analyserListeValidation(liste, racine, false), listeesMaintenant(racine));
    EXPECT_EQ(s.lireOctets(aValider + "CM1/Léa_AValider.txt"), octetsLignes({"un chat|cat", "pour tous|x"}));
    EXPECT_EQ(s.lireOctets(aValider + "CM1/Tom_AValider.txt"), octetsLignes({"corrigé|dog", "pour tous|x"}));
    EXPECT_FALSE(s.existe(perso + "CM1/Tom.txt"));

    // Accepted: appended to the personal files, created where missing; the pending files go.
    appliquerOperations(analyserListeValidation(liste, racine, true), listeesMaintenant(racine));
    EXPECT_EQ(s.lireOctets(perso + "CM1/Léa.txt"), octetsLignes({"zèbre|zebra", "un chat|cat", "pour tous|x"}));
    EXPECT_EQ(s.lireOctets(perso + "CM1/Tom.txt"), octetsLignes({"corrigé|dog", "pour tous|x"}));
    EXPECT_FALSE(s.existe(aValider + "CM1/Tom_AValider.txt"));
    EXPECT_EQ(s.nomsSurDisque(QFile::encodeName(aValider) + "CM1"), QList<QByteArray>({"L\xE9" "a_AValider.txt"}));
    EXPECT_EQ(lireOctets(s.chemin(aValider + "CM1/Léa_AValider.txt")), "le ski|ski\r\n");
}

TEST(ListeValidation, UnEchecNeLaisseRienDeMoitie)
{
    Seance s(false);
    QDir().mkpath(s.chemin(perso + "CM1"));
    s.ecrireLignes(aValider + "CM1/Léa_AValider.txt", {"un chat|cat"});
    s.ecrireLignes(aValider + "CM1/Tom_AValider.txt", {"un chien|dog"});
    const QString racine = s.chemin("_Exercices_OBV/");

    // A header retyped into a group without a folder stops everything before the first write.
    const QStringList liste = {g("CM1"), e("Léa"), "un chat|cat", g("CM2"), e("Tom"), "un chien|dog"};
    for (bool accepter : {true, false}) {
        try {
            appliquerOperations(analyserListeValidation(liste, racine, accepter), listeesMaintenant(racine));
            ADD_FAILURE() << "pas d'erreur";
        } catch (const ErreurES& erreur) {
            EXPECT_EQ(erreur.fichier(), accepter ? FichierItemsPersos(racine, "CM2", "Tom")
                                                 : FichierItemsAValider(racine, "CM2", "Tom"));
        }
        EXPECT_FALSE(s.existe(perso + "CM1/Léa.txt"));
        EXPECT_EQ(s.lireOctets(aValider + "CM1/Léa_AValider.txt"), octetsLignes({"un chat|cat"}));
    }

    // A write that fails keeps the pending file: it goes only once its items are safe.
    {
        LimiteEcriture limite;
        EXPECT_THROW(appliquerOperations(analyserListeValidation({g("CM1"), e("Léa"), "un item bien trop long|pour la limite"},
                                                                  racine, true),
                                         listeesMaintenant(racine)),
                     ErreurES);
    }
    EXPECT_EQ(s.lireOctets(aValider + "CM1/Léa_AValider.txt"), octetsLignes({"un chat|cat"}));
    EXPECT_FALSE(s.existe(perso + "CM1/Léa.txt"));
}

TEST(ListeValidation, UnEnregistrementRefaitApresUnEchecFaitCeQuUnSeulAuraitFait)
{
    // A save that fails part-way is made again from what it did: no line written twice, none
    // taken away that a pupil proposed in between. The disk is full for Tom's long line.
    const QString longue = QStringLiteral("une ligne bien trop longue|pour un disque plein");
    Ecarts ecarts;
    for (bool accepter : {false, true}) {
        SCOPED_TRACE(accepter ? "acceptés" : "gardés");
        const LeaEtTom lt;
        const Seance& s = lt.s;
        const QString& racine = lt.racine;
        SuiviValidation suivi = lt.suivi;

        // The teacher changes Léa's line and types one for Tom.
        const auto operations = analyserListeValidation({g("CM1"), e("Léa"), "y|1", e("Tom"), longue}, racine, accepter);
        {
            LimiteEcriture limite;
            EXPECT_THROW(appliquerOperations(operations, suivi), ErreurES);
            // Léa proposes her first line again; the save is made again, in vain, then once more.
            ajouterItems(s.chemin(aValider + "CM1/Léa_AValider.txt"), {"x|1"});
            EXPECT_THROW(appliquerOperations(operations, suivi), ErreurES);
        }
        appliquerOperations(operations, suivi);

        if (accepter) {
            verifier(s, perso + "CM1/Léa.txt", {"y|1"}, ecarts);
            verifier(s, aValider + "CM1/Léa_AValider.txt", {"x|1"}, ecarts);
            verifier(s, perso + "CM1/Tom.txt", {longue}, ecarts);
            EXPECT_FALSE(s.existe(aValider + "CM1/Tom_AValider.txt"));
        } else {
            verifier(s, aValider + "CM1/Léa_AValider.txt", {"y|1", "x|1"}, ecarts);
            verifier(s, aValider + "CM1/Tom_AValider.txt", {longue}, ecarts);
            EXPECT_FALSE(s.existe(perso + "CM1/Léa.txt"));
        }
    }

    {
        // Accepting, Léa's items are in her personal file when her pending file cannot be taken
        // away: saved again, they are not appended twice.
        Seance s(false);
        QDir().mkpath(s.chemin(perso + "CM1"));
        s.ecrireLignes(perso + "CM1/Léa.txt", {"zèbre|zebra"});
        s.ecrireLignes(aValider + "CM1/Léa_AValider.txt", {"x|1", "w|2"});
        const QString racine = s.chemin("_Exercices_OBV/");
        QStringList liste;
        SuiviValidation suivi;
        ajouterSectionGroupe(racine, "CM1", liste, suivi.listees);
        const auto operations = analyserListeValidation(liste, racine, true);
        {
            SuppressionRefusee refus;
            EXPECT_THROW(appliquerOperations(operations, suivi), ErreurES);
        }
        verifier(s, perso + "CM1/Léa.txt", {"zèbre|zebra", "x|1", "w|2"}, ecarts);
        appliquerOperations(operations, suivi);
        verifier(s, perso + "CM1/Léa.txt", {"zèbre|zebra", "x|1", "w|2"}, ecarts);
        EXPECT_FALSE(s.existe(aValider + "CM1/Léa_AValider.txt"));
    }
    rapporter("enregistrement refait", ecarts);
    RecordProperty("lignes_en_double", ecarts.deuxFois);
    RecordProperty("lignes_perdues", ecarts.perdues);
}

TEST(ListeValidation, UnListageRetoucheApresUnEchec)
{
    // After a failure the teacher mends the listing and saves again. Kept pending, each file
    // holds what the listing now shows for its pupil. Accepted, what already reached a
    // personal file stays there, and only the lines it has not had yet are added.
    Ecarts ecarts;
    for (bool accepter : {false, true}) {
        SCOPED_TRACE(accepter ? "acceptés" : "gardés");
        const LeaEtTom lt;
        const Seance& s = lt.s;
        const QString& racine = lt.racine;
        SuiviValidation suivi = lt.suivi;
        {
            LimiteEcriture limite;
            EXPECT_THROW(appliquerOperations(analyserListeValidation({g("CM1"), e("Léa"), "y|1", e("Tom"),
                                                                      "une ligne bien trop longue|pour le disque"},
                                                                     racine, accepter),
                                             suivi),
                         ErreurES);
        }
        // Léa's line is corrected once more, one is added for her, Tom's is shortened.
        appliquerOperations(
            analyserListeValidation({g("CM1"), e("Léa"), "z|1", "v|3", e("Tom"), "t|2"}, racine, accepter), suivi);

        if (accepter) {
            verifier(s, perso + "CM1/Léa.txt", {"y|1", "z|1", "v|3"}, ecarts);
            verifier(s, perso + "CM1/Tom.txt", {"t|2"}, ecarts);
            EXPECT_FALSE(s.existe(aValider + "CM1/Léa_AValider.txt"));
            EXPECT_FALSE(s.existe(aValider + "CM1/Tom_AValider.txt"));
        } else {
            verifier(s, aValider + "CM1/Léa_AValider.txt", {"z|1", "v|3"}, ecarts);
            verifier(s, aValider + "CM1/Tom_AValider.txt", {"t|2"}, ecarts);
        }
    }
    rapporter("listage retouché", ecarts);
}

TEST(ListeValidation, CeQuiArrivePendantLaValidationResteEnAttente)
{
    // Pupils go on proposing while the teacher edits the listing: a save takes away from each
    // pending file only what was listed from it, once for each time it was listed.
    for (bool accepter : {true, false}) {
        SCOPED_TRACE(accepter ? "acceptés" : "gardés");
        Seance s(false);
        QDir().mkpath(s.chemin(perso + "CM1"));
        s.ecrireLignes(aValider + "CM1/Léa_AValider.txt", {"un chat|cat", "un chien|dog"});
        s.ecrireLignes(aValider + "CM1/Tom_AValider.txt", {"le foot|football"});
        const QString racine = s.chemin("_Exercices_OBV/");
        QStringList liste;
        LignesListees listees;
        ajouterSectionGroupe(racine, "CM1", liste, listees);

        // Léa proposes her cat again and a mouse; Inès, not listed, proposes a wolf. The teacher
        // corrects the dog and retypes Tom's header as Inès's.
        ajouterItems(s.chemin(aValider + "CM1/Léa_AValider.txt"), {"un chat|cat", "une souris|mouse"});
        // Saved by a Linux editor, in UTF-8, with a character Windows-1252 has not.
        s.ecrireOctets(aValider + "CM1/Inès_AValider.txt", "un loup \xE2\x86\x92 wolf|wolf\r\n");
        liste = {g("CM1"), e("Léa"), "un chat|cat", "un chien|dogs", e("Inès"), "le foot|football"};
        appliquerOperations(analyserListeValidation(liste, racine, accepter), listees);

        EXPECT_EQ(s.lireOctets(aValider + "CM1/Tom_AValider.txt"), octetsLignes({"le foot|football"}));
        if (accepter) {
            EXPECT_EQ(s.lireOctets(perso + "CM1/Léa.txt"), octetsLignes({"un chat|cat", "un chien|dogs"}));
            EXPECT_EQ(s.lireOctets(aValider + "CM1/Léa_AValider.txt"), octetsLignes({"un chat|cat", "une souris|mouse"}));
            EXPECT_EQ(s.lireOctets(perso + "CM1/Inès.txt"), octetsLignes({"le foot|football"}));
            EXPECT_EQ(s.lireOctets(aValider + "CM1/Inès_AValider.txt"), "un loup \xE2\x86\x92 wolf|wolf\r\n");
        } else {
            EXPECT_EQ(s.lireOctets(aValider + "CM1/Léa_AValider.txt"),
                      octetsLignes({"un chat|cat", "un chien|dogs", "un chat|cat", "une souris|mouse"}));
            EXPECT_EQ(s.lireOctets(aValider + "CM1/Inès_AValider.txt"),
                      QByteArray("le foot|football\r\nun loup \xE2\x86\x92 wolf|wolf\r\n"));
        }
    }
}

TEST(ListeValidation, PropositionsPendantDesValidationsSansFin)
{
    // A pupil proposes items one by one while the teacher lists, waits and saves, again and
    // again, then once more when the pupil is done. Saves that accept, then saves that keep the
    // items pending followed by a last acceptance: every item ends once in the personal file.
    Minuteur delai(600);
    const int propositions = 300;
    for (bool accepter : {true, false}) {
        SCOPED_TRACE(accepter ? "acceptés" : "gardés");
        Seance s(false);
        QDir().mkpath(s.chemin(perso + "CM1"));
        QDir().mkpath(s.chemin(aValider + "CM1"));
        const QString racine = s.chemin("_Exercices_OBV/");
        const QString fini = s.chemin("fini");
        auto item = [](int i) { return QStringLiteral("proposition %1|p%1").arg(i); };

        auto eleve = [&]() -> int {
            try {
                for (int i = 0; i < propositions; ++i) {
                    ajouterItems(FichierItemsAValider(racine, "CM1", "Léa"), {item(i)});
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                }
                ecrireLignes(fini, {});
            } catch (const ErreurES&) {
                return 1;
            }
            return 0;
        };
        auto enseignant = [&]() -> int {
            try {
                for (bool dernier = false; !dernier;) {
                    // Known before listing: the last listing holds every proposal.
                    dernier = existeFichier(fini);
                    QStringList liste;
                    LignesListees listees;
                    for (const QString& groupe : groupesAValider(racine))
                        ajouterSectionGroupe(racine, groupe, liste, listees);
                    // Proposals arrive between the listing and the save.
                    if (!dernier)
                        std::this_thread::sleep_for(std::chrono::milliseconds(20));
                    appliquerOperations(analyserListeValidation(liste, racine, accepter || dernier), listees);
                }
            } catch (const ErreurES&) {
                return 1;
            }
            return 0;
        };
        ASSERT_EQ(ensembleDansDesEnfants({eleve, enseignant}), std::vector<int>({0, 0}));

        // Counted in the personal file as the saves left it, before any sort.
        QHash<QString, int> fois;
        for (const QString& l : lireLignes(s.chemin(perso + "CM1/Léa.txt")))
            ++fois[l];
        int perdus = 0, deuxFois = 0;
        for (int i = 0; i < propositions; ++i) {
            perdus += fois.value(item(i)) == 0;
            deuxFois += fois.value(item(i)) > 1;
        }
        std::cout << (accepter ? "acceptés" : "gardés puis acceptés") << " : " << propositions
                  << " propositions, perdues : " << perdus << ", acceptées deux fois : " << deuxFois << std::endl;
        RecordProperty(accepter ? "perdues_acceptees" : "perdues_gardees", perdus);
        RecordProperty(accepter ? "deux_fois_acceptees" : "deux_fois_gardees", deuxFois);
        EXPECT_EQ(perdus, 0);
        EXPECT_EQ(deuxFois, 0);
        EXPECT_EQ(fois.size(), propositions);
        EXPECT_FALSE(s.existe(aValider + "CM1/Léa_AValider.txt"));
    }
}

TEST(ItemsPersos, AjoutDansLEncodageDuFichier)
{
    const struct {
        const char* nom;
        QByteArray avant; // empty: no file
        QStringList lignes;
        QByteArray apres;
    } cas[] = {
        {"absent: créé avec les lignes", {}, {"été|summer"}, "\xE9t\xE9|summer\r\n"},
        {"Windows-1252", "a|1\r\n", {"été|summer"}, "a|1\r\n\xE9t\xE9|summer\r\n"},
        {"sans fin de ligne", "a|1", {"b|2"}, "a|1\r\nb|2\r\n"},
        {"UTF-8 reste UTF-8", "\xC3\xA9t\xC3\xA9|summer\n", {"mûr|ripe"}, "\xC3\xA9t\xC3\xA9|summer\nm\xC3\xBBr|ripe\r\n"},
        {"hors de Windows-1252", "a|1\r\n", {"\xE2\x86\x92|arrow"}, "a|1\r\n?|arrow\r\n"},
        {"des octets qui se liraient en UTF-8: réécrit entier", "a|1\n", {QStringLiteral("Ã©|x")},
         "a|1\r\n\xC3\x83\xC2\xA9|x\r\n"},
        {"rien à ajouter", "a|1", {}, "a|1"},
    };
    for (const auto& c : cas) {
        Seance s(false);
        const QString f = "items.txt";
        if (!c.avant.isEmpty())
            s.ecrireOctets(f, c.avant);
        ajouterItems(s.chemin(f), c.lignes);
        EXPECT_EQ(s.lireOctets(f), c.apres) << c.nom;
    }
}

TEST(ItemsPersos, AjoutImpossible)
{
    Seance s(false);
    QDir().mkpath(s.chemin("dossier.txt"));
    EXPECT_THROW(ajouterItems(s.chemin("dossier.txt"), {"a|1"}), ErreurES);
    EXPECT_THROW(ajouterItems(s.chemin("sans/dossier.txt"), {"a|1"}), ErreurES);
    s.ecrireOctets("plein.txt", "a|1\r\n");
    {
        LimiteEcriture limite(8);
        EXPECT_THROW(ajouterItems(s.chemin("plein.txt"), {"un long item|qui ne tient pas"}), ErreurES);
    }
    // Nothing of it is left: a part would read as an item with a wrong answer.
    EXPECT_EQ(s.lireOctets("plein.txt"), QByteArray("a|1\r\n"));
    ajouterItems(s.chemin("plein.txt"), {"b|2"});
    EXPECT_EQ(s.lireOctets("plein.txt"), QByteArray("a|1\r\nb|2\r\n"));
}
