#include "app/named/named_part.h"

#include <QCoreApplication>
#include <QWidget>

#include "app/language/window_language.h"
#include "app/named/named_dialog.h"
#include "app/toolkit/message.h"
#include "app/window/board_host.h"
#include "board/typed_matrix.h"

NamedPart::NamedPart(BoardHost& host, QWidget& owner) : QObject(&owner), host_(host), owner_(owner) {}

void NamedPart::Open(named::Kind kind, double zoom) {
    if (!named::InfoOf(kind).Parameter) {
        const std::string why = Set(kind, {});
        if (!why.empty()) ShowMessage(&owner_, QString::fromStdString(why));
        return;
    }
    NamedDialog*& dialog = dialogs_[kind];
    if (!dialog) {
        dialog = new NamedDialog(&owner_, kind, [this](named::Kind k, const std::string& p) {
            return Set(k, p);
        });
        // The keys go back to the window when the dialog closes: a window
        // manager does that on the desktop, but the page has none, and there
        // Ctrl+Z would go nowhere until the teacher clicked the window.
        connect(dialog, &QDialog::finished, this, [this] { owner_.activateWindow(); });
    }
    dialog->SetZoom(zoom);
    // Window-modal without a loop of its own: the page has none.
    dialog->open();
    dialog->raise();
    dialog->activateWindow();
}

std::string NamedPart::Set(named::Kind kind, const std::string& parameter) {
    const named::NamedMatrix m = named::MatrixOf(kind, parameter, CurrentLanguage());
    if (!m.Ok()) return m.Why;
    std::optional<board::Board> typed = board::TypeMatrix(host_.Board(), m.Texts);
    if (!typed)
        return QCoreApplication::translate("Named", "この行列はキーパッドで打てません").toStdString();
    host_.Apply(std::move(*typed), BoardHost::Step::Commit);
    return {};
}

void NamedPart::ApplyCaptions() {
    for (const auto& [kind, dialog] : dialogs_) dialog->ApplyCaptions();
}

NamedDialog* NamedPart::Dialog(named::Kind kind) const {
    const auto it = dialogs_.find(kind);
    return it == dialogs_.end() ? nullptr : it->second;
}
