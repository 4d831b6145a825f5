#pragma once
// The 「途中式」 window's part of the main window: it works the steps of the
// chosen kind from the board (algebra/working.h), the committed texts as the
// facts read them, and hands them to the window as lines. Made with the
// window but the 途中式 window itself only on first use; while it is open it
// follows every commit, drag and scene, as the facts line does.
#include <QObject>
#include <vector>

#include "algebra/math_text.h"
#include "algebra/working.h"
#include "app/working/working_window.h"

class BoardHost;
class QWidget;

// The lines the window shows for a working: its title, then each step's
// words on a line and its «before = after» indented under them, a smaller
// step further in.
std::vector<math::Node> WorkingLines(const Working& working);

class WorkingPart final : public QObject {
    Q_OBJECT
public:
    WorkingPart(const BoardHost& host, QWidget& owner);

    // Opens the window beside the owner at the owner's zoom (1 = 100 %),
    // or brings it to the front with its lines worked anew.
    void Show(double zoom);
    // The board changed what the working is worked from.
    void BoardChanged();
    // The owner's zoom changed.
    void SetZoom(double zoom);
    // The language changed: an open window is written again.
    void ApplyCaptions();

    // None until first shown.
    WorkingWindow* Window() const { return window_; }
    // The kind chosen in the window; before it is first shown, the first
    // kind it offers.
    WorkingKind ChosenKind() const { return window_ ? window_->Kind() : kWorkingKinds.front(); }
    // The lines of a kind for the board as it stands.
    std::vector<math::Node> LinesOf(WorkingKind kind) const;

private:
    const BoardHost& host_;
    QWidget& owner_;
    WorkingWindow* window_ = nullptr;
};
