// Points and where the matrix sends them, written exactly from the texts.
#include <gtest/gtest.h>

#include "algebra/point_images.h"

namespace {

TEST(PointImages, AreWrittenExactlyAndAsDecimalsWhereNoExactFormIsKnown) {
    const struct {
        const char* name;
        std::array<std::string, 2> point;
        std::array<std::string, 4> matrix;
        const char* text;
    } cases[] = {
        {"P", {"2", "1"}, {"Cos30", "-Sin30", "Sin30", "Cos30"}, "P(2, 1) → P′((2√3-1)／2, (2+√3)／2)"},
        {"Q", {"-1／2", "0"}, {"Cos30", "-Sin30", "Sin30", "Cos30"}, "Q(-1／2, 0) → Q′(-√3／4, -1／4)"},
        {"P", {"3／2", "-1"}, {"1", "0", "0", "1"}, "P(3／2, -1) → P′(3／2, -1)"},
        {"R", {"1", "1"}, {"2", "1", "1", "1"}, "R(1, 1) → R′(3, 2)"},
        {"P", {"1", "1／4"}, {"√2", "√8", "0", "-3"}, "P(1, 1／4) → P′(3√2／2, -3／4)"},
        {"P", {"2", "0"}, {"0", "0", "0", "0"}, "P(2, 0) → P′(0, 0)"},
        // A text that does not evaluate counts as 0, as its commit stores it.
        {"Q", {"1", "1"}, {"1／0", "1", "1", "1"}, "Q(1, 1) → Q′(1, 2)"},
        // Cos 1° has no exact form here: decimals, as the facts write them.
        {"P", {"1", "0"}, {"Cos1", "0", "Sin1", "1"}, "P(1, 0) → P′(≈0.99985, ≈0.017452)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PointImageText(c.name, c.point, c.matrix), c.text) << c.text;
}

}  // namespace
