#pragma once
// A message box or a file dialog would wait for a click that never comes in
// a test run and stall it.
#include <gtest/gtest.h>

#include "app/toolkit/filedialog.h"
#include "app/toolkit/message.h"

// From now on a message shown or a file dialog opened fails the running test
// instead. Suites that expect one set their own hook, and this again after.
inline void ForbidDialogs() {
    SetMessageReporterForTesting([](const QString& message) {
        ADD_FAILURE() << "a message was shown: " << message.toStdString();
    });
    SetFileDialogForTesting([](bool) {
        ADD_FAILURE() << "a file dialog was opened";
        return QString();
    });
}
