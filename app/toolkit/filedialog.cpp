#include "app/toolkit/filedialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>

#ifdef Q_OS_WASM
#include <QAction>
#include <QMenu>
#include <algorithm>

#include "app/toolkit/event.h"
#include "app/toolkit/message.h"
#endif

namespace {
std::function<QString(bool)>& Answer() {
    static std::function<QString(bool)> answer;
    return answer;
}

#ifdef Q_OS_WASM
// Where a download is written before it is offered: named after the command
// that makes it, with the type's extension.
QString DownloadPath(const QString& caption, const QString& extension) {
    const QString folder = QDir::tempPath() + QStringLiteral("/downloads");
    QDir().mkpath(folder);
    return folder + QLatin1Char('/') + caption + extension;
}
#endif
}  // namespace

void SetFileDialogForTesting(std::function<QString(bool)> answer) { Answer() = std::move(answer); }

QString OpenFileDialog(QWidget* parent, const QString& caption, const QString& filter) {
    if (Answer()) return Answer()(false);
    return QFileDialog::getOpenFileName(parent, caption, {}, filter);
}

QString SaveFileDialog(QWidget* parent, const QString& caption, const QString& filter) {
    if (Answer()) return Answer()(true);
#ifdef Q_OS_WASM
    (void)parent;
    // The download gets the caption's name and the filter's first type.
    const QRegularExpressionMatch type =
        QRegularExpression(QStringLiteral("\\*(\\.[A-Za-z0-9]+)")).match(filter);
    return DownloadPath(caption, type.hasMatch() ? type.captured(1) : QString());
#else
    return QFileDialog::getSaveFileName(parent, caption, {}, filter);
#endif
}

void OpenFileThen(QWidget* parent, const QString& caption, const QString& filter,
                  std::function<void(const QString& path)> open) {
#ifdef Q_OS_WASM
    if (!Answer()) {
        (void)parent;
        (void)caption;
        QFileDialog::getOpenFileContent(filter, [open, parent](const QString& name,
                                                               const QByteArray& content) {
            if (name.isEmpty()) return;  // cancelled
            QString why;
            const QString path = KeepUploadedFile(name, content, &why);
            if (path.isEmpty()) {
                ShowMessage(parent, QCoreApplication::translate("Files", "「%1」を開けません。\n%2")
                                        .arg(name, why));
                return;
            }
            open(path);
        });
        return;
    }
#endif
    const QString path = OpenFileDialog(parent, caption, filter);
    if (!path.isEmpty()) open(path);
}

#ifdef Q_OS_WASM
QString KeepUploadedFile(const QString& name, const QByteArray& content, QString* why) {
    // Only the last part of the name: a page may hand over any text as a
    // file's name, "../x" or "/home/x" among them.
    const QString base = name.mid(std::max(name.lastIndexOf(QLatin1Char('/')),
                                           name.lastIndexOf(QLatin1Char('\\'))) +
                                  1);
    const bool onlyDots = !base.contains(QRegularExpression(QStringLiteral("[^.]")));
    const bool control = base.contains(QRegularExpression(QStringLiteral("[\\x00-\\x1f\\x7f]")));
    if (onlyDots || control) {
        *why = QCoreApplication::translate("Files", "ファイル名として使えません。");
        return {};
    }
    const QString folder = QDir::tempPath() + QStringLiteral("/uploads");
    QDir().mkpath(folder);
    const QString path = folder + QLatin1Char('/') + base;
    QFile copy(path);
    if (!copy.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        copy.write(content) != content.size()) {
        *why = QCoreApplication::translate("Files", "保存できません: ") + copy.errorString();
        return {};
    }
    return path;
}

void ChooseSaveTypeThen(QWidget* parent, const QString& caption, const QString& filter,
                        std::function<void(const QString& path)> save) {
    if (Answer()) {
        const QString path = Answer()(true);
        if (!path.isEmpty()) save(path);
        return;
    }
    auto* menu = new QMenu(parent);
    menu->setAccessibleName(caption);
    // The menu goes once it is closed, chosen from or not; an entry's
    // triggered signal comes after the menu is hidden, before it is deleted.
    QObject::connect(menu, &QMenu::aboutToHide, menu, &QObject::deleteLater);
    menu->addSection(caption);
    const QRegularExpression entry(QStringLiteral("^\\s*(.*\\S)\\s*\\(\\*(\\.[A-Za-z0-9]+)"));
    QAction* first = nullptr;
    for (const QString& part : filter.split(QStringLiteral(";;"))) {
        const QRegularExpressionMatch type = entry.match(part);
        if (!type.hasMatch()) continue;
        QAction* action = menu->addAction(type.captured(1));
        if (!first) first = action;
        const QString path = DownloadPath(caption, type.captured(2));
        QObject::connect(action, &QAction::triggered, parent, [save, path, parent] {
            RunGuarded([&](TObject*) { save(path); }, parent);
        });
    }
    if (!first) {
        delete menu;
        return;
    }
    // Over the middle of the window, its first entry chosen, so that Enter
    // alone saves the first type, as the dialog's first filter would.
    const QSize size = menu->sizeHint();
    menu->popup(parent->mapToGlobal(parent->rect().center()) -
                QPoint(size.width() / 2, size.height() / 2));
    menu->setActiveAction(first);
}
#endif

void OfferSavedFile(const QString& path) {
#ifdef Q_OS_WASM
    QFile file(path);
    if (!Answer() && file.open(QIODevice::ReadOnly))
        QFileDialog::saveFileContent(file.readAll(), QFileInfo(path).fileName());
#else
    (void)path;
#endif
}
