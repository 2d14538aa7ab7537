/*
 * Supplies the reports window (TfBilans) with its rules for this program: which of its own buttons
 * show, how a refresh reloads the settings and relists pupils and groups while keeping the current
 * choices, how the text buffer is printed, and how a sound recorder is started.
 * installerBilansCastiflore hands one static rules object to definirReglesBilans. The recorder is
 * the program named by the sound log path when that file exists, else the first of three system
 * recorders found on the search path.
 */
#include "BilansCastiflore.h"

#include <QComboBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTextEdit>

#include "Bilans.h"
#include "Chemins.h"
#include "Etat.h"
#include "FenetreExercice.h"
#include "Fiche.h"
#include "Fichiers.h"
#include "Plateforme.h"

namespace castiflore {

void ReglesBilansCastiflore::montrerBoutonsPropres(TfBilans& f) const
{
    // Only the value 1 counts; any other value of either flag hides the button.
    f.bMagneto->setVisible(etat.EnregistrementSon == 1 || etat.ModeEnseignant == 1);
}

void ReglesBilansCastiflore::rafraichir(TfBilans& f) const
{
    fenetreExercice().ChargerParametres();
    // A missing settings file ends the program: the windows are closing, nothing more to do.
    if (plateforme().finDemandee())
        return;
    // The window's own lists in both faces: in the pupil's, hidden, they change nothing.
    const QString groupe = f.cChoixGroupe->currentText();
    const QString eleve = f.cChoixEleve->currentText();
    // The teacher face ends on the selected pupil's tabs: the signed-in pupil's would only be
    // replaced.
    if (etat.ModeEnseignant != 1)
        f.ChargerOnglets(etat.EleveCourant);
    f.ListerElevesBilan();
    f.ListerGroupesBilan();
    if (!groupe.isEmpty())
        f.selectionner(f.cChoixGroupe, groupe);
    // The change handlers run even when nothing was reselected, so the window follows whatever
    // entry each list then holds.
    f.cChoixGroupeChange();
    if (!eleve.isEmpty())
        f.selectionner(f.cChoixEleve, eleve);
    f.cChoixEleveChange();
}

void ReglesBilansCastiflore::imprimerTampon(TfBilans& f) const
{
    // A declined printer dialog prints nothing and reports nothing.
    if (!plateforme().dialogueImprimante())
        return;
    const ResultatImpression r = plateforme().imprimerTexteRiche(*f.Tampon->document());
    if (!r)
        afficherBoite(r.erreur, TypeBoite::Erreur);
}

void ReglesBilansCastiflore::demarrerEnregistreur(TfBilans&) const
{
    DemarrerEnregistreur(etat.CheminLogSon);
}

const QStringList& enregistreursSysteme()
{
    // The order matters: the first one found is launched.
    static const QStringList noms = {QStringLiteral("gnome-sound-recorder"), QStringLiteral("audacity"),
                                     QStringLiteral("kwave")};
    return noms;
}

void DemarrerEnregistreur(const QString& cheminLogSon)
{
    // existeFichier admits only a regular file; resoudreChemin gives the spelling found on disk,
    // which is then launched if executable or else opened.
    if (!cheminLogSon.isEmpty() && existeFichier(cheminLogSon)) {
        const QString programme = resoudreChemin(cheminLogSon);
        if (estExecutable(programme))
            lancerOuPrevenir(programme);
        else
            ouvrirOuPrevenir(programme);
        // A configured file is never replaced by a system recorder, whatever its launch gives.
        return;
    }
    for (const QString& nom : enregistreursSysteme()) {
        const QString programme = QStandardPaths::findExecutable(nom);
        if (!programme.isEmpty()) {
            lancerOuPrevenir(programme);
            return;
        }
    }
    afficherBoite(QStringLiteral("Impossible de lancer un logiciel d'enregistrement de sons : aucun n'est installé (")
                      + enregistreursSysteme().join(QStringLiteral(", "))
                      + QStringLiteral(").\rLe module enseignant permet d'en indiquer un dans « Configurer »."),
                  TypeBoite::Erreur);
}

void installerBilansCastiflore()
{
    // Static, so the registered pointer stays valid for the program's life; each call registers
    // the same object.
    static const ReglesBilansCastiflore regles;
    definirReglesBilans(&regles);
}

} // namespace castiflore
