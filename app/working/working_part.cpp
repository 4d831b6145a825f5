#include "app/working/working_part.h"

#include <QCoreApplication>

#include "app/language/window_language.h"
#include "app/window/board_host.h"
#include "plane/placed_points.h"

namespace {

// Each step's words on a line of their own and its mathematics indented
// under them, as on the board: the window stays narrow enough to stand
// beside the main window. A smaller step goes further in.
void AddStep(const WorkingStep& step, int depth, std::vector<math::Node>& lines) {
    const std::string indent(static_cast<std::size_t>(depth) * 2, ' ');
    if (!step.rule.empty()) lines.push_back(math::Text(indent + step.rule));
    std::vector<math::Node> items;
    items.push_back(math::Text(indent + "　"));
    const bool hasBefore = !(step.before.kind == math::Node::Kind::Row && step.before.children.empty());
    if (hasBefore) {
        items.push_back(step.before);
        items.push_back(math::Sym("="));
    }
    items.push_back(step.after);
    lines.push_back(math::Row(std::move(items)));
    for (const WorkingStep& sub : step.substeps) AddStep(sub, depth + 1, lines);
}

}  // namespace

std::vector<math::Node> WorkingLines(const Working& working) {
    std::vector<math::Node> lines;
    lines.push_back(math::Text(working.title));
    for (const WorkingStep& step : working.steps) AddStep(step, 0, lines);
    return lines;
}

WorkingPart::WorkingPart(const BoardHost& host, QWidget& owner)
    : QObject(&owner), host_(host), owner_(owner) {}

std::vector<math::Node> WorkingPart::LinesOf(WorkingKind kind) const {
    const board::Board& b = host_.Board();
    const std::array<std::string, 4> matrix = b.CommittedMatrixTexts();
    // Worked anew in the window's language at each refresh, a switch's too.
    const algebra::Language lang = CurrentLanguage();
    switch (kind) {
        case WorkingKind::PointImage: {
            // The points put down, or the tips of the unit vectors.
            if (b.Points.empty()) return WorkingLines(UnitVectorWorking(matrix, lang));
            std::vector<math::Node> lines;
            const std::vector<std::array<std::string, 2>> points = b.PointTexts();
            for (std::size_t i = 0; i < points.size(); ++i) {
                const std::vector<math::Node> more =
                    WorkingLines(PointImageWorking(matrix, points[i], PlacedPointName(i), lang));
                // One title for all the points.
                lines.insert(lines.end(), more.begin() + (i ? 1 : 0), more.end());
            }
            return lines;
        }
        case WorkingKind::MatrixProduct: {
            const Working product = ProductWorking(b.Chain.Texts(matrix), lang);
            if (product.steps.empty())
                return {math::Text(product.title),
                        math::Text(QCoreApplication::translate(
                                       "Working",
                                       "この変換のあとに続けると、行列の積の途中式がここに出ます。")
                                       .toStdString())};
            return WorkingLines(product);
        }
        case WorkingKind::DeterminantInverse:
            return WorkingLines(InverseWorking(matrix, lang));
        case WorkingKind::CurveImage:
            return WorkingLines(CurveImageWorking(b.CommittedCurveTexts(), matrix, lang));
        case WorkingKind::Eigen:
            return WorkingLines(EigenWorking(matrix, lang));
    }
    return {};
}

void WorkingPart::Show(double zoom) {
    if (!window_)
        window_ = new WorkingWindow(&owner_, [this](WorkingKind kind) { return LinesOf(kind); });
    window_->SetZoom(zoom);
    // Opened again: fitted to the lines as they are now.
    window_->Lines()->FitNextLines();
    window_->Refresh();
    window_->ShowBeside(&owner_);
    window_->raise();
    window_->activateWindow();
}

void WorkingPart::ApplyCaptions() {
    if (window_) window_->ApplyCaptions();
}

void WorkingPart::BoardChanged() {
    if (window_ && window_->isVisible()) window_->Refresh();
}

void WorkingPart::SetZoom(double zoom) {
    if (window_) window_->SetZoom(zoom);
}
