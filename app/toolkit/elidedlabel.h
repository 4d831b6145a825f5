#pragma once
#include <QLabel>
#include <string>

#include "app/toolkit/font.h"

// A one-line text in a place of fixed size. A text too long for the place is
// cut at the right with "…" and then shown whole in the tooltip; assistive
// technology always reads the whole text as the label's name.
class TElidedLabel final : public QLabel {
    Q_OBJECT
public:
    explicit TElidedLabel(QWidget* parent);

    // The whole text, UTF-8.
    std::string Text() const { return text().toStdString(); }
    void SetText(const std::string& text);
    QString Caption() const { return text(); }
    // What is drawn: the whole text, or its cut form when it does not fit.
    QString Shown() const {
        EndHold();
        return shown_;
    }
    bool Cut() const {
        EndHold();
        return cut_;
    }

    void SetFont(const TFont& font) { ApplyFont(this, font); }
    void SetColor(TColor color) { SetBackgroundColor(this, color); }

    // The first text is held, not measured nor drawn, until `first` has been
    // painted once: loading its glyphs would otherwise delay the window's
    // first frame (about 2 ms for a line of kanji). The text, the name for
    // assistive technology and every query are right at once; a later text,
    // or asking what is shown, ends the hold.
    void HoldFirstTextUntilPainted(QWidget* first);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Fit();
    void EndHold() const;

    QWidget* holdUntil_ = nullptr;
    bool held_ = false;

    QString shown_;
    bool cut_ = false;
};
