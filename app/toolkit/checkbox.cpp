#include "app/toolkit/checkbox.h"

#include <QProxyStyle>
#include <cmath>

namespace {

// The desktop style with a larger check box.
class ScaledIndicatorStyle final : public QProxyStyle {
public:
    explicit ScaledIndicatorStyle(double scale) : scale_(scale) {}
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        const int v = QProxyStyle::pixelMetric(metric, option, widget);
        if (metric == PM_IndicatorWidth || metric == PM_IndicatorHeight ||
            metric == PM_CheckBoxLabelSpacing)
            return static_cast<int>(std::floor(v * scale_ + 0.5));
        return v;
    }

private:
    double scale_;
};

}  // namespace

TCheckBox::TCheckBox(QWidget* parent, const QString& caption) : QCheckBox(caption, parent) {
    // toggled comes once per change, from a click as from setChecked, and not
    // at all when the state stays; clicked would make a click count twice.
    connect(this, &QCheckBox::toggled, this, [this] { RunGuarded(OnClick, this); });
}

void TCheckBox::SetIndicatorScale(double scale) {
    if (scaledStyle_) {
        setStyle(nullptr);
        delete scaledStyle_;
    }
    if (scale == 1) return;  // the style as it always was
    scaledStyle_ = new ScaledIndicatorStyle(scale);
    scaledStyle_->setParent(this);
    setStyle(scaledStyle_);
}
