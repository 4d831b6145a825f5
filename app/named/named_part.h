#pragma once
// The window's part for the matrices a teacher names (algebra/named_transform.h):
// a kind without a parameter is set at once, one with a parameter opens its
// own dialog (app/named/named_dialog.h). The matrix goes on the board as if
// its four entries had been typed on the keypad and committed, as one step
// of undo. Held by the window, given only the board.
#include <QObject>
#include <map>
#include <string>

#include "algebra/named_transform.h"

class BoardHost;
class NamedDialog;
class QWidget;

class NamedPart final : public QObject {
    Q_OBJECT
public:
    NamedPart(BoardHost& host, QWidget& owner);

    // The menu entry or key of a kind; its dialog at the window's zoom (1 = 100 %).
    void Open(named::Kind kind, double zoom = 1);
    // Sets the kind's matrix for this parameter; returns why not (and then
    // changes nothing), or an empty text when it was set.
    std::string Set(named::Kind kind, const std::string& parameter);
    // The language changed: every dialog made so far is captioned again.
    void ApplyCaptions();
    // The kind's dialog once it has been opened, else none.
    NamedDialog* Dialog(named::Kind kind) const;

private:
    BoardHost& host_;
    QWidget& owner_;
    std::map<named::Kind, NamedDialog*> dialogs_;
};
