#include "app/toolkit/filedialog.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>

namespace {
std::function<QString(bool)>& Answer() {
    static std::function<QString(bool)> answer;
    return answer;
}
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
    const QString folder = QDir::tempPath() + QStringLiteral("/downloads");
    QDir().mkpath(folder);
    return folder + QLatin1Char('/') + caption + (type.hasMatch() ? type.captured(1) : QString());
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
        QFileDialog::getOpenFileContent(filter, [open](const QString& name, const QByteArray& content) {
            if (name.isEmpty()) return;  // cancelled
            const QString folder = QDir::tempPath() + QStringLiteral("/uploads");
            QDir().mkpath(folder);
            const QString path = folder + QLatin1Char('/') + QFileInfo(name).fileName();
            QFile copy(path);
            if (!copy.open(QIODevice::WriteOnly) || copy.write(content) != content.size()) return;
            copy.close();
            open(path);
        });
        return;
    }
#endif
    const QString path = OpenFileDialog(parent, caption, filter);
    if (!path.isEmpty()) open(path);
}

void OfferSavedFile(const QString& path) {
#ifdef Q_OS_WASM
    QFile file(path);
    if (!Answer() && file.open(QIODevice::ReadOnly))
        QFileDialog::saveFileContent(file.readAll(), QFileInfo(path).fileName());
#else
    (void)path;
#endif
}
