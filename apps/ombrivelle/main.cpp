// Ombrivelle: read a prompt, type the answer.

#include <QApplication>

#include "Fiche.h"
#include "Fiches.h"
#include "PlateformeQt.h"
#include "Profil.h"
#include "Unit1.h"

int main(int argc, char** argv)
{
    int code;
    {
        preparerBureau();
        QApplication app(argc, argv);
        parlerFrancais(app);

        PlateformeQt plateformeQt;
        installerPlateforme(&plateformeQt);
        definirProfil(profilOmbrivelle());
        titreApplication() = profilOmbrivelle().nomProgramme;
        app.setApplicationName(profilOmbrivelle().nomProgramme);

        FichesOmbrivelle fiches(app.arguments().mid(1));
        plateformeQt.montrerPrincipale(*Form1);
        code = app.exec();
    }
    // Everything of the program's own is closed and saved by now.
    terminerProcessus(code);
}
