/*
 * Turns a list of mathematical lines into one ready picture inside a scrolling window, and offers
 * the same lines to screen readers. A newly chosen kind or a refresh asks the holder's callback
 * for lines and passes them to the view, which lays them out, draws them into an image and fits
 * its own size; painting then copies that image. The accessibility objects keep a line number and
 * read the view's lines, layouts and origins when asked, so these lists must stay in step by
 * index. The view holds the ids of those objects and releases them when their lines go or it is
 * destroyed itself.
 */
#include "app/working/working_window.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QCoreApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <utility>

#include "app/toolkit/font.h"
#include "app/toolkit/textwindow.h"
#include "app/zoom/zoomed_layout.h"

namespace {

// The choice at the top in the face of the details window's button.
constexpr TFont kChoiceFont{"ＭＳ Ｐゴシック", 14, 0, clWindowText};

int Round(double v) { return static_cast<int>(std::lround(v)); }

// One line of the working as a screen reader finds it. It holds no line of
// its own but asks the view, so that it reads the line as it stands.
class LineAccessible final : public QAccessibleInterface {
public:
    LineAccessible(const WorkingLinesView* view, int index) : view_(view), index_(index) {}

    // A reader may keep this object after the view is gone (the guarded pointer is then null) or
    // after the list has become shorter than the index; both count as invalid.
    bool isValid() const override {
        return view_ && index_ < static_cast<int>(view_->Lines().size());
    }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return view_ ? view_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return view_ ? QAccessible::queryAccessibleInterface(const_cast<WorkingLinesView*>(view_.data()))
                     : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        if (!isValid()) return {};
        const math::Node& line = view_->Lines()[static_cast<std::size_t>(index_)];
        if (t == QAccessible::Name) return QString::fromStdString(math::PlainText(line));
        if (t == QAccessible::UserText) return QString::fromStdString(math::MathML(line));
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        // Where the line is drawn, on the screen: its box around its
        // baseline's start, the picture's pixels taken back to the view's.
        if (!isValid() || static_cast<std::size_t>(index_) >= view_->Layouts().size()) return {};
        const math::Box& e = view_->Layouts()[static_cast<std::size_t>(index_)].Extent;
        const TPoint o = view_->Origins()[static_cast<std::size_t>(index_)];
        // At ratio 2 a line with its origin at (26, 66) and an ascent of 40 has its top left at
        // (13, 13) in the view: 26 / 2 across, (66 - 40) / 2 down.
        const qreal ratio = view_->Picture().devicePixelRatio();
        const QRectF box(o.X / ratio, (o.Y - e.Ascent) / ratio, e.Width / ratio,
                         (e.Ascent + e.Descent) / ratio);
        return QRect(view_->mapToGlobal(box.topLeft().toPoint()), box.size().toSize());
    }
    QAccessible::Role role() const override { return QAccessible::Equation; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.readOnly = true;
        s.invisible = !view_ || !view_->isVisible();
        return s;
    }

private:
    QPointer<const WorkingLinesView> view_;
    int index_;
};

// The view as a container of its lines.
class LinesViewAccessible final : public QAccessibleWidget {
public:
    explicit LinesViewAccessible(WorkingLinesView* view) : QAccessibleWidget(view, QAccessible::Client) {}

    int childCount() const override { return static_cast<int>(View()->Lines().size()); }
    QAccessibleInterface* child(int index) const override { return View()->LineAccessible(index); }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return View()->LineOfAccessible(child);
    }

private:
    const WorkingLinesView* View() const { return static_cast<const WorkingLinesView*>(widget()); }
};

// Qt offers class names to the installed factories; null for a name not handled here leaves the
// object to the others.
QAccessibleInterface* LinesViewFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("WorkingLinesView"))
        if (auto* view = qobject_cast<WorkingLinesView*>(object)) return new LinesViewAccessible(view);
    return nullptr;
}

}  // namespace

QString WorkingKindName(WorkingKind kind) {
    switch (kind) {
        case WorkingKind::PointImage:
            return QCoreApplication::translate("Working", "点の像");
        case WorkingKind::MatrixProduct:
            return QCoreApplication::translate("Working", "行列の積");
        case WorkingKind::DeterminantInverse:
            return QCoreApplication::translate("Working", "行列式と逆行列");
        case WorkingKind::CurveImage:
            return QCoreApplication::translate("Working", "曲線の像");
        case WorkingKind::Eigen:
            return QCoreApplication::translate("Working", "固有値と不変直線");
    }
    return {};
}

WorkingLinesView::WorkingLinesView(QWidget* parent) : QWidget(parent) {
    // The static makes the installation happen once, however many views are made; the comma gives
    // the void call a value to store.
    static const bool factory = (QAccessible::installFactory(LinesViewFactory), true);
    (void)factory;
    // The picture covers the whole view: Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    Render();
}

