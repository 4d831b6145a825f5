#pragma once
// The small dialog of one named kind of matrix (「直線 y = mx に関する対称移動」):
// its parameter typed on a keypad of its own (the keys of the window's
// keypad, and ← to take one back), the matrix it gives shown as it is typed,
// and OK, which hands the parameter to the part that sets it. A parameter
// that gives no matrix shows why here and changes nothing. The dialog does
// not wait in a loop of its own (the page has none): OK calls back.
#include <QDialog>
#include <QFont>
#include <functional>
#include <string>

#include "algebra/named_transform.h"

class QLabel;
class TButton;

class NamedDialog final : public QDialog {
    Q_OBJECT
public:
    // `set` sets the matrix for a parameter and returns why not, or an
    // empty text when it was set (the dialog then closes).
    using Setter = std::function<std::string(named::Kind, const std::string&)>;
    NamedDialog(QWidget* parent, named::Kind kind, Setter set);

    named::Kind Kind() const { return kind_; }
    // The window's zoom (1 = 100 %): the dialog's text and keys grow with it,
    // for a projector.
    void SetZoom(double zoom);
    // The parameter as typed.
    const std::string& Parameter() const { return text_; }
    // A key of the dialog's keypad by its caption («１», «－», «√», «CLR», «←», «OK»).
    TButton* Key(const QString& caption) const;
    // What the dialog says under the parameter: the matrix, or why not.
    QString Message() const;

    // Takes a keypad key («0»..«9», «-», «Sin», «Cos», «√», «／»); false,
    // and nothing changes, where the keypad refuses it («／» first).
    bool PressKey(const std::string& key);
    void TakeBackKey();
    void Clear();
    // OK: the matrix set and the dialog closed, or the reason shown.
    void Accept();
    // The language changed: the title, the captions and what is shown under
    // the parameter written again in the window's language.
    void ApplyCaptions();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ShowParameter();

    named::Kind kind_;
    Setter set_;
    std::string text_;
    QLabel* parameter_ = nullptr;
    QLabel* message_ = nullptr;
    QLabel* title_ = nullptr;
    TButton* back_ = nullptr;    // ←
    TButton* cancel_ = nullptr;
    // The message is a reason OK gave, not the matrix.
    bool refused_ = false;
    std::vector<TButton*> keys_;
    QFont base_;  // the font at 100 %
    double zoom_ = 1;
};
