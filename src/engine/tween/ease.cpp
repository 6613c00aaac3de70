/*
 * Turns an Ease and a progress into an eased fraction, and converts between eases and their names.
 * EaseValue settles both ends itself, then evaluates one closed formula for progress strictly
 * between 0 and 1, sharing helpers for the power and bounce families. The name table is indexed by
 * the enum's numeric value in both directions, so table and enum must keep the same order.
 */
#include "engine/tween/ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace quorvane {
namespace {

constexpr std::array<std::string_view, 31> kNames = {
    "Linear",    "InSine",     "OutSine",     "InOutSine", "InQuad",    "OutQuad",    "InOutQuad",
    "InCubic",   "OutCubic",   "InOutCubic",  "InQuart",   "OutQuart",  "InOutQuart", "InQuint",
    "OutQuint",  "InOutQuint", "InExpo",      "OutExpo",   "InOutExpo", "InCirc",     "OutCirc",
    "InOutCirc", "InBack",     "OutBack",     "InOutBack", "InElastic", "OutElastic", "InOutElastic",
    "InBounce",  "OutBounce",  "InOutBounce",
};
// Catches a changed count but not a changed order: two swapped names would still compile and be
// read as each other.
static_assert(kNames.size() == static_cast<std::size_t>(Ease::InOutBounce) + 1);

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;  // overshoot of about a tenth
// About 2.595. The in-out form halves its output, so it needs a larger constant for each half to
// overshoot by about a tenth as well.
constexpr float kBackInOut = kBack * 1.525f;

// Four parabolas with the same steepness. Since 7.5625 is 2.75 squared, the first reaches 1 at t =
// 1/2.75, and the later ones start and end at 1 with low points of 0.75, 0.9375 and 0.984375. For
// t = 0.5 the second applies: the shifted t is about -0.045, giving 0.765625.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1.0f / d)
        return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// A power curve of degree n, in its three arrangements.
float InPower(float t, int n) {
    return std::pow(t, static_cast<float>(n));
}
float OutPower(float t, int n) {
    return 1.0f - std::pow(1.0f - t, static_cast<float>(n));
}
float InOutPower(float t, int n) {
    const float p = static_cast<float>(n);
    // The factor scales the first half to meet the second at 0.5. For n = 3, t = 0.25 gives 4 *
    // 0.015625 = 0.0625, and t = 0.75 gives 1 - 0.125 / 2 = 0.9375.
    return t < 0.5f ? std::pow(2.0f, p - 1.0f) * std::pow(t, p) : 1.0f - std::pow(-2.0f * t + 2.0f, p) / 2.0f;
}

}  // namespace

float EaseValue(Ease ease, float t) {
    if (!(t > 0.0f))
        return 0.0f;  // also catches NaN
    // The ends are returned directly because some formulas only come near them: OutExpo at 1 would
    // give 1 - 1/1024. The two checks also keep the square roots of the circular eases from going
    // negative.
    if (t >= 1.0f)
        return 1.0f;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * kPi / 2.0f);
        case Ease::OutSine:
            return std::sin(t * kPi / 2.0f);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1.0f) / 2.0f;
        case Ease::InQuad:
            return InPower(t, 2);
        case Ease::OutQuad:
            return OutPower(t, 2);
        case Ease::InOutQuad:
            return InOutPower(t, 2);
        case Ease::InCubic:
            return InPower(t, 3);
        case Ease::OutCubic:
            return OutPower(t, 3);
        case Ease::InOutCubic:
            return InOutPower(t, 3);
        case Ease::InQuart:
            return InPower(t, 4);
        case Ease::OutQuart:
            return OutPower(t, 4);
        case Ease::InOutQuart:
            return InOutPower(t, 4);
        case Ease::InQuint:
            return InPower(t, 5);
        case Ease::OutQuint:
            return OutPower(t, 5);
        case Ease::InOutQuint:
            return InOutPower(t, 5);
        case Ease::InExpo:
            return std::pow(2.0f, 10.0f * t - 10.0f);
        case Ease::OutExpo:
            return 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f
                            : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
        case Ease::InCirc:
            return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::OutCirc:
            return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
        case Ease::InOutCirc:
            return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                            : (std::sqrt(1.0f - (-2.0f * t + 2.0f) * (-2.0f * t + 2.0f)) + 1.0f) / 2.0f;
        case Ease::InBack:
            return (kBack + 1.0f) * t * t * t - kBack * t * t;
        // With u running from -1 to 0, the square term outweighs the cube near the end and lifts
        // the result past 1: t = 0.5 gives about 1.088.
        case Ease::OutBack: {
            const float u = t - 1.0f;
            return 1.0f + (kBack + 1.0f) * u * u * u + kBack * u * u;
        }
        // u runs from 0 to 2, and both branches give 0.5 at u = 1, whatever the constant.
        case Ease::InOutBack: {
            const float u = 2.0f * t;
            return t < 0.5f
                       ? u * u * ((kBackInOut + 1.0f) * u - kBackInOut) / 2.0f
                       : ((u - 2.0f) * (u - 2.0f) * ((kBackInOut + 1.0f) * (u - 2.0f) + kBackInOut) + 2.0f) /
                             2.0f;
        }
        case Ease::InElastic:
            return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * (2.0f * kPi / 3.0f));
        case Ease::OutElastic:
            return std::pow(2.0f, -10.0f * t) * std::sin((10.0f * t - 0.75f) * (2.0f * kPi / 3.0f)) + 1.0f;
        // At t = 0.5 the sine is -1 and the power is 1, so both branches meet at 0.5.
        case Ease::InOutElastic: {
            const float s = std::sin((20.0f * t - 11.125f) * (2.0f * kPi / 4.5f));
            return t < 0.5f ? -(std::pow(2.0f, 20.0f * t - 10.0f) * s) / 2.0f
                            : std::pow(2.0f, -20.0f * t + 10.0f) * s / 2.0f + 1.0f;
        }
        // OutBounce played backwards and upside down, so the small bounces come first.
        case Ease::InBounce:
            return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f
                            : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
    }
    // Reached only by a value that is none of the enumerators, which is then treated as linear.
    return t;
}

// The value must be one of the enumerators, as the index is not checked. The view refers to a
// literal and stays valid for the whole run.
std::string_view EaseName(Ease ease) {
    return kNames[static_cast<std::size_t>(ease)];
}

// The match is exact and case-sensitive: "OutBack" is found, while "outback" or an empty name
// gives nullopt.
std::optional<Ease> ParseEase(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name)
            return static_cast<Ease>(i);
    return std::nullopt;
}

}  // namespace quorvane
