#pragma once
// Easing curves: how a tween's progress through one loop, from 0 to 1, becomes the fraction of the way
// from its start value to its end value.
//
// Every ease maps 0 to exactly 0 and 1 to exactly 1, so a finished tween lands on its end value to the
// bit. Back and elastic leave the range in between; that is their point.

#include <optional>
#include <string_view>

namespace quorvane {

// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

// What a tween uses when its caller names no ease.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// The eased fraction for a progress t; t is clamped to 0..1 first.
float EaseValue(Ease ease, float t);

// Content names eases as written above ("OutBack").
std::string_view EaseName(Ease ease);
std::optional<Ease> ParseEase(std::string_view name);

}  // namespace quorvane
