#include "app/toolkit/label.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QTextBoundaryFinder>

namespace {

// What assistive technology reads of a label: its caption, always. Qt's own
// interface for labels falls back to the title of the group box around an
// empty label, so a screen reader would read "曲線の条件" for an empty value.
class LabelAccessible final : public QAccessibleWidget {
public:
    explicit LabelAccessible(TLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name) return QAccessibleWidget::text(t);
        const QString own = widget()->accessibleName();
        return own.isEmpty() ? static_cast<const TLabel*>(widget())->Caption() : own;
    }
};

QAccessibleInterface* LabelAccessibleFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("TLabel") && object && object->isWidgetType())
        return new LabelAccessible(static_cast<TLabel*>(object));
    return nullptr;
}

}  // namespace

TLabel::TLabel(QWidget* parent) : QLabel(parent) {
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(LabelAccessibleFactory);
        return true;
    }();
    (void)factoryInstalled;
    // Captions are shown as they are: no markup, no mnemonics.
    setTextFormat(Qt::PlainText);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TLabel::SetCaption(const QString& caption) {
    setText(caption);
    AdjustSize();
    update();
}

std::string TLabel::Text() const { return text().toStdString(); }

void TLabel::SetText(const std::string& text) { SetCaption(QString::fromStdString(text)); }

void TLabel::SetBounds(int left, int top, int width, int height) {
    setGeometry(left, top, width, height);
    AdjustSize();
}

void TLabel::SetAlignment(TAlignment alignment) {
    alignment_ = alignment;
    update();
}

void TLabel::SetLayout(TTextLayout layout) {
    layout_ = layout;
    update();
}

void TLabel::SetWordWrap(bool wrap) {
    wordWrap_ = wrap;
    AdjustSize();
    update();
}

void TLabel::SetAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    AdjustSize();
}

void TLabel::AdjustSize() {
    // The place stays; only the size follows the text.
    if (!autoSize_ || wordWrap_) return;
    const QFontMetrics fm(font());
    resize(fm.horizontalAdvance(text()), fm.height());
}

QStringList TLabel::Lines() const {
    if (!wordWrap_) return {text()};
    // Break between characters (grapheme clusters) wherever the next one
    // would cross the right edge, as Japanese text is broken; every line
    // holds at least one character, however narrow the label.
    const QFontMetrics fm(font());
    const QString caption = text();
    QStringList lines;
    QString line;
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, caption);
    qsizetype start = 0;
    for (qsizetype end = clusters.toNextBoundary(); end != -1; end = clusters.toNextBoundary()) {
        const QString cluster = caption.mid(start, end - start);
        start = end;
        if (cluster == QLatin1String("\n")) {
            lines << line;
            line.clear();
            continue;
        }
        if (!line.isEmpty() && fm.horizontalAdvance(line + cluster) > width()) {
            lines << line;
            line.clear();
        }
        line += cluster;
    }
    lines << line;
    return lines;
}

void TLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
    const QFontMetrics fm(font());
    const QStringList lines = Lines();
    const int lineHeight = fm.height();
    int y = 0;
    if (layout_ == TTextLayout::tlCenter)
        y = (height() - lineHeight * static_cast<int>(lines.size())) / 2;
    p.setFont(font());
    p.setPen(palette().color(QPalette::WindowText));
    // Drawn unclipped by us: the widget's own edges cut whatever is too wide,
    // so a left-aligned text shows its left part and a centred one its middle.
    for (const QString& line : lines) {
        int x = 0;
        if (alignment_ == TAlignment::taCenter) x = (width() - fm.horizontalAdvance(line)) / 2;
        p.drawText(x, y + fm.ascent(), line);
        y += lineHeight;
    }
}

void TLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) AdjustSize();
}
