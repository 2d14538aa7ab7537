/*
 * Reads the settings file: each "key = value" line is split, its key folded to upper-case A-Z and
 * matched against a fixed set of keys, some of them named or enabled by the profile.
 * LireParametres starts from the earlier values, resets three of them, then hands the lines to
 * appliquerLignesParametres, which fills the values, the answer font and the messages. A value
 * that does not read leaves its field as it was, and a later line with the same key overrides an
 * earlier one. appliquerParametres then copies the values into the shared state.
 */
#include "Parametres.h"

#include <QDir>

#include "Chemins.h"
#include "Plateforme.h"
#include "Profil.h"
#include "Texte.h"

namespace {

// Indexed by a style's low four bits: 1 Bold, 2 Italic, 4 UnderLine, 8 StrikeOut. For example, 5
// (Bold and UnderLine) gives "BoldUnderLine", and index 0, no style, is the empty word.
const char* const motsStyle[] = {
    "",
    "Bold",
    "Italic",
    "BoldItalic",
    "UnderLine",
    "BoldUnderLine",
    "ItalicUnderLine",
    "BoldItalicUnderLine",
    "StrikeOut",
    "BoldStrike",
    "ItalicStrike",
    "BoldItalicStrike",
    "UnderLineStrike",
    "BoldStrikeUnderLine",
    "ItalicUnderLineStrike",
    "BoldItalicUnderLineStrike", // all four: a word of our own, read back alike
};

bool drapeau(const QString& valeur)
{
    // Any value but NON, in any case of A-Z, counts as yes, the empty value included.
    return majusculesAZ(valeur) != QLatin1String("NON");
}

// A signed whole number read by value, whatever its leading zeros; more than 18 digits after
// them is no number here.
bool entier(const QString& texte, qint64& valeur)
{
    if (texte.isEmpty())
        return false;
    qsizetype i = 0;
    bool negatif = false;
    if (texte[0] == QLatin1Char('-') || texte[0] == QLatin1Char('+')) {
        negatif = texte[0] == QLatin1Char('-');
        i = 1;
    }
    if (i == texte.size())
        return false;
    qint64 v = 0;
    int chiffres = 0;
    for (; i < texte.size(); ++i) {
        const QChar c = texte[i];
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
        // Leading zeros are skipped and not counted, so "-007" reads -7 with one digit counted; at
        // most 18 digits keep v below the qint64 limit.
        if (v == 0 && c == QLatin1Char('0'))
            continue;
        if (++chiffres > 18)
            return false;
        v = v * 10 + (c.unicode() - '0');
    }
    valeur = negatif ? -v : v;
    return true;
}

// Folder values are written with "/"; a Windows-style "\" is taken as a separator too.
QString cheminDossier(QString valeur)
{
    valeur.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return valeur;
}

QString avecBarre(const QString& chemin)
{
    return chemin.endsWith(QLatin1Char('/')) ? chemin : chemin + QLatin1Char('/');
}

} // namespace

QString NomStylePolice(int style)
{
    // The mask keeps any int inside the 16-entry table.
    return QString::fromLatin1(motsStyle[style & 15]);
}

int StylePoliceDepuisNom(const QString& nom)
{
    const QString n = majusculesAZ(nom);
    // The loop starts at 1 so that an unknown name, like the empty one, falls back to 0, no style;
    // "bolditalic" gives 3.
    for (int i = 1; i < 16; ++i)
        if (n == majusculesAZ(QString::fromLatin1(motsStyle[i])))
            return i;
    return 0;
}

bool nombreParametre(const QString& valeur, int& nombre)
{
    // This is a text comparison: it passes only values whose first character is 0 to 8, other than
    // "0" alone. So "0", "9" and "-3" are refused, while "12" passes.
    if (!(valeur > QLatin1String("0") && valeur < QLatin1String("9")))
        return false;
    qint64 v = 0;
    // Values above 1000000000 are refused, so the cast to int is exact.
    if (!entier(valeur, v) || valeur[0] == QLatin1Char('+') || v > 1000000000)
        return false;
    nombre = static_cast<int>(v);
    return true;
}

bool cleEtValeur(const QString& ligne, QString& cle, QString& valeur)
{
    // The line is split at the first "=": "Mot de passe = a=b" gives key "MOT DE PASSE" and value
    // "a=b". A line without "=" is skipped by the caller.
    const qsizetype egal = ligne.indexOf(QLatin1Char('='));
    if (egal < 0)
        return false;
    cle = majusculesAZ(rogner(ligne.left(egal)));
    valeur = rogner(ligne.mid(egal + 1));
    return true;
}

