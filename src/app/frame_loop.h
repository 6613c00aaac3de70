#pragma once
// The frame loop, as small as the splash needs: times for the frame, fixed steps as they fall due, then
// the scene's hooks. Headless, every frame is 1/60 s on a virtual clock and frames run as fast as they
// go; with a window, frames follow the wall clock, capped at 60 a second.
//
// All of the loop lives in this file and frame_loop.cpp, so that the full loop (scene loading, the
// container's ticks) can take its place in one move.

#include "engine/scene/frame_time.h"

#include <chrono>

namespace quorvane {

class Scene;

class FrameLoop {
  public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;

    explicit FrameLoop(bool virtualClock);

    // Moves the times on by one frame (waiting for the wall clock when it is not virtual).
    const FrameTime& Advance();
    // The hooks of one frame, with the times of the last Advance.
    void Step(Scene& scene);

    const FrameTime& Time() const { return _time; }
    void SetTimeScale(float scale);

  private:
    bool _virtual;
    FrameTime _time;
    double _fixedPending = 0;
    std::chrono::steady_clock::time_point _last;
};

}  // namespace quorvane
