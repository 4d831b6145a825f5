#include "app/toolkit/caption_extent.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QtMath>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>

#include "app/toolkit/button.h"
#include "app/toolkit/checkbox.h"
#include "app/toolkit/elidedlabel.h"
#include "app/toolkit/groupbox.h"
#include "app/toolkit/label.h"
#include "app/toolkit/speedbutton.h"

namespace {

// What drawing one caption left on the screen's pixels, found by drawing it
// again, unclipped, as its control draws it (`draw`, in the control's
// coordinates, with the control's font and the screen's device pixel ratio):
// the box of its inked pixels, and how many of them lie outside `area`.
struct Ink {
    QRectF box;
    int outside = 0;
};

Ink InkOf(const QWidget& control, const QRect& area, const QRect& layout,
          const std::function<void(QPainter&)>& draw) {
    const qreal ratio = control.devicePixelRatioF();
    const int margin = control.font().pixelSize() * 2 + 8;
    const QRect region = area.united(layout).adjusted(-margin, -margin, margin, margin);
    QImage image(QSize(qCeil(region.width() * ratio), qCeil(region.height() * ratio)),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.translate(-region.topLeft());
        p.setFont(control.font());
        p.setPen(Qt::black);
        draw(p);
    }
    // The area in the image's pixels: a pixel is inside when its centre is.
    const qreal left = (area.left() - region.left()) * ratio;
    const qreal top = (area.top() - region.top()) * ratio;
    const qreal right = left + area.width() * ratio;
    const qreal bottom = top + area.height() * ratio;
    Ink ink;
    int x0 = image.width(), y0 = image.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(row[x]) == 0) continue;
            x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
            const qreal cx = x + 0.5, cy = y + 0.5;
            if (cx < left || cx > right || cy < top || cy > bottom) ++ink.outside;
        }
    }
    if (x1 >= 0)
        ink.box = QRectF(x0 / ratio + region.left(), y0 / ratio + region.top(),
                         (x1 - x0 + 1) / ratio, (y1 - y0 + 1) / ratio);
    return ink;
}

// A caption drawn as QPainter::drawText(rect, flags, text) draws it, which
// the style and TSpeedButton use: clipped to `clip`.
Ink InkInRect(const QWidget& control, const QRect& clip, const QRect& rect, int flags,
              const QString& text) {
    const QRect layout = QFontMetrics(control.font(), &control).boundingRect(rect, flags, text);
    return InkOf(control, clip, layout, [&](QPainter& p) {
        p.drawText(rect, flags | Qt::TextDontClip, text);
    });
}

QStyleOptionButton ButtonOption(const QAbstractButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    if (button.isDown() || button.isChecked()) option.state |= QStyle::State_Sunken;
    return option;
}

}  // namespace

