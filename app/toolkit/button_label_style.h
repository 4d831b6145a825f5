#pragma once
#include <QProxyStyle>

// The desktop style of a Windows PC, with one change for push buttons at a
// display scaling other than 100 %: the label is drawn in the whole area
// inside the button's frame, as the Linux style draws it. The Windows style
// keeps a margin of 4 pixels inside every push button and clips the label to
// what is left, which cut «Cos» and «CLR» on the keypad's 48-pixel keys at
// both sides. At 100 % the buttons stay exactly as they have always been
// drawn. Only the Windows program installs it (TApplication::Initialize).
class ButtonLabelStyle final : public QProxyStyle {
public:
    ButtonLabelStyle() = default;

    QRect subElementRect(SubElement element, const QStyleOption* option,
                         const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
};