LectureParametres LireParametres(const QString& fichierIni, const ValeursParametres& avant,
                                 const PoliceReponse& policeAvant)
{
    LectureParametres lecture;
    lecture.valeurs = avant;
    lecture.police = policeAvant;
    // These three fields are reset before reading; every other field keeps its earlier value when
    // the file does not set it.
    lecture.valeurs.RepertoireExercices = plateforme().dossierProgramme();
    lecture.valeurs.Bruitage = 1;
    lecture.valeurs.TempsLecture = 3;

    if (!existeFichier(fichierIni)) {
        lecture.messages.append(QStringLiteral("Fichier INI non trouvé."));
        return lecture;
    }
    lecture.fichierTrouve = true;
    appliquerLignesParametres(lireLignes(fichierIni), lecture);
    return lecture;
}

void appliquerLignesParametres(const QStringList& lignes, LectureParametres& lecture)
{
    const Profil& p = profil();
    const QString programme = plateforme().dossierProgramme();
    ValeursParametres& v = lecture.valeurs;
    PoliceReponse& police = lecture.police;
    auto message = [&lecture](const QString& texte) { lecture.messages.append(texte); };
    for (const QString& ligne : lignes) {
        QString cle, valeur;
        if (!cleEtValeur(ligne, cle, valeur))
            continue;
        int nombre = 0;
        qint64 grand = 0;

        if (cle == p.cleExercices) {
            // An empty value means the profile's folder under the program folder. That folder must
            // become the current one, and the value kept is the current folder as the platform
            // reports it, with a trailing "/".
            const QString dossier = valeur.isEmpty() ? programme + p.dossierExercices + QLatin1Char('/')
                                                     : cheminDossier(valeur);
            if (existeDossier(dossier) && plateforme().changerDossier(dossier))
                v.RepertoireExercices = avecBarre(plateforme().dossierCourant());
            else
                message(p.messageExercices);
        } else if (cle == p.cleBilans) {
            const QString dossier = valeur.isEmpty() ? programme + QStringLiteral("_Bilans/")
                                                     : cheminDossier(valeur);
            if (existeDossier(dossier)) {
                // Kept absolute: the bank browser changes the current folder later on.
                v.RepertoireBilans = avecBarre(QDir::cleanPath(resoudreChemin(dossier)));
            } else {
                message(p.messageBilans);
            }
        } else if (cle == QLatin1String("MOT DE PASSE")) {
            v.MotDePasseEnseignant = valeur;
        } else if (cle == QLatin1String("ACTIF")) {
            // Only NON turns the password off; any other value leaves it as it was.
            if (majusculesAZ(valeur) == QLatin1String("NON"))
                v.MotDePasseActif = 0;
        } else if (cle == QLatin1String("BRUITAGE")) {
            v.Bruitage = drapeau(valeur);
        } else if (cle == QLatin1String("IMPRESSION")) {
            v.ImpressionPermise = drapeau(valeur);
        } else if (cle == QLatin1String("AJOUT NOUVEL ELEVE")) {
            v.AjoutNouvelEleve = drapeau(valeur);
        } else if (cle == QLatin1String("ENREGISTREMENT TEXTE") && p.lireEnregistrementTexte) {
            v.EnregistrementTexte = majusculesAZ(valeur) == QLatin1String("OUI");
        } else if (cle == QLatin1String("ENREGISTREMENT SON") && p.lireEnregistrementSon) {
            v.EnregistrementSon = majusculesAZ(valeur) == QLatin1String("OUI");
        } else if (cle == QLatin1String("CHEMINLOGSON") && p.lireCheminLogSon) {
            v.CheminLogSon = valeur;
        } else if (cle == QLatin1String("RESPECT ESPACES") && p.lireRespectEspaces) {
            v.RespectEspaces = drapeau(valeur);
        } else if (cle == QLatin1String("RESPECT MAJUSCULES")) {
            v.RespectMajuscules = drapeau(valeur);
        } else if (cle == QLatin1String("REPONSES NECESSAIRES")) {
            if (nombreParametre(valeur, nombre))
                v.NbReponsesNecessaires = nombre;
        } else if (cle == QLatin1String("TEMPS LECTURE")) {
            if (nombreParametre(valeur, nombre))
                v.TempsLecture = nombre;
        } else if (cle == QLatin1String("POLICE")) {
            if (!valeur.isEmpty())
                police.nom = valeur;
        } else if (cle == QLatin1String("TAILLE POLICE")) {
            if (entier(valeur, grand) && grand != 0 && grand > -1000 && grand < 1000)
                police.taillePoints = static_cast<int>(grand < 0 ? -grand : grand);
        } else if (cle == QLatin1String("STYLE POLICE")) {
            if (!valeur.isEmpty())
                police.style = StylePoliceDepuisNom(valeur);
        } else if (cle == QLatin1String("COULEUR POLICE")) {
            // The value is kept only within the range of a 32-bit int, sign included.
            if (entier(valeur, grand) && grand >= -2147483648LL && grand <= 2147483647LL)
                police.couleur = grand;
        }
    }
}

void appliquerParametres(const LectureParametres& lecture)
{
    // Only the ValeursParametres part of the shared state is replaced; its other members stay as
    // they were.
    static_cast<ValeursParametres&>(etat) = lecture.valeurs;
}
