#pragma once
#include <QLabel>
#include <QStringList>
#include <string>

#include "app/toolkit/font.h"

enum class TAlignment { taLeftJustify, taCenter };
enum class TTextLayout { tlTop, tlCenter };

// A static text, opaque in its colour. It derives from QLabel only so that
// Qt's accessibility reads its caption (and hears of every change); the
// drawing is its own: a fixed-size label never grows or wraps and cuts a text
// that does not fit at its edges, an AutoSize label takes the size of its
// text, and a WordWrap label breaks its text into lines that fit its width.
class TLabel final : public QLabel {
    Q_OBJECT
public:
    explicit TLabel(QWidget* parent);

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption);
    // The caption as UTF-8, the form the entry logic works in.
    std::string Text() const;
    void SetText(const std::string& text);

    void SetBounds(int left, int top, int width, int height);

    // Background colour; a label that is given none shows its parent's.
    TColor Color() const { return BackgroundColor(this); }
    void SetColor(TColor color) { SetBackgroundColor(this, color); }

    void SetFont(const TFont& font) { ApplyFont(this, font); }
    TColor FontColor() const { return ::FontColor(this); }
    void SetFontColor(TColor color) { ::SetFontColor(this, color); }

    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);
    TTextLayout Layout() const { return layout_; }
    void SetLayout(TTextLayout layout);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool wrap);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);

    // The lines the caption is drawn in: one unless WordWrap is set.
    QStringList Lines() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void AdjustSize();

    TAlignment alignment_ = TAlignment::taLeftJustify;
    TTextLayout layout_ = TTextLayout::tlTop;
    bool wordWrap_ = false;
    bool autoSize_ = false;
};
