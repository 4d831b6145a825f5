/*
 * Writes a point and its image under a 2×2 matrix as one line of text. The image is computed
 * exactly within a time budget and again from decimals when that runs out; an exception leaves
 * just the point's raw texts.
 */
#include "algebra/point_images.h"

#include <cmath>

#include "algebra/fact_number.h"
#include "algebra/fact_text.h"

namespace {

using facts::Num;

// Each point gets its own budget, as each of the other facts does.
constexpr std::uint64_t kBudgetMs = 5;

Num Entry(const std::string& text) {
    const EntryValue e = ReadEntry(text);
    return Num(e.Exact, e.Extended, std::fabs(e.Extended));
}

}  // namespace

std::string PointImageText(const std::string& name, const std::array<std::string, 2>& point,
                           const std::array<std::string, 4>& matrix) {
    try {
        const Num x = Entry(point[0]), y = Entry(point[1]);
        const Num a = Entry(matrix[0]), b = Entry(matrix[1]), c = Entry(matrix[2]),
                  d = Entry(matrix[3]);
        std::string image;
        {
            ExactBudget budget(ExactBudget::ForMilliseconds(kBudgetMs));
            image = facts::PointText(a * x + b * y, c * x + d * y);
            // Asked while the budget is still in scope. Clearing the text selects the decimal
            // branch, as PointText itself never returns an empty one.
            if (ExactBudget::Exhausted()) image.clear();
        }
        // Past the budget: the same in decimals.
        if (image.empty()) {
            using facts::Decimal;
            image = facts::PointText(Decimal(a) * Decimal(x) + Decimal(b) * Decimal(y),
                                     Decimal(c) * Decimal(x) + Decimal(d) * Decimal(y));
        }
        // The point keeps its exact form even when its image fell back to decimals.
        return name + facts::PointText(x, y) + " → " + name + "′" + image;
    } catch (...) {
        return name + "(" + point[0] + ", " + point[1] + ")";
    }
}
