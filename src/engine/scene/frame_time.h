#pragma once
// The times of the current frame, as the loop hands them to every scene.

#include <cstdint>

namespace quorvane {

struct FrameTime {
    float delta = 0;          // scaled: stops at time scale 0
    float unscaledDelta = 0;  // interface animations and unscaled delays
    double time = 0;          // scaled seconds since start
    double unscaledTime = 0;
    float timeScale = 1;
    float fixedDelta = 0.02f;
    std::uint64_t frame = 0;
};

}  // namespace quorvane
