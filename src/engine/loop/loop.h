#pragma once
// The frame loop: time, fixed steps and the order in which every loaded scene runs its hooks.
//
// One frame advances the device clock and the times, carries out scene requests, starts what is new, runs
// the fixed steps that are due, ticks the containers, updates, resumes routines, late-updates and ends
// what was destroyed: each phase over the project scene, then every loaded scene in load order. Scaled
// time follows the time scale (0 to 20); unscaled time and the device clock do not. The loop knows no
// window: the platform measures each frame and passes it in, waits out the frame-rate cap, and skips
// drawing while ShouldDraw() is false. Headless, frames are 1/60 s on a virtual clock, as fast as they go.

#include "engine/loop/routine_runner.h"
#include "engine/scene/frame_time.h"
#include "engine/scene/scene_manager.h"

#include <algorithm>

namespace quorvane {

class DeviceClock;

namespace di {
class Container;
}

class Loop {
  public:
    static constexpr double kHeadlessFrameSeconds = 1.0 / 60.0;
    static constexpr float kMaxTimeScale = 20.0f;

    // The project container must outlive the loop, which ends every scene when it goes.
    Loop(DeviceClock& clock, di::Container& project);
    Loop(const Loop&) = delete;
    Loop& operator=(const Loop&) = delete;

    SceneManager& Scenes() { return _scenes; }
    const SceneManager& Scenes() const { return _scenes; }
    RoutineRunner& Routines() { return _routines; }
    DeviceClock& Clock() const { return _clock; }
    const FrameTime& Time() const { return _time; }

    void Frame(double realSeconds = kHeadlessFrameSeconds);

    float TimeScale() const { return _time.timeScale; }
    void SetTimeScale(float scale);
    float FixedDelta() const { return _time.fixedDelta; }
    void SetFixedDelta(float seconds);
    // Beyond this many fixed steps in one frame the simulation falls behind rather than stalling the frame.
    void SetMaxFixedSteps(int steps) { _maxFixedSteps = steps < 1 ? 1 : steps; }
    int FixedStepsLastFrame() const { return _fixedStepsLastFrame; }
    // A longer frame (a hitch, a scene build) counts as this long in scaled time.
    void SetMaxDelta(double seconds) { _maxDelta = seconds; }

    // 0 leaves the rate uncapped.
    void SetTargetFrameRate(int framesPerSecond) {
        _targetFrameRate = framesPerSecond < 0 ? 0 : framesPerSecond;
    }
    int TargetFrameRate() const { return _targetFrameRate; }
    // A game sped up by a scale keeps its frames as smooth and its physics as fine as at normal speed: 60
    // frames a second and a 0.02 s step at speed 1, more frames and a finer step for a faster game, the
    // step down to 0.01 s.
    static int TargetFrameRateFor(float timeScale) { return static_cast<int>(timeScale * 60); }
    static float FixedStepFor(float timeScale) {
        return std::clamp(1.0f / (std::max(timeScale, 0.01f) * 50), 0.01f, 0.02f);
    }
    void PaceFor(float timeScale) {
        SetTargetFrameRate(TargetFrameRateFor(timeScale));
        SetFixedDelta(FixedStepFor(timeScale));
    }
    // What the platform waits for, at least, between the starts of two frames.
    double MinimumFrameSeconds() const { return _targetFrameRate > 0 ? 1.0 / _targetFrameRate : 0.0; }

    void SetMinimised(bool minimised) { _minimised = minimised; }
    bool ShouldDraw() const { return !_minimised; }

  private:
    void AdvanceTime(double realSeconds);
    void RunFixedSteps();

    DeviceClock& _clock;
    FrameTime _time;
    RoutineRunner _routines;
    SceneManager _scenes;
    double _accumulator = 0;
    double _maxDelta = 1.0 / 3.0;
    int _maxFixedSteps = 20;  // time scale 20 at 60 frames a second needs 17 steps of 0.02 s
    int _fixedStepsLastFrame = 0;
    int _targetFrameRate = 0;
    bool _minimised = false;
};

}  // namespace quorvane
