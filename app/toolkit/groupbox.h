#pragma once
#include <QGroupBox>

#include "app/toolkit/font.h"

// A framed panel with its caption in the frame's top edge, in the panel's
// font and font colour. Its children stand relative to its top left corner.
// Derived from QGroupBox so that accessibility reads the caption; the drawing
// is the etched frame of the desktop's group boxes.
class TGroupBox final : public QGroupBox {
    Q_OBJECT
public:
    explicit TGroupBox(QWidget* parent, const QString& caption = {});

    QString Caption() const { return title(); }
    void SetCaption(const QString& caption) { setTitle(caption); }

    TColor Color() const { return BackgroundColor(this); }
    void SetColor(TColor color) { SetBackgroundColor(this, color); }

    void SetFont(const TFont& font) { ApplyFont(this, font); }
    TColor FontColor() const { return ::FontColor(this); }
    void SetFontColor(TColor color) { ::SetFontColor(this, color); }

protected:
    void paintEvent(QPaintEvent* event) override;
};
