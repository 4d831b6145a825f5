#include "app/toolkit/event.h"

#include <QApplication>
#include <QMessageBox>
#include <exception>

namespace {
std::function<void(const QString&)>& Reporter() {
    static std::function<void(const QString&)> reporter;
    return reporter;
}

void Report(const QString& message) {
    if (Reporter()) {
        Reporter()(message);
        return;
    }
    QMessageBox box(QMessageBox::Critical, QApplication::applicationDisplayName(), message,
                    QMessageBox::Ok);
    box.exec();
}
}  // namespace

void SetErrorReporterForTesting(std::function<void(const QString&)> reporter) {
    Reporter() = std::move(reporter);
}

void RunGuarded(const TNotifyEvent& handler, TObject* sender) {
    if (!handler) return;
    try {
        handler(sender);
    } catch (const std::exception& e) {
        Report(QString::fromUtf8(e.what()));
    } catch (...) {
        Report(QStringLiteral("Unknown error"));
    }
}
