#pragma once
#include <QWidget>
#include <string>

#include "app/toolkit/font.h"

class QPlainTextEdit;

// A window of its own, beside its owner and never modal, that shows a text
// which can be selected and copied but not edited. It belongs to its owner:
// it goes when the owner goes and does not keep the program running.
class TTextWindow final : public QWidget {
    Q_OBJECT
public:
    TTextWindow(QWidget* owner, const QString& caption);

    std::string Text() const;
    void SetText(const std::string& text);
    void SetFont(const TFont& font);
    // The text shown, for tests and assistive technology.
    QPlainTextEdit* View() const { return view_; }

    // Shows the window just right of the owner's frame, top edges level, and
    // brings it to the front; the owner keeps working.
    void ShowBeside(QWidget* owner);

private:
    QPlainTextEdit* view_;
};
