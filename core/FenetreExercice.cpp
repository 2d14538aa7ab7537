/*
 * Keeps the one main exercise window, which definirFenetreExercice also hands to the flow and
 * which fenetreExercice returns, so it must be set before any use. The rest launches the next
 * exercise, quits with an optional sound, picks the INI file from the arguments and probes whether
 * writing is possible.
 */
#include "FenetreExercice.h"

#include <QDir>

#include "Bruitage.h"
#include "Deroulement.h"
#include "Etat.h"
#include "Exercice.h"
#include "Fiche.h"
#include "Chemins.h"
#include "Fichiers.h"
#include "Plateforme.h"
#include "Profil.h"
#include "Texte.h"

namespace {
FenetreExercice* principale = nullptr;
}

FenetreExercice& fenetreExercice()
{
    return *principale;
}

void definirFenetreExercice(FenetreExercice* f)
{
    principale = f;
    deroulement().fenetre = f;
}

void FenetreExercice::LancerExerciceSuivant()
{
    LancerExercice();
    // When an end was asked for during the launch, the flow is not reset.
    if (plateforme().finDemandee())
        return;
    deroulement().RepartirDeZero();
    afficherNomExercice(deroulement().NomExerciceCourant());
}

void FenetreExercice::QuitterLeLogiciel(int pauseMillisecondes)
{
    Fiche& f = fiche();
    // The form is repainted, the sound played and the pause made only when quitter.wav is
    // available.
    if (bruitageDisponible(QStringLiteral("quitter.wav"))) {
        plateforme().repeindre(&f);
        JouerBruitage(QStringLiteral("quitter.wav"));
        plateforme().dormir(pauseMillisecondes);
    }
    f.Close();
}

QString fichierIniDepuisArguments(const QStringList& arguments)
{
    const QString parDefaut = plateforme().dossierProgramme() + profil().fichierIni;
    if (arguments.isEmpty())
        return parDefaut;
    const QString argument = arguments.first();
    // Only the first argument counts; a missing file is warned of and gives the default.
    if (existeFichier(argument))
        return QDir::cleanPath(resoudreChemin(argument));
    afficherBoite(QStringLiteral("Le fichier INI passé en paramètre (") + argument + QStringLiteral(") est introuvable"),
                  TypeBoite::Avertissement);
    return parDefaut;
}

void sonderEcriture(const std::function<QString()>& nomFichierTest)
{
    // Up to ten names are tried, each in use skipped; the first free one is created and removed,
    // and a failed creation sets EcriturePossible to 0. If all ten exist, nothing changes.
    for (int essai = 0; essai < 10; ++essai) {
        const QString sonde = nomFichierTest();
        if (existe(sonde))
            continue;
        if (!CreerFichierVide(sonde))
            etat.EcriturePossible = 0;
        else if (existeFichier(sonde))
            supprimerFichier(sonde);
        break;
    }
}
