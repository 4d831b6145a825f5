#pragma once
// 「途中式」: the steps of a working, line under line, set as a teacher
// writes them (plane/math_layout.h), in a window of its own beside the main
// window, with the kind of working chosen at its top. The window is given
// only a way to ask for the lines of a kind; whoever holds it asks it to
// refresh when what the lines are worked from has changed, and gives it the
// main window's zoom.
#include <QImage>
#include <QWidget>
#include <array>
#include <functional>
#include <vector>

#include "algebra/math_text.h"
#include "app/toolkit/canvas.h"
#include "plane/math_layout.h"

class QAccessibleInterface;
class QComboBox;
class QScrollArea;

enum class WorkingKind { PointImage, MatrixProduct, DeterminantInverse, CurveImage, Eigen };

// In the order the choice lists them.
inline constexpr std::array<WorkingKind, 5> kWorkingKinds = {
    WorkingKind::PointImage, WorkingKind::MatrixProduct, WorkingKind::DeterminantInverse,
    WorkingKind::CurveImage, WorkingKind::Eigen};

// 点の像, 行列の積, 行列式と逆行列, 曲線の像, 固有値と不変直線.
QString WorkingKindName(WorkingKind kind);

// The lines drawn one under another, each laid out at the window's size.
// A screen reader finds each line as an object of its own (role Equation):
// named by its plain text (math::PlainText), and with its presentation
// MathML (math::MathML) as the text QAccessible::UserText, for those that
// can show mathematics (the page's copy, app/web/page_mirror.h).
class WorkingLinesView final : public QWidget {
    Q_OBJECT
public:
    // The face's pixel height at 100 % (the room between and around lines
    // is a share of it).
    static constexpr int kLineSize = 22;

    explicit WorkingLinesView(QWidget* parent);
    ~WorkingLinesView() override;

    void SetLines(std::vector<math::Node> lines);
    const std::vector<math::Node>& Lines() const { return lines_; }
    // The view keeps the largest size its lines have had (a drag changes
    // the numbers on every move, and a size that changes with them gives
    // the scroll bars new ranges, whose repaint costs more than the lines'
    // own: bench/working-refresh); the next lines are fitted anew, as for
    // another kind of working or a window opened again. A new zoom fits
    // anew by itself.
    void FitNextLines() { fitAnew_ = true; }
    void SetZoom(double zoom);
    double Zoom() const { return zoom_; }

    // The lines' layouts and where each one's baseline starts, in the
    // picture's pixels (device pixels of the view), as last drawn.
    const std::vector<math::Layout>& Layouts() const { return layouts_; }
    const std::vector<TPoint>& Origins() const { return origins_; }
    // The lines as drawn, device pixels (for tests and pictures).
    const QImage& Picture() const { return picture_; }
    // The face's size the lines are set at, in the picture's pixels.
    int LineSize() const;

    // The accessibility object of line `index` (made on first asking, kept
    // while there is such a line), or null past the last line.
    QAccessibleInterface* LineAccessible(int index) const;
    // The line an accessibility object of LineAccessible stands for, or -1.
    int LineOfAccessible(const QAccessibleInterface* line) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Render();
    // Tells assistive technology that the lines changed; the objects of
    // lines no longer there are given up.
    void LinesChanged();

    std::vector<math::Node> lines_;
    // The lines' accessibility objects by line, 0 where none was asked for.
    mutable std::vector<unsigned> lineIds_;
    std::vector<math::Layout> layouts_;
    std::vector<TPoint> origins_;
    QImage picture_;
    TTextMeasure measure_;
    double zoom_ = 1;
    qreal ratio_ = 0;  // the device pixel ratio the picture was drawn at
    bool fitAnew_ = true;
};

class WorkingWindow final : public QWidget {
    Q_OBJECT
public:
    // The lines of a working of a kind, as they stand now.
    using LinesOf = std::function<std::vector<math::Node>(WorkingKind)>;

    WorkingWindow(QWidget* owner, LinesOf lines);

    WorkingKind Kind() const { return kind_; }
    // Chooses the kind and shows its lines (as choosing it at the top does).
    void SetKind(WorkingKind kind);
    // Asks for the lines of the chosen kind again.
    void Refresh();
    // The main window's zoom (1 = 100 %): the lines and the choice follow it.
    void SetZoom(double zoom);
    double Zoom() const { return zoom_; }

    // Beside the owner on the owner's screen, over it where it does not fit
    // beside it, as the details window; the owner keeps working.
    void ShowBeside(QWidget* owner);

    // The title and the kinds' names in the language spoken now, the lines
    // asked for again.
    void ApplyCaptions();

    // For tests and assistive technology.
    QComboBox* KindChoice() const { return choice_; }
    QScrollArea* Scroller() const { return scroller_; }
    WorkingLinesView* Lines() const { return view_; }

private:
    void SetTitles();

    LinesOf linesOf_;
    WorkingKind kind_ = WorkingKind::PointImage;
    double zoom_ = 1;
    QComboBox* choice_;
    QScrollArea* scroller_;
    WorkingLinesView* view_;
};
