#include "app/toolkit/button_label_style.h"

#include <QGuiApplication>
#include <QStyleOptionButton>
#include <QWidget>

namespace {

// The label's area of a push button whose whole rectangle is `button`: inside
// its one-pixel frame line, where the display is scaled; none (empty) at 100 %,
// where the style's own area stays.
QRect ScaledLabelArea(const QRect& button, const QWidget* widget) {
    const qreal ratio = widget ? widget->devicePixelRatioF() : qGuiApp->devicePixelRatio();
    if (ratio == 1) return {};
    return button.adjusted(1, 1, -1, -1);
}

}  // namespace

QRect ButtonLabelStyle::subElementRect(SubElement element, const QStyleOption* option,
                                       const QWidget* widget) const {
    if (element == SE_PushButtonContents && option) {
        const QRect area = ScaledLabelArea(option->rect, widget);
        if (!area.isEmpty()) return area;
    }
    return QProxyStyle::subElementRect(element, option, widget);
}

void ButtonLabelStyle::drawControl(ControlElement element, const QStyleOption* option,
                                   QPainter* painter, const QWidget* widget) const {
    // The base style hands the label its own contents rectangle, not one
    // asked of this style: give it the wider one here.
    if (element == CE_PushButtonLabel && widget) {
        if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) {
            const QRect area = ScaledLabelArea(widget->rect(), widget);
            if (!area.isEmpty()) {
                QStyleOptionButton wider = *button;
                wider.rect = area;
                QProxyStyle::drawControl(element, &wider, painter, widget);
                return;
            }
        }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}
