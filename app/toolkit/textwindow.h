#pragma once
#include <QWidget>
#include <functional>
#include <string>

#include "app/toolkit/font.h"

class QPlainTextEdit;
class QPushButton;

// Where a window whose frame is `size` goes beside an owner whose frame is
// `owner`, on `available`, the free area of the owner's screen: just right
// of the owner, top edges level, where that fits on the area; else just left
// of it; else over the owner, at the top left of the owner's part of the
// area, where it hides the source view rather than the transformed view or
// the entries. Raised or moved in as far as needed to stay on the area.
QPoint BesidePlace(const QRect& owner, const QRect& available, const QSize& size);

// Shows `window` (a window of its own) beside `owner` on the owner's screen
// (BesidePlace) and brings it to the front; the owner keeps working.
void ShowWindowBeside(QWidget* window, QWidget* owner);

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
    // A button under the text, at its right, that runs `onClick` (a way on
    // from what the text shows).
    QPushButton* AddButton(const QString& caption, std::function<void()> onClick);
    // The text shown, for tests and assistive technology.
    QPlainTextEdit* View() const { return view_; }

    // Shows the window beside the owner on the owner's screen (BesidePlace)
    // and brings it to the front; the owner keeps working.
    void ShowBeside(QWidget* owner);

private:
    QPlainTextEdit* view_;
    QWidget* buttons_ = nullptr;
};
