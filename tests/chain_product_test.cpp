// The product a chain of transformations is drawn with: the steps' singles
// multiplied in extended precision and rounded once per entry, and the
// motion that plays the steps one after the other.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "entry/evaluate.h"
#include "plane/chain_product.h"
#include "plane/motion.h"

namespace {

Gyoretsu Typed(const std::array<const char*, 4>& texts) {
    return {AtaiHyoka(texts[0]), AtaiHyoka(texts[1]), AtaiHyoka(texts[2]), AtaiHyoka(texts[3])};
}

// Entry for entry as singles (0 and -0 draw the same).
testing::AssertionResult SameBits(const Gyoretsu& x, const Gyoretsu& y) {
    if (x.Seibun11 == y.Seibun11 && x.Seibun12 == y.Seibun12 && x.Seibun21 == y.Seibun21 &&
        x.Seibun22 == y.Seibun22)
        return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << "(" << x.Seibun11 << ", " << x.Seibun12 << "; " << x.Seibun21 << ", " << x.Seibun22
           << ") against (" << y.Seibun11 << ", " << y.Seibun12 << "; " << y.Seibun21 << ", "
           << y.Seibun22 << ")";
}

const Gyoretsu kIdentity{1, 0, 0, 1};
const Gyoretsu kRot30 = Typed({"Cos30", "-Sin30", "Sin30", "Cos30"});
const Gyoretsu kRot60 = Typed({"Cos60", "-Sin60", "Sin60", "Cos60"});
const Gyoretsu kRot45 = Typed({"Cos45", "-Sin45", "Sin45", "Cos45"});
const Gyoretsu kMirrorX{1, 0, 0, -1};
const Gyoretsu kMirrorYX{0, 1, 1, 0};

struct ProductCase {
    const char* name;
    std::vector<Gyoretsu> steps;  // first applied first
    Gyoretsu product;
};

TEST(ChainProduct, IsTheMatrixTheKeypadTypesForTheProduct) {
    const std::vector<ProductCase> cases = {
        // The singles of Cos30 and Sin60 are the same, so the 11 entry
        // cancels to 0 exactly; the keypad's Cos90 is -3.4e-20 instead.
        {"rotation by 30 then by 60", {kRot30, kRot60}, {0, -1, 1, 0}},
        {"the x axis, then y = x: a quarter turn", {kMirrorX, kMirrorYX}, {0, -1, 1, 0}},
        {"y = x, then the x axis: the other way", {kMirrorYX, kMirrorX}, {0, 1, -1, 0}},
        {"a stretch, then a shear", {{2, 0, 0, 1}, {1, 1, 0, 1}}, {2, 1, 0, 1}},
        {"a shear, then a stretch", {{1, 1, 0, 1}, {2, 0, 0, 1}}, {2, 2, 0, 1}},
        {"a singular step first", {{1, 2, 2, 4}, {0, -1, 1, 0}}, {-2, -4, 1, 2}},
        {"a step that collapses everything", {kRot30, {0, 0, 0, 0}, kRot60}, {0, 0, 0, 0}},
        {"one step is itself", {kRot30}, kRot30},
        {"no step is the identity", {}, kIdentity},
    };
    for (const ProductCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(SameBits(ProductOfSteps(c.steps), c.product));
    }
}

// Where the steps' singles do not multiply to the typed matrix's singles,
// the product is within a unit in the last place of the exact product
// (√2／2 as a single, squared and doubled, is 1 - 2^-24).
TEST(ChainProduct, IsWithinAUnitInTheLastPlaceWhereTheSinglesDoNotCancel) {
    const std::vector<ProductCase> cases = {
        {"rotation by 45 twice", {kRot45, kRot45}, {0, -1, 1, 0}},
        {"rotation by 30 three times", {kRot30, kRot30, kRot30}, {0, -1, 1, 0}},
        {"rotation by 45 and 15", {kRot45, Typed({"Cos15", "-Sin15", "Sin15", "Cos15"})},
         Typed({"Cos60", "-Sin60", "Sin60", "Cos60"})},
    };
    for (const ProductCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Gyoretsu p = ProductOfSteps(c.steps);
        const float got[] = {p.Seibun11, p.Seibun12, p.Seibun21, p.Seibun22};
        const float want[] = {c.product.Seibun11, c.product.Seibun12, c.product.Seibun21,
                              c.product.Seibun22};
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(got[i], want[i], 0x1p-23) << i;
    }
}

TEST(ChainProduct, TheIdentityAnywhereInTheChainChangesNoBit) {
    const std::vector<Gyoretsu> matrices = {kRot30, kRot45, Typed({"Cos17", "-Sin17", "3／7", "√5"}),
                                            {1e30f, -1e-30f, 3, 0}};
    for (const Gyoretsu& m : matrices) {
        EXPECT_TRUE(SameBits(ProductOfSteps(std::vector<Gyoretsu>{m, kIdentity}), m));
        EXPECT_TRUE(SameBits(ProductOfSteps(std::vector<Gyoretsu>{kIdentity, m}), m));
        EXPECT_TRUE(SameBits(ProductOfSteps(std::vector<Gyoretsu>{kIdentity, m, kIdentity}), m));
    }
}

// Three steps are rounded once at the end, not after each product: with
// these diagonal entries the two ways give neighbouring singles.
TEST(ChainProduct, ThreeStepsAreRoundedToSingleOnce) {
    const float x = 1 + 0x1p-12f, y = 1 - 0x1p-13f, z = 1 + 0x1p-11f + 0x1p-23f;
    const long double once = static_cast<long double>(x) * y * z;
    const float twice = static_cast<float>(static_cast<float>(static_cast<long double>(x) * y) *
                                           static_cast<long double>(z));
    ASSERT_NE(static_cast<float>(once), twice);
    const Gyoretsu p = ProductOfSteps(std::vector<Gyoretsu>{{x, 0, 0, 1}, {y, 0, 0, 1}, {z, 0, 0, 1}});
    EXPECT_EQ(p.Seibun11, static_cast<float>(once));
    // The other order of the same diagonal steps gives the same single.
    const Gyoretsu q = ProductOfSteps(std::vector<Gyoretsu>{{z, 0, 0, 1}, {y, 0, 0, 1}, {x, 0, 0, 1}});
    EXPECT_EQ(q.Seibun11, p.Seibun11);
}

TEST(ChainProduct, AnOverflowingProductIsAnInfinityNotAWrappedValue) {
    const Gyoretsu p = ProductOfSteps(std::vector<Gyoretsu>{{3e38f, 0, 0, 1}, {10, 0, 0, 1}});
    EXPECT_EQ(p.Seibun11, std::numeric_limits<float>::infinity());
    EXPECT_EQ(p.Seibun22, 1);
}

// ---- the motion through the steps ------------------------------------------

TEST(ChainMotion, OneStepPlaysExactlyAsASingleMatrix) {
    for (const Gyoretsu& m : {kRot60, kMirrorYX, Gyoretsu{1, 2, 2, 4}, Gyoretsu{2, 1, 0, 3}}) {
        const std::vector<MotionLeg> legs = ChainLegs(std::vector<Gyoretsu>{m}, false);
        ASSERT_EQ(legs.size(), 1u);
        for (double t : {0.0, 0.1, 0.25, 0.5, 0.77, 1.0})
            EXPECT_TRUE(SameBits(LegFrame(legs[0], t), MotionFrame(m, t))) << t;
        EXPECT_TRUE(SameBits(LegFrame(legs[0], 1), m));
    }
}

TEST(ChainMotion, StepsPlayInTurnFromTheIdentityToTheProduct) {
    const std::vector<std::vector<Gyoretsu>> chains = {
        {kRot30, kRot60}, {kMirrorX, kMirrorYX}, {{2, 0, 0, 1}, {1, 1, 0, 1}, kRot45}};
    for (const auto& steps : chains) {
        const std::vector<MotionLeg> legs = ChainLegs(steps, false);
        ASSERT_EQ(legs.size(), steps.size());
        EXPECT_TRUE(SameBits(LegFrame(legs.front(), 0), kIdentity));
        for (std::size_t i = 0; i < legs.size(); ++i) {
            SCOPED_TRACE(i);
            // Each leg moves the plane as the steps before it left it ...
            const std::vector<Gyoretsu> before(steps.begin(), steps.begin() + i);
            EXPECT_TRUE(SameBits(LegFrame(legs[i], 0), ProductOfSteps(before)));
            // ... by its own step, as that step's motion does.
            std::vector<Gyoretsu> halfway = before;
            halfway.push_back(MotionFrame(steps[i], 0.5));
            EXPECT_TRUE(SameBits(LegFrame(legs[i], 0.5), ProductOfSteps(halfway)));
            const std::vector<Gyoretsu> after(steps.begin(), steps.begin() + i + 1);
            EXPECT_TRUE(SameBits(LegFrame(legs[i], 1), ProductOfSteps(after)));
        }
        EXPECT_TRUE(SameBits(LegFrame(legs.back(), 1), ProductOfSteps(steps)));
    }
}

TEST(ChainMotion, TheWayBackUndoesTheLastStepFirstAndEndsOnTheIdentity) {
    const std::vector<Gyoretsu> steps = {kRot30, {1, 1, 0, 1}, kMirrorYX};
    const std::vector<MotionLeg> back = ChainLegs(steps, true);
    ASSERT_EQ(back.size(), 3u);
    EXPECT_TRUE(SameBits(LegFrame(back[0], 0), ProductOfSteps(steps)));
    EXPECT_TRUE(SameBits(back[0].Step, kMirrorYX));
    EXPECT_TRUE(SameBits(back[2].Step, kRot30));
    for (std::size_t i = 0; i + 1 < back.size(); ++i)
        EXPECT_TRUE(SameBits(LegFrame(back[i], 1), LegFrame(back[i + 1], 0))) << i;
    EXPECT_TRUE(SameBits(LegFrame(back.back(), 1), kIdentity));
    // A single matrix goes back along the frames it came by.
    const std::vector<MotionLeg> one = ChainLegs(std::vector<Gyoretsu>{kRot60}, true);
    for (double t : {0.0, 0.3, 0.5, 1.0})
        EXPECT_TRUE(SameBits(LegFrame(one[0], t), MotionFrame(kRot60, 1 - t))) << t;
}

// ---- the points put down on the source view, through the motion ------------

// m·(x, y) in double.
std::array<double, 2> Apply(const Gyoretsu& m, double x, double y) {
    return {m.Seibun11 * x + m.Seibun12 * y, m.Seibun21 * x + m.Seibun22 * y};
}

// The chains whose earlier steps all can be undone, and the plane points
// (before any step) that the tests follow.
const std::vector<std::vector<Gyoretsu>> kInvertibleChains = {
    {kRot30, kRot60},
    {kMirrorX, kMirrorYX},
    {{2, 0, 0, 1}, {1, 1, 0, 1}},
    {{2, 0, 0, 1}, {1, 1, 0, 1}, kRot45},
    {kRot60, {0.5f, 0, 0, 3}, {1, 2, 2, 4}},  // a singular last step is no earlier step
};
const std::array<std::array<double, 2>, 3> kPlanePoints = {{{2, 1}, {-0.5, 3}, {-4, -2.5}}};

// A point p0 of the plane is shown on the source view at E·p0, E the product
// of the steps before the last. Riding on the moving plane, it must be drawn
// wherever the frame takes p0, in every leg, both ways.
TEST(ChainMotion, PointsOfTheSourceViewRideOnThePlaneThroughEveryStep) {
    for (const auto& steps : kInvertibleChains) {
        const Gyoretsu earlier = ProductOfSteps(std::span(steps).first(steps.size() - 1));
        for (bool backwards : {false, true}) {
            const std::vector<MotionLeg> legs = ChainLegs(steps, backwards);
            for (std::size_t i = 0; i < legs.size(); ++i) {
                for (double t : {0.0, 0.2, 0.5, 0.9, 1.0}) {
                    SCOPED_TRACE(testing::Message() << steps.size() << " steps, leg " << i << " at "
                                                    << t << (backwards ? " backwards" : ""));
                    const Gyoretsu frame = LegFrame(legs[i], t);
                    const Gyoretsu points = LegPointFrame(legs[i], t);
                    for (const auto& p0 : kPlanePoints) {
                        const auto shown = Apply(earlier, p0[0], p0[1]);
                        const auto drawn = Apply(points, shown[0], shown[1]);
                        const auto plane = Apply(frame, p0[0], p0[1]);
                        EXPECT_NEAR(drawn[0], plane[0], 1e-5 * (1 + std::abs(plane[0])));
                        EXPECT_NEAR(drawn[1], plane[1], 1e-5 * (1 + std::abs(plane[1])));
                    }
                }
            }
        }
    }
}

// Without a chain the points ride exactly on the frames, as they always did;
// with one they end where the static picture has them (the step being
// entered takes them there), start the motion and end the way back at the
// same place, and never jump where one step hands over to the next.
TEST(ChainMotion, PointsEndWhereThePictureHasThemAndNeverJumpBetweenSteps) {
    for (const Gyoretsu& m : {kRot60, kMirrorYX, Gyoretsu{1, 2, 2, 4}, Gyoretsu{2, 1, 0, 3}})
        for (bool backwards : {false, true}) {
            const MotionLeg leg = ChainLegs(std::vector<Gyoretsu>{m}, backwards).front();
            for (double t : {0.0, 0.1, 0.5, 0.77, 1.0})
                EXPECT_TRUE(SameBits(LegPointFrame(leg, t), LegFrame(leg, t))) << t;
        }
    for (const auto& steps : kInvertibleChains) {
        SCOPED_TRACE(steps.size());
        const std::vector<MotionLeg> forth = ChainLegs(steps, false), back = ChainLegs(steps, true);
        EXPECT_TRUE(SameBits(LegPointFrame(forth.back(), 1), steps.back()));
        EXPECT_TRUE(SameBits(LegPointFrame(back.front(), 0), steps.back()));
        EXPECT_TRUE(SameBits(LegPointFrame(forth.front(), 0), LegPointFrame(back.back(), 1)));
        for (std::size_t i = 0; i + 1 < steps.size(); ++i) {
            EXPECT_TRUE(SameBits(LegPointFrame(forth[i], 1), LegPointFrame(forth[i + 1], 0))) << i;
            EXPECT_TRUE(SameBits(LegPointFrame(back[i], 1), LegPointFrame(back[i + 1], 0))) << i;
        }
    }
}

// A step before the last that flattens the plane leaves a point of the
// source view no place before it: the points wait where the source view has
// them while the earlier steps play, and the last step carries them.
TEST(ChainMotion, PointsWaitWhileAnEarlierStepFlattensThePlane) {
    const std::vector<std::vector<Gyoretsu>> chains = {
        {{1, 0, 0, 0}, kRot60}, {kRot30, {1, 2, 2, 4}, kMirrorYX}, {{0, 0, 0, 0}, {2, 1, 0, 3}}};
    for (const auto& steps : chains)
        for (bool backwards : {false, true}) {
            SCOPED_TRACE(testing::Message() << steps.size() << (backwards ? " backwards" : ""));
            const std::vector<MotionLeg> legs = ChainLegs(steps, backwards);
            for (const MotionLeg& leg : legs) {
                const bool last = leg.Before.size() + 1 == steps.size();
                for (double t : {0.0, 0.4, 1.0}) {
                    const Gyoretsu expected =
                        last ? MotionFrame(steps.back(), backwards ? 1 - t : t) : kIdentity;
                    EXPECT_TRUE(SameBits(LegPointFrame(leg, t), expected)) << t;
                }
            }
        }
}

}  // namespace
