#pragma once
#include <QObject>
#include <functional>

using TObject = QObject;
// A handler of the notify form: one Sender argument, no result.
using TNotifyEvent = std::function<void(TObject* Sender)>;

// Runs a handler so that no exception reaches Qt's event loop (Qt would end
// the process): the error is shown in a message box and the loop goes on.
void RunGuarded(const TNotifyEvent& handler, TObject* sender);

// Test hook: while set, RunGuarded reports errors here instead of a box.
void SetErrorReporterForTesting(std::function<void(const QString&)> reporter);