std::vector<CaptionExtent> CaptionExtents(const QWidget& window) {
    std::vector<CaptionExtent> out;
    const auto add = [&](const QWidget& control, const char* kind, const QString& text,
                         const QRect& area, const Ink& ink) {
        if (text.isEmpty()) return;
        const QPointF at = control.mapTo(&window, QPoint(0, 0));
        out.push_back({QString::fromLatin1(kind), text, QRectF(area).translated(at),
                       ink.box.translated(at), ink.outside});
    };
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&window)) continue;
        if (const auto* b = qobject_cast<const TButton*>(w)) {
            // The style draws the label centred in its contents rectangle and
            // clips it there.
            const QStyleOptionButton option = ButtonOption(*b);
            const QRect area = b->style()->subElementRect(QStyle::SE_PushButtonContents, &option, b);
            add(*b, "button", b->text(), area,
                InkInRect(*b, area, area, Qt::AlignCenter | Qt::TextShowMnemonic, b->text()));
        } else if (const auto* s = qobject_cast<const TSpeedButton*>(w)) {
            // TSpeedButton::paintEvent: centred in the whole button, one
            // pixel down and right while it is down; the button's edges clip.
            QRect place = s->rect();
            if (s->Down() || s->isDown()) place.translate(1, 1);
            add(*s, "speed-button", s->text(), s->rect(),
                InkInRect(*s, s->rect(), place, Qt::AlignCenter | Qt::TextSingleLine, s->text()));
        } else if (const auto* c = qobject_cast<const TCheckBox*>(w)) {
            // The style draws the label left-aligned in its contents
            // rectangle, centred from top to bottom, and clips it there.
            const QStyleOptionButton option = ButtonOption(*c);
            const QRect area = c->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, c);
            add(*c, "check-box", c->text(), area,
                InkInRect(*c, area, area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic,
                          c->text()));
        } else if (const auto* g = qobject_cast<const TGroupBox*>(w)) {
            // TGroupBox::paintEvent: at (8, ascent); the box's edges clip.
            const QFontMetrics fm(g->font());
            const QRect layout(8, 0, fm.horizontalAdvance(g->title()), fm.height());
            add(*g, "group-box", g->title(), g->rect(), InkOf(*g, g->rect(), layout, [&](QPainter& p) {
                p.drawText(8, fm.ascent(), g->title());
            }));
        } else if (const auto* l = qobject_cast<const TLabel*>(w)) {
            // TLabel::paintEvent: line under line, left or centred across,
            // from the top or centred from top to bottom; its edges clip.
            const QFontMetrics fm(l->font());
            const QStringList lines = l->Lines();
            int y = 0;
            if (l->Layout() == TTextLayout::tlCenter)
                y = (l->height() - fm.height() * static_cast<int>(lines.size())) / 2;
            for (const QString& line : lines) {
                int x = 0;
                if (l->Alignment() == TAlignment::taCenter)
                    x = (l->width() - fm.horizontalAdvance(line)) / 2;
                const QRect layout(x, y, fm.horizontalAdvance(line), fm.height());
                add(*l, "label", line, l->rect(), InkOf(*l, l->rect(), layout, [&](QPainter& p) {
                    p.drawText(x, y + fm.ascent(), line);
                }));
                y += fm.height();
            }
        }
        // TElidedLabel shortens its text to its width by design.
    }
    return out;
}

void PrintCaptionExtents(const QWidget& window) {
    const auto rect = [](const QRectF& r) {
        return QStringLiteral("%1 %2 %3 %4")
            .arg(r.x(), 0, 'f', 2)
            .arg(r.y(), 0, 'f', 2)
            .arg(r.width(), 0, 'f', 2)
            .arg(r.height(), 0, 'f', 2);
    };
    for (const CaptionExtent& c : CaptionExtents(window)) {
        const QString line = QStringLiteral("ichiji: caption\t%1\t%2\t%3\t%4\t%5\n")
                                 .arg(c.kind, c.text, rect(c.area), rect(c.ink),
                                      QString::number(c.outside));
        std::fputs(line.toUtf8().constData(), stdout);
    }
    // The window's outer size (with the frame the desktop gives it), in the
    // screen's pixels.
    const qreal ratio = window.devicePixelRatioF();
    const QRect frame = window.frameGeometry();
    std::printf("ichiji: captions-end %.3f frame %dx%d\n", ratio, qRound(frame.width() * ratio),
                qRound(frame.height() * ratio));
    std::fflush(stdout);
}

namespace {

// Sees every paint event of the application; once the window's controls
// have painted and none has for a while, prints their captions' extents.
class CaptionExtentPrinter final : public QObject {
public:
    explicit CaptionExtentPrinter(QWidget& window) : QObject(&window), window_(window) {
        quiet_.setSingleShot(true);
        quiet_.setInterval(250);
        connect(&quiet_, &QTimer::timeout, this, [this] { PrintCaptionExtents(window_); });
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~CaptionExtentPrinter() override {
        if (QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint && o->isWidgetType()) {
            const auto* w = static_cast<QWidget*>(o);
            if (w == &window_ || window_.isAncestorOf(w)) quiet_.start();
        }
        return false;
    }

private:
    QWidget& window_;
    QTimer quiet_;
};

}  // namespace

void PrintCaptionExtentsAfterPaints(QWidget& window) { new CaptionExtentPrinter(window); }
