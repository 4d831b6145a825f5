// main() of the gui suites: one QApplication for the whole run, on the
// offscreen platform unless the environment names another, with the font
// substitutions the program registers at start-up.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>

#include "app/toolkit/application.h"
#include "app/toolkit/event.h"
#include "app/toolkit/filedialog.h"
#include "app/toolkit/message.h"
#include "tests/support/no_dialogs.h"

// The program's application object; the program defines it in its main.
TApplication Application;

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    // The suites never read or write the user's settings (the kept zoom):
    // every settings file lives in a folder of this run, removed at the end.
    QTemporaryDir settings;
    if (!settings.isValid()) return 3;
    qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
    QApplication qt(argc, argv);
#ifdef Q_OS_WIN
    // Windows keeps settings in the registry, which no folder can hold:
    // files there too.
    QSettings::setDefaultFormat(QSettings::IniFormat);
#endif
    for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        for (QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope})
            QSettings::setPath(format, scope, settings.path());
    RegisterFontSubstitutions();
    // A handler's error would open a modal box and stall the run; make it a
    // failure of the running test instead. Suites that test the guard set
    // their own reporter.
    SetErrorReporterForTesting([](const QString& message) {
        ADD_FAILURE() << "a handler raised: " << message.toStdString();
    });
    // Neither may a message box or a file dialog open.
    ForbidDialogs();
    const int status = RUN_ALL_TESTS();
    SetErrorReporterForTesting({});
    SetMessageReporterForTesting({});
    SetFileDialogForTesting({});
    return status;
}
