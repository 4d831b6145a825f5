#pragma once
#include <QString>
#include <QWidget>
#include <functional>

// A message the user must read (a file that cannot be opened or written):
// a warning box over the window; the program goes on.
void ShowMessage(QWidget* parent, const QString& text);

// Test hook: while set, messages go here instead of a box.
void SetMessageReporterForTesting(std::function<void(const QString&)> reporter);
