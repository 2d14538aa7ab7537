// Castiflore: listen to a dictation, type what was heard.

#include "../Lancement.h"
#include "FichesCastiflore.h"
#include "ProfilCastiflore.h"
#include "Unit1Castiflore.h"

int main(int argc, char** argv)
{
    // The main window installs the run's rules of the dictation.
    lancerProgramme<FichesCastiflore>(argc, argv, profilCastiflore(), castiflore::Form1);
}
