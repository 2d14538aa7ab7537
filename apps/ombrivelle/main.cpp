// Ombrivelle: read a prompt, type the answer.

#include "../Lancement.h"
#include "Fiches.h"
#include "Unit1.h"

int main(int argc, char** argv)
{
    lancerProgramme<FichesOmbrivelle>(argc, argv, profilOmbrivelle(), Form1);
}
