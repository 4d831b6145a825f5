#pragma once
#include <QAbstractButton>

#include "app/toolkit/event.h"
#include "app/toolkit/font.h"

// A button that can stay down and never takes the keyboard focus. Buttons
// with the same non-zero GroupIndex under the same parent form a group in
// which at most one is down. A click toggles Down (a button of group 0 never
// stays down; a down button of a group without AllowAllUp stays down) and
// then runs OnClick. Down is exposed to accessibility as the checked state.
class TSpeedButton final : public QAbstractButton {
    Q_OBJECT
public:
    explicit TSpeedButton(QWidget* parent, const QString& caption = {});

    TNotifyEvent OnClick;

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption) { setText(caption); }

    bool Down() const { return isChecked(); }
    // Setting a button down raises the others of its group, and only those.
    void SetDown(bool down);

    int GroupIndex() const { return groupIndex_; }
    void SetGroupIndex(int index);
    bool AllowAllUp() const { return allowAllUp_; }
    void SetAllowAllUp(bool allow) { allowAllUp_ = allow; }

    void SetFont(const TFont& font) { ApplyFont(this, font); }
    TColor FontColor() const { return ::FontColor(this); }
    void SetFontColor(TColor color) { ::SetFontColor(this, color); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void nextCheckState() override;

private:
    void RaiseOthers();

    int groupIndex_ = 0;
    bool allowAllUp_ = false;
};
