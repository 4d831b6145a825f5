/*
 * Builds a non-modal window around a read-only text view and works out where such a window goes on
 * the screen. The text view exists from construction, the button row only once a button is asked
 * for. Showing measures the owner's frame, its screen and the window's framed size, and turns
 * these into a position by plain arithmetic.
 */
#include "app/toolkit/textwindow.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

TTextWindow::TTextWindow(QWidget* owner, const QString& caption)
    : QWidget(owner, Qt::Window), view_(new QPlainTextEdit(this)) {
    setWindowTitle(caption);
    setWindowModality(Qt::NonModal);
    // Closing only hides the window, so pointers to it stay valid and it can be shown again with
    // its text.
    setAttribute(Qt::WA_DeleteOnClose, false);
    view_->setReadOnly(true);
    view_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    view_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(view_);
    resize(520, 320);
}

std::string TTextWindow::Text() const { return view_->toPlainText().toStdString(); }

void TTextWindow::SetText(const std::string& text) {
    const QString whole = QString::fromStdString(text);
    // Setting even the same text would drop the reader's selection and scroll position, so an
    // unchanged text is left alone.
    if (whole == view_->toPlainText()) return;
    view_->setPlainText(whole);
    // The whole text is also the view's name, so a screen reader that reads
    // only names reads the facts.
    view_->setAccessibleName(whole);
}

void TTextWindow::SetFont(const TFont& font) { ApplyFont(view_, font); }

QPushButton* TTextWindow::AddButton(const QString& caption, std::function<void()> onClick) {
    if (!buttons_) {
        buttons_ = new QWidget(this);
        auto* row = new QHBoxLayout(buttons_);
        row->setContentsMargins(0, 0, 0, 0);
        row->addStretch(1);
        layout()->addWidget(buttons_);
    }
    auto* button = new QPushButton(caption, buttons_);
    button->setAccessibleName(caption);
    buttons_->layout()->addWidget(button);
    connect(button, &QPushButton::clicked, this, [onClick = std::move(onClick)] { onClick(); });
    return button;
}

QPoint BesidePlace(const QRect& owner, const QRect& available, const QSize& size) {
    // The far edges at which the window still ends on the area.
    const int lastLeft = available.right() + 1 - size.width();
    const int lastTop = available.bottom() + 1 - size.height();
    const int top = std::max(available.top(), std::min(owner.top(), lastTop));
    // QRect::right() is the last pixel inside, hence the + 1. On an area from 0 to 1919 with a
    // window 520 wide, lastLeft is 1400: an owner at 100, 1000 wide, gives right = 1100, which
    // fits; the same owner at 800 gives 1800, too far, so left = 280 is taken.
    const int right = owner.right() + 1, left = owner.left() - size.width();
    if (right >= available.left() && right <= lastLeft) return {right, top};
    if (left >= available.left() && left <= lastLeft) return {left, top};
    QRect over = owner.intersected(available);
    if (over.isEmpty()) over = available;
    // The max is applied last, so a window larger than the area keeps its top left corner on it.
    return {std::max(available.left(), std::min(over.left(), lastLeft)),
            std::max(available.top(), std::min(over.top(), lastTop))};
}

void TTextWindow::ShowBeside(QWidget* owner) { ShowWindowBeside(this, owner); }

void ShowWindowBeside(QWidget* window, QWidget* owner) {
    const QRect frame = owner->frameGeometry();
    const QScreen* screen = owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
    if (!screen) {
        window->move(frame.right() + 1, frame.top());
    } else {
        // Before its first showing the window has no frame yet: take the
        // owner's, drawn by the same window manager.
        const QSize framed = window->isVisible()
                                 ? window->frameGeometry().size()
                                 : window->size() + (frame.size() - owner->size());
        // move() places the corner of the frame, so the size used here has to count the frame too.
        window->move(BesidePlace(frame, screen->availableGeometry(), framed));
    }
    window->show();
    window->raise();
}
