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

#ifdef Q_OS_WASM
// In the browser: a file the page was given (by the file chooser or a drop)
// kept in the program's memory file system, in one folder, under the last
// part of its name alone, so that no name from outside chooses where it is
// written. Returns the path, or an empty string and the reason in `why` when
// the name cannot be a file's name (empty, "." or "..") or the copy fails.
QString KeepUploadedFile(const QString& name, const QByteArray& content, QString* why);

// In the browser, where there is no save dialog: a small menu at the window
// offers the types of the filter (arrows and Enter choose, Escape closes it);
// `save` gets a path of the chosen type, named after the caption, to hand to
// OfferSavedFile. Nothing happens when the menu closes without a choice.
void ChooseSaveTypeThen(QWidget* parent, const QString& caption, const QString& filter,
                        std::function<void(const QString& path)> save);
#endif

// Test hook: while set, the dialogs do not open; the hook answers instead
// (save is true for a save dialog).
void SetFileDialogForTesting(std::function<QString(bool save)> answer);
