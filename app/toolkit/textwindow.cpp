/*
 * Shows read-only text in a top-level window that is still a child of its owner; closing it only
 * hides it, so ShowBeside can bring the same window back with its text.
 */
#include "app/toolkit/textwindow.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

TTextWindow::TTextWindow(QWidget* owner, const QString& caption)
    : QWidget(owner, Qt::Window), view_(new QPlainTextEdit(this)) {
    setWindowTitle(caption);
    setWindowModality(Qt::NonModal);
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
    // Setting an equal text again would lose the reader's selection and scroll position.
    if (whole == view_->toPlainText()) return;
    view_->setPlainText(whole);
    // The whole text is also the view's name, so a screen reader that reads
    // only names reads the facts.
    view_->setAccessibleName(whole);
}

void TTextWindow::SetFont(const TFont& font) { ApplyFont(view_, font); }

void TTextWindow::ShowBeside(QWidget* owner) {
    const QRect frame = owner->frameGeometry();
    // QRect::right() is left + width - 1, so a frame at 100 that is 400 wide puts this window at
    // 500.
    move(frame.right() + 1, frame.top());
    show();
    raise();
}
