#pragma once
#include <QString>
#include <QWidget>
#include <functional>

// The platform's file dialogs. Each returns the chosen path, or an empty
// string when the user cancels. In the browser there is no save dialog: the
// save dialog gives a path in the program's memory file system, named after
// the first pattern of the filter, and OfferSavedFile downloads it.
QString OpenFileDialog(QWidget* parent, const QString& caption, const QString& filter);
QString SaveFileDialog(QWidget* parent, const QString& caption, const QString& filter);

// Opening a file, in a way that also works in the browser, where a page
// cannot read the user's files by path: `open` gets a path to read, once the
// user has chosen a file (in the browser a copy in the program's own memory
// file system, made from Qt's getOpenFileContent).
void OpenFileThen(QWidget* parent, const QString& caption, const QString& filter,
                  std::function<void(const QString& path)> open);

// After a file has been written to a path that SaveFileDialog gave: in the
// browser, hands it to the user as a download (Qt's saveFileContent), under
// its own name; elsewhere nothing.
void OfferSavedFile(const QString& path);

// Test hook: while set, the dialogs do not open; the hook answers instead
// (save is true for a save dialog).
void SetFileDialogForTesting(std::function<QString(bool save)> answer);
