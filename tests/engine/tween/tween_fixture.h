#pragma once
// A runner with no clock, so that every Step is a frame, and a float to animate. Steps are binary
// fractions of a second, so that times add up exactly.

#include "engine/tween/tween_runner.h"

#include <gtest/gtest.h>

namespace quorvane {

class TweenTest : public ::testing::Test {
  protected:
    // A linear tween of `value`, so that expected values are plain fractions.
    ValueTween<float>& Linear(float to, float duration) {
        return runner.To<float>([this] { return value; }, [this](const float& v) { value = v; }, to, duration)
            .SetEase(Ease::Linear);
    }
    void Frames(int count, float delta = 0.25f) {
        for (int i = 0; i < count; ++i)
            runner.Step(delta, delta);
    }

    TweenRunner runner;
    float value = 0;
};

}  // namespace quorvane
