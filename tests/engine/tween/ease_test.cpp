#include "engine/tween/ease.h"
#include "engine/tween/curve.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quorvane {
namespace {

constexpr Ease kLast = Ease::InOutBounce;

TEST(Ease, EveryEaseStartsAtZeroAndEndsAtOneExactly) {
    for (int i = 0; i <= static_cast<int>(kLast); ++i) {
        const Ease ease = static_cast<Ease>(i);
        SCOPED_TRACE(std::string(EaseName(ease)));
        EXPECT_EQ(EaseValue(ease, 0.0f), 0.0f);
        EXPECT_EQ(EaseValue(ease, 1.0f), 1.0f);
        EXPECT_EQ(EaseValue(ease, -0.5f), 0.0f);
        EXPECT_EQ(EaseValue(ease, 1.5f), 1.0f);
        // Just inside the ends each curve meets its endpoint (circ is steep there, hence so close).
        EXPECT_NEAR(EaseValue(ease, 1e-6f), 0.0f, 0.01f);
        EXPECT_NEAR(EaseValue(ease, 1.0f - 1e-6f), 1.0f, 0.01f);
        EXPECT_EQ(ParseEase(EaseName(ease)), ease);
    }
    EXPECT_FALSE(ParseEase("OutBak").has_value());
}

TEST(Ease, ValuesAlongTheWay) {
    struct Case {
        Ease ease;
        float t, expected;
    };
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},       {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},       {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},      {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.75f, 0.9375f}, {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::InQuint, 0.5f, 0.03125f},    {Ease::InSine, 0.5f, 1.0f - std::cos(0.785398163f)},
        {Ease::OutSine, 0.5f, 0.70710678f}, {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InExpo, 0.5f, 0.03125f},     {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InCirc, 0.6f, 0.2f},         {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},  {Ease::InOutBounce, 0.5f, 0.5f},
        {Ease::InOutBack, 0.5f, 0.5f},      {Ease::InOutElastic, 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(EaseName(c.ease)));
        EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-5f);
    }
    // Back overshoots by about a tenth on the far side of the end; elastic rings past it.
    float lowest = 0, highest = 0;
    for (int i = 1; i < 100; ++i) {
        lowest = std::min(lowest, EaseValue(Ease::InBack, i / 100.0f));
        highest = std::max(highest, EaseValue(Ease::OutBack, i / 100.0f));
    }
    EXPECT_NEAR(lowest, -0.1f, 0.01f);
    EXPECT_NEAR(highest, 1.1f, 0.01f);
    EXPECT_GT(EaseValue(Ease::OutElastic, 0.1f), 1.0f);
}

TEST(Curve, HermiteKeysHoldTheirEndsAndFollowTheirTangents) {
    const Curve linear = Curve::Linear();
    EXPECT_NEAR(linear.Evaluate(0.3f), 0.3f, 1e-6f);
    const Curve smooth = Curve::EaseInOut();
    EXPECT_NEAR(smooth.Evaluate(0.5f), 0.5f, 1e-6f);
    EXPECT_NEAR(smooth.Evaluate(0.25f), 0.15625f, 1e-6f);  // 3t² − 2t³
    // Keys out of order are sorted; outside the keys the curve holds the nearest value.
    const Curve steps({{2, 5, 0, 0}, {1, 3, 0, 0}});
    EXPECT_EQ(steps.Evaluate(0.0f), 3.0f);
    EXPECT_EQ(steps.Evaluate(9.0f), 5.0f);
    EXPECT_EQ(Curve().Evaluate(0.5f), 0.0f);
}

TEST(Curve, WeightedKeysBendTimeButKeepTheirEnds) {
    // A flight path: nothing until 0.1, then a weighted rise that arrives steeply at (1, 1).
    const Curve flight(
        {{0.1f, 0.0f, 0.008945662f, 0.008945662f, 1.0f / 3.0f, 0.6355315f}, {1.0f, 1.0f, 2.0f, 2.0f}});
    EXPECT_EQ(flight.Evaluate(0.05f), 0.0f);
    EXPECT_NEAR(flight.Evaluate(0.1f), 0.0f, 1e-6f);
    EXPECT_NEAR(flight.Evaluate(1.0f), 1.0f, 1e-6f);
    float previous = 0.0f;
    for (int i = 11; i <= 100; ++i) {
        const float value = flight.Evaluate(i / 100.0f);
        EXPECT_GE(value, previous - 1e-5f) << i;
        previous = value;
    }
    // The long flat out-weight keeps the start slow: well under a straight line at the middle.
    EXPECT_LT(flight.Evaluate(0.55f), 0.3f);
    // Near the end the slope approaches the in-tangent of 2.
    EXPECT_NEAR((flight.Evaluate(1.0f) - flight.Evaluate(0.99f)) / 0.01f, 2.0f, 0.15f);
}

}  // namespace
}  // namespace quorvane
