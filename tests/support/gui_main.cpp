// main() of the gui suites: one QApplication for the whole run, on the
// offscreen platform unless the environment names another, with the font
// substitutions the program registers at start-up.
#include <gtest/gtest.h>

#include <QApplication>
#include <QString>

#include "app/toolkit/application.h"
#include "app/toolkit/event.h"

// The program's application object; the program defines it in its main.
TApplication Application;

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication qt(argc, argv);
    RegisterFontSubstitutions();
    // A handler's error would open a modal box and stall the run; make it a
    // failure of the running test instead. Suites that test the guard set
    // their own reporter.
    SetErrorReporterForTesting([](const QString& message) {
        ADD_FAILURE() << "a handler raised: " << message.toStdString();
    });
    const int status = RUN_ALL_TESTS();
    SetErrorReporterForTesting({});
    return status;
}
