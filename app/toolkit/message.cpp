#include "app/toolkit/message.h"

#include <QMessageBox>

namespace {
std::function<void(const QString&)>& Reporter() {
    static std::function<void(const QString&)> reporter;
    return reporter;
}
}  // namespace

void SetMessageReporterForTesting(std::function<void(const QString&)> reporter) {
    Reporter() = std::move(reporter);
}

void ShowMessage(QWidget* parent, const QString& text) {
    if (Reporter()) {
        Reporter()(text);
        return;
    }
    QMessageBox box(QMessageBox::Warning, QStringLiteral("一次変換"), text, QMessageBox::Ok,
                    parent);
    box.exec();
}
