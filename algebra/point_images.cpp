#include "algebra/point_images.h"

#include <optional>

#include "algebra/exact_number.h"

namespace {

// Each fact gets its own budget, as the other facts do.
constexpr std::uint64_t kBudgetMs = 5;

struct Coordinate {
    std::optional<ExactNumber> exact;
    long double decimal = 0;
};

Coordinate Read(const std::string& text) {
    const EntryValue v = ReadEntry(text);
    if (v.Failed) return {ExactNumber(0), 0};
    return {v.Exact, v.Extended};
}

std::string Text(const Coordinate& c) {
    return c.exact ? c.exact->ToText() : DecimalText(c.decimal);
}

// a·x + b·y, exactly when all four are exact and the budget holds.
Coordinate Combine(const Coordinate& a, const Coordinate& x, const Coordinate& b,
                   const Coordinate& y) {
    Coordinate r;
    r.decimal = a.decimal * x.decimal + b.decimal * y.decimal;
    if (a.exact && x.exact && b.exact && y.exact) {
        ExactBudget budget(ExactBudget::ForMilliseconds(kBudgetMs));
        ExactNumber v = *a.exact * *x.exact + *b.exact * *y.exact;
        if (!ExactBudget::Exhausted()) r.exact = std::move(v);
    }
    return r;
}

}  // namespace

std::string PointImageText(const std::string& name, const std::array<std::string, 2>& point,
                           const std::array<std::string, 4>& matrix) {
    try {
        const Coordinate x = Read(point[0]), y = Read(point[1]);
        const Coordinate a = Read(matrix[0]), b = Read(matrix[1]), c = Read(matrix[2]),
                         d = Read(matrix[3]);
        const Coordinate x2 = Combine(a, x, b, y), y2 = Combine(c, x, d, y);
        return name + "(" + Text(x) + ", " + Text(y) + ") → " + name + "′(" + Text(x2) + ", " +
               Text(y2) + ")";
    } catch (...) {
        return name + "(" + point[0] + ", " + point[1] + ")";
    }
}
