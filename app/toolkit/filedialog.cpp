#include "app/toolkit/filedialog.h"

#include <QFileDialog>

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
    return QFileDialog::getSaveFileName(parent, caption, {}, filter);
}
