#include "app/toolkit/message.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPointer>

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
#ifdef Q_OS_WASM
    // The page has no nested event loop (a box's exec() would never return
    // and leave the box on a stack that is reused): the box is shown over
    // the window and the program goes on; it goes once closed.
    static QPointer<QMessageBox> earlier;
    if (earlier) earlier->close();
    auto* shown =
        new QMessageBox(QMessageBox::Warning, QCoreApplication::translate("Window", "一次変換"),
                        text, QMessageBox::Ok, parent);
    // What a message quotes comes from outside (a link, a lesson file, a
    // file's name): shown as the characters it is, never read as markup
    // (Qt would guess rich text from a "<" and show a tag as large red
    // letters or an image's placeholder).
    shown->setTextFormat(Qt::PlainText);
    shown->setAttribute(Qt::WA_DeleteOnClose);
    shown->open();
    earlier = shown;
#else
    QMessageBox box(QMessageBox::Warning, QCoreApplication::translate("Window", "一次変換"), text,
                    QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);  // as above: outside text is no markup
    box.exec();
#endif
}