// The line objects report no QObject of their own, so Qt cannot drop them along with one; the ids
// have to be released here.
WorkingLinesView::~WorkingLinesView() {
    for (const unsigned id : lineIds_)
        if (id) QAccessible::deleteAccessibleInterface(id);
}

void WorkingLinesView::SetLines(std::vector<math::Node> lines) {
    // Equal lines still need drawing anew when the device pixel ratio has changed since the last
    // picture.
    if (lines == lines_ && ratio_ == devicePixelRatioF()) return;
    // Compared before the move below empties the argument. Readers are told after Render, so that
    // one asking for a rectangle in answer finds the new layouts, and a change of ratio alone is
    // not announced.
    const bool changed = lines != lines_;
    lines_ = std::move(lines);
    Render();
    if (changed) LinesChanged();
}

QAccessibleInterface* WorkingLinesView::LineAccessible(int index) const {
    if (index < 0 || index >= static_cast<int>(lines_.size())) return nullptr;
    // The ids grow on demand, also from this const method, with 0 marking a line not asked for
    // yet.
    if (lineIds_.size() < lines_.size()) lineIds_.resize(lines_.size(), 0);
    unsigned& id = lineIds_[static_cast<std::size_t>(index)];
    // The leading :: picks the class; the bare name here would mean this method.
    if (!id) id = QAccessible::registerAccessibleInterface(new ::LineAccessible(this, index));
    return QAccessible::accessibleInterface(id);
}

int WorkingLinesView::LineOfAccessible(const QAccessibleInterface* line) const {
    for (std::size_t i = 0; i < lineIds_.size() && i < lines_.size(); ++i)
        if (lineIds_[i] && QAccessible::accessibleInterface(lineIds_[i]) == line) return static_cast<int>(i);
    return -1;
}

void WorkingLinesView::LinesChanged() {
    // Objects belong to positions, not to contents: going from five lines to three deletes those
    // at 3 and 4, while the ones at 0 to 2 stay and read the new lines.
    while (lineIds_.size() > lines_.size()) {
        if (lineIds_.back()) QAccessible::deleteAccessibleInterface(lineIds_.back());
        lineIds_.pop_back();
    }
    // The lines are new objects to a screen reader: their names and number
    // changed.
    QAccessibleEvent event(this, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&event);
    for (std::size_t i = 0; i < lineIds_.size(); ++i) {
        if (!lineIds_[i]) continue;
        QAccessibleEvent named(QAccessible::accessibleInterface(lineIds_[i]), QAccessible::NameChanged);
        QAccessible::updateAccessibility(&named);
    }
}

void WorkingLinesView::SetZoom(double zoom) {
    // Written as a negation so that NaN is refused along with zero and negative values.
    if (!(zoom > 0) || zoom == zoom_) return;
    zoom_ = zoom;
    fitAnew_ = true;
    Render();
}

int WorkingLinesView::LineSize() const {
    // At the screen's own pixels, as the views are drawn: a line set at the
    // device size stays sharp on a screen of ratio 2.
    return std::max(1, Round(kLineSize * zoom_ * devicePixelRatioF()));
}

// Walks down the lines with y, from a line's top to its baseline and on past its descent and the
// gap. At size 22 margin and gap are 13: two lines of ascent 20 and descent 6 get baselines at 33
// and 72, and the picture is 91 high.
void WorkingLinesView::Render() {
    ratio_ = devicePixelRatioF();
    const int size = LineSize();
    const int margin = Round(size * 0.6), gap = Round(size * 0.6);
    layouts_.clear();
    origins_.clear();
    layouts_.reserve(lines_.size());
    int width = 0, y = margin;
    for (const math::Node& line : lines_) {
        math::Layout l = math::LayOut(line, measure_, size, clBlack);
        y += l.Extent.Ascent;
        origins_.push_back({double(margin), double(y)});
        y += l.Extent.Descent + gap;
        width = std::max(width, l.Extent.Width);
        layouts_.push_back(std::move(l));
    }
    // The loop leaves a gap after the last line, which is taken off again; with no lines none was
    // added.
    const int height = (lines_.empty() ? y : y - gap) + margin;
    picture_ = QImage(width + 2 * margin, height, QImage::Format_RGB32);
    picture_.fill(Qt::white);
    {
        // The layout's pens are the picture's pixels: a canvas at pen scale 1.
        TCanvas canvas(picture_, {});
        for (std::size_t i = 0; i < layouts_.size(); ++i) layouts_[i].Draw(canvas, origins_[i]);
    }
    // Set after the drawing, since a painter on an image with a ratio would scale the origins,
    // which already count device pixels.
    picture_.setDevicePixelRatio(ratio_);
    // Rounded up so that no part pixel is cut off: 301 pixels at ratio 2 need 151.
    QSize fits(static_cast<int>(std::ceil(picture_.width() / ratio_)),
               static_cast<int>(std::ceil(picture_.height() / ratio_)));
    // Width and height grow separately: a view of 300 by 200 given lines of 280 by 240 becomes 300
    // by 240.
    if (!fitAnew_) fits = fits.expandedTo(QWidget::size());
    fitAnew_ = false;
    setFixedSize(fits);
    // A size that stays the same causes no repaint, so the new picture has to ask for one.
    update();
}

