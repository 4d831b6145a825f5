#include "app/working/working_window.h"

#include <QComboBox>
#include <QPaintEvent>
#include <QPainter>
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

}  // namespace

QString WorkingKindName(WorkingKind kind) {
    switch (kind) {
        case WorkingKind::PointImage: return QStringLiteral("点の像");
        case WorkingKind::MatrixProduct: return QStringLiteral("行列の積");
        case WorkingKind::DeterminantInverse: return QStringLiteral("行列式と逆行列");
        case WorkingKind::CurveImage: return QStringLiteral("曲線の像");
        case WorkingKind::Eigen: return QStringLiteral("固有値と不変直線");
    }
    return {};
}

WorkingLinesView::WorkingLinesView(QWidget* parent) : QWidget(parent) {
    // The picture covers the whole view: Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    Render();
}

void WorkingLinesView::SetLines(std::vector<math::Node> lines) {
    if (lines == lines_ && ratio_ == devicePixelRatioF()) return;
    lines_ = std::move(lines);
    Render();
}

void WorkingLinesView::SetZoom(double zoom) {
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
    const int height = (lines_.empty() ? y : y - gap) + margin;
    picture_ = QImage(width + 2 * margin, height, QImage::Format_RGB32);
    picture_.fill(Qt::white);
    {
        // The layout's pens are the picture's pixels: a canvas at pen scale 1.
        TCanvas canvas(picture_, {});
        for (std::size_t i = 0; i < layouts_.size(); ++i) layouts_[i].Draw(canvas, origins_[i]);
    }
    picture_.setDevicePixelRatio(ratio_);
    QSize fits(static_cast<int>(std::ceil(picture_.width() / ratio_)),
               static_cast<int>(std::ceil(picture_.height() / ratio_)));
    if (!fitAnew_) fits = fits.expandedTo(QWidget::size());
    fitAnew_ = false;
    setFixedSize(fits);
    update();
}

void WorkingLinesView::paintEvent(QPaintEvent* event) {
    // Moved to a screen of another ratio: drawn anew at its pixels (the
    // update this asks for comes after this paint).
    if (ratio_ != devicePixelRatioF()) Render();
    QPainter p(this);
    p.fillRect(event->rect(), Qt::white);
    p.drawImage(QPointF(0, 0), picture_);
}

WorkingWindow::WorkingWindow(QWidget* owner, LinesOf lines)
    : QWidget(owner, Qt::Window),
      linesOf_(std::move(lines)),
      choice_(new QComboBox(this)),
      scroller_(new QScrollArea(this)),
      view_(new WorkingLinesView(scroller_)) {
    setWindowTitle(QStringLiteral("途中式"));
    setWindowModality(Qt::NonModal);
    setAttribute(Qt::WA_DeleteOnClose, false);
    for (WorkingKind kind : kWorkingKinds) choice_->addItem(WorkingKindName(kind));
    choice_->setAccessibleName(QStringLiteral("途中式"));
    ApplyFont(choice_, kChoiceFont);
    scroller_->setWidget(view_);
    scroller_->setWidgetResizable(false);
    scroller_->setBackgroundRole(QPalette::Base);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(choice_, 0, Qt::AlignLeft);
    layout->addWidget(scroller_, 1);
    resize(560, 420);
    connect(choice_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index < 0 || index >= static_cast<int>(kWorkingKinds.size())) return;
        kind_ = kWorkingKinds[static_cast<std::size_t>(index)];
        view_->FitNextLines();
        Refresh();
    });
    Refresh();
}

void WorkingWindow::SetKind(WorkingKind kind) {
    const auto at = std::find(kWorkingKinds.begin(), kWorkingKinds.end(), kind);
    const int index = static_cast<int>(at - kWorkingKinds.begin());
    if (index == choice_->currentIndex())
        Refresh();
    else
        choice_->setCurrentIndex(index);  // refreshes through the choice's signal
}

void WorkingWindow::Refresh() { view_->SetLines(linesOf_ ? linesOf_(kind_) : std::vector<math::Node>{}); }

void WorkingWindow::SetZoom(double zoom) {
    if (!(zoom > 0)) return;
    zoom_ = zoom;
    ApplyFont(choice_, ZoomedFont(kChoiceFont, zoom));
    view_->SetZoom(zoom);
}

void WorkingWindow::ShowBeside(QWidget* owner) { ShowWindowBeside(this, owner); }
