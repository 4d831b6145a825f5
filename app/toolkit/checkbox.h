#pragma once
#include <QCheckBox>
#include <QPointer>

#include "app/toolkit/event.h"
#include "app/toolkit/font.h"

// A check box, box on the left and caption on the right, the caption in its
// font colour. OnClick runs once for every change of Checked: a click or the
// space key by the user, or the program setting a new state. Setting the
// state it already has runs nothing.
class TCheckBox final : public QCheckBox {
    Q_OBJECT
public:
    explicit TCheckBox(QWidget* parent, const QString& caption = {});

    TNotifyEvent OnClick;

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption) { setText(caption); }

    bool Checked() const { return isChecked(); }
    void SetChecked(bool checked) { setChecked(checked); }

    void SetFont(const TFont& font) { ApplyFont(this, font); }

    // The box drawn scale times its usual size, with the caption (the
    // window's zoom); at 1 the desktop style's own box.
    void SetIndicatorScale(double scale);
    TColor FontColor() const { return ::FontColor(this); }
    void SetFontColor(TColor color) { ::SetFontColor(this, color); }

private:
    QPointer<QStyle> scaledStyle_;
};