void WorkingLinesView::paintEvent(QPaintEvent* event) {
    // Moved to a screen of another ratio: drawn anew at its pixels (the
    // update this asks for comes after this paint).
    if (ratio_ != devicePixelRatioF()) Render();
    QPainter p(this);
    // The view can be larger than its picture after shorter lines, and Qt clears nothing beneath
    // it, so the rest is made white here.
    p.fillRect(event->rect(), Qt::white);
    p.drawImage(QPointF(0, 0), picture_);
}

// Renames the items in place by index, which keeps the current choice; the constructor must
// therefore have added them, in the order of kWorkingKinds, before calling this.
void WorkingWindow::SetTitles() {
    setWindowTitle(QCoreApplication::translate("Working", "途中式"));
    choice_->setAccessibleName(QCoreApplication::translate("Working", "途中式"));
    for (std::size_t i = 0; i < kWorkingKinds.size(); ++i)
        choice_->setItemText(static_cast<int>(i), WorkingKindName(kWorkingKinds[i]));
}

void WorkingWindow::ApplyCaptions() {
    SetTitles();
    // A hidden window gets its titles alone; its lines wait for the next refresh.
    if (isVisible()) Refresh();
}

WorkingWindow::WorkingWindow(QWidget* owner, LinesOf lines)
    : QWidget(owner, Qt::Window),
      linesOf_(std::move(lines)),
      choice_(new QComboBox(this)),
      scroller_(new QScrollArea(this)),
      view_(new WorkingLinesView(scroller_)) {
    setWindowModality(Qt::NonModal);
    // Closing just hides the window, so its holder's pointer, the chosen kind and the view's lines
    // remain for the next opening.
    setAttribute(Qt::WA_DeleteOnClose, false);
    for (WorkingKind kind : kWorkingKinds) choice_->addItem(WorkingKindName(kind));
    SetTitles();
    ApplyFont(choice_, kChoiceFont);
    scroller_->setWidget(view_);
    // The view sets its own fixed size, and the scroll bars cover what does not fit.
    scroller_->setWidgetResizable(false);
    scroller_->setBackgroundRole(QPalette::Base);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(choice_, 0, Qt::AlignLeft);
    layout->addWidget(scroller_, 1);
    resize(560, 420);
    // Connected after the items are added, because adding the first one selects it and would
    // signal a change. Index 0 matches the initial kind_, and the first lines come from the
    // Refresh at the end.
    connect(choice_, &QComboBox::currentIndexChanged, this, [this](int index) {
        // A combo box reports -1 when nothing is selected.
        if (index < 0 || index >= static_cast<int>(kWorkingKinds.size())) return;
        kind_ = kWorkingKinds[static_cast<std::size_t>(index)];
        // Must precede Refresh: the drawing that follows uses up the request, and the old kind's
        // size would otherwise be kept as a minimum.
        view_->FitNextLines();
        Refresh();
    });
    Refresh();
}

void WorkingWindow::SetKind(WorkingKind kind) {
    const auto at = std::find(kWorkingKinds.begin(), kWorkingKinds.end(), kind);
    const int index = static_cast<int>(at - kWorkingKinds.begin());
    // Setting the index a combo box already has emits no signal, so the lines are asked for
    // directly.
    if (index == choice_->currentIndex())
        Refresh();
    else
        choice_->setCurrentIndex(index);  // refreshes through the choice's signal
}

// Calling an empty std::function would throw; without a callback the view gets an empty list.
void WorkingWindow::Refresh() { view_->SetLines(linesOf_ ? linesOf_(kind_) : std::vector<math::Node>{}); }

void WorkingWindow::SetZoom(double zoom) {
    if (!(zoom > 0)) return;
    zoom_ = zoom;
    // Scaled from the font at 100 % each time, so that successive zooms do not multiply. The lines
    // are not asked for again: the view lays out the ones it has.
    ApplyFont(choice_, ZoomedFont(kChoiceFont, zoom));
    view_->SetZoom(zoom);
}

void WorkingWindow::ShowBeside(QWidget* owner) { ShowWindowBeside(this, owner); }
