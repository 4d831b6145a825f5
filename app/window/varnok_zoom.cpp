// The zoom of the whole window: the layout table at the zoom, the views drawn
// at device pixels of the zoomed size, the window grown to match.
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include "app/zoom/fit_zoom.h"
#include "app/window/varnok_form.h"
#include "app/zoom/zoom.h"

namespace {

// The window's size at 100 %.
constexpr int kBaseWidth = 1024;
constexpr int kBaseHeight = 768;

}  // namespace

bool TVarnok_Form::SetZoom(int percent) {
    if (!IsZoomStep(percent)) return false;
    if (percent == zoom_) return true;
    zoom_ = percent;
    ShowAtZoom(ShownZoom());
    return true;
}

// The fit stands in for 100 %: the steps above it are for a projector, and
// show the rest of the window through scroll bars as on a small screen.
int TVarnok_Form::ShownZoom() const { return zoom_ == 100 ? fit_ : zoom_; }

bool TVarnok_Form::SetFitZoom(int percent) {
    if (percent < kSmallestFitZoom || percent > 100) return false;
    if (percent == fit_) return true;
    const int before = ShownZoom();
    fit_ = percent;
    if (ShownZoom() != before) ShowAtZoom(ShownZoom());
    return true;
}

void TVarnok_Form::ShowAtZoom(int percent) {
    const double zoom = percent / 100.0;
    PlaceControls(zoom);
    UpdateExtent();
    // The window grows with its controls, but never past the screen's free
    // area (scroll bars show the rest) and never below its size at 100 %.
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect avail = s ? s->availableGeometry() : QRect(0, 0, kBaseWidth, kBaseHeight);
    const int w = static_cast<int>(std::lround(kBaseWidth * zoom));
    const int h = static_cast<int>(std::lround(kBaseHeight * zoom));
    SetWidth(std::max(kBaseWidth, std::min(w, avail.width())));
    SetHeight(std::max(kBaseHeight, std::min(h, avail.height())));
}

void TVarnok_Form::ZoomStep(int percent) {
    if (percent == zoom_) return;
    SetZoom(percent);
    SaveZoom(zoom_);
}

void TVarnok_Form::ZoomIn() { ZoomStep(ZoomStepFrom(zoom_, 1)); }
void TVarnok_Form::ZoomOut() { ZoomStep(ZoomStepFrom(zoom_, -1)); }
void TVarnok_Form::ZoomReset() { ZoomStep(100); }
