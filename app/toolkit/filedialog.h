#pragma once
#include <QString>
#include <QWidget>
#include <functional>

// The platform's file dialogs. Each returns the chosen path, or an empty
// string when the user cancels.
QString OpenFileDialog(QWidget* parent, const QString& caption, const QString& filter);
QString SaveFileDialog(QWidget* parent, const QString& caption, const QString& filter);

// Test hook: while set, the dialogs do not open; the hook answers instead
// (save is true for a save dialog).
void SetFileDialogForTesting(std::function<QString(bool save)> answer);
