#pragma once
// The main routine of both programs: the desktop and the application, the platform and the
// program's profile, then its forms (their main window among them), shown until the main window
// closes. The process then ends as terminerProcessus says.

#include <QApplication>

#include "Fiche.h"
#include "PlateformeQt.h"
#include "Profil.h"

template <typename Fiches, typename Fenetre>
[[noreturn]] void lancerProgramme(int argc, char** argv, const Profil& profil, Fenetre* const& principale)
{
    int code;
    {
        preparerBureau();
        QApplication app(argc, argv);
        parlerFrancais(app);

        PlateformeQt plateformeQt;
        installerPlateforme(&plateformeQt);
        definirProfil(profil);
        titreApplication() = profil.nomProgramme;
        app.setApplicationName(profil.nomProgramme);

        Fiches fiches(app.arguments().mid(1));
        plateformeQt.montrerPrincipale(*principale);
        code = app.exec();
    }
    // Everything of the program's own is closed and saved by now.
    terminerProcessus(code);
}
