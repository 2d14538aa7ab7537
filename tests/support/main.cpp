#include <QApplication>
#include <gtest/gtest.h>

#include "Enfant.h"
#include "PlateformeQt.h"

int main(int argc, char** argv)
{
    int code;
    {
        // Test discovery runs the binary without the tests' environment.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication app(argc, argv);
        if (const auto enfant = lancerProgrammeDemande(argc, argv)) {
            code = *enfant;
        } else {
            ::testing::InitGoogleTest(&argc, argv);
            code = RUN_ALL_TESTS();
        }
    }
    // As the programs end: the sound layer's exit handlers are not run.
    terminerProcessus(code);
}
