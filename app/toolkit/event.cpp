#include "app/toolkit/event.h"

#include <QApplication>
#include <QMessageBox>
#include <exception>

namespace {
// Built on first use, so it is ready even for a call made during static initialisation.
std::function<void(const QString&)>& Reporter() {
    static std::function<void(const QString&)> reporter;
    return reporter;
}

void Report(const QString& message) {
    if (Reporter()) {
        Reporter()(message);
        return;
    }
#ifdef Q_OS_WASM
    // No nested event loop in the page: shown, and the loop goes on.
    auto* shown = new QMessageBox(QMessageBox::Critical, QApplication::applicationDisplayName(),
                                  message, QMessageBox::Ok);
    // An error's text may quote outside text: never read as markup.
    shown->setTextFormat(Qt::PlainText);
    shown->setAttribute(Qt::WA_DeleteOnClose);
    shown->open();
#else
    QMessageBox box(QMessageBox::Critical, QApplication::applicationDisplayName(), message,
                    QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);  // as above
    box.exec();
#endif
}
}  // namespace

void SetErrorReporterForTesting(std::function<void(const QString&)> reporter) {
    // An empty function brings the message box back.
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
