/*
 * Drives each frame from one measured duration: AdvanceTime turns it into the scaled and unscaled
 * times, RunFixedSteps spends the scaled part in equal steps, and the remaining phases share the
 * same delta.
 */
#include "engine/loop/loop.h"

#include "engine/loop/device_clock.h"
#include "engine/scene/scene.h"

#include <algorithm>
#include <cmath>

namespace quorvane {

// _scenes is declared after _routines and so destroyed first, while the runner handed to the
// project scene still exists.
Loop::Loop(DeviceClock& clock, di::Container& project)
    : _clock(clock), _routines(_time), _scenes(project, _time) {
    // Components start their routines through their scene.
    _scenes.ProjectScene().Services().Set<RoutineRunner>(&_routines);
}

void Loop::SetTimeScale(float scale) {
    // NaN would pass through clamp unchanged and spoil every later time, so it becomes 1.
    _time.timeScale = std::isnan(scale) ? 1.0f : std::clamp(scale, 0.0f, kMaxTimeScale);
}

void Loop::SetFixedDelta(float seconds) {
    if (seconds > 0)
        _time.fixedDelta = seconds;
}

void Loop::Frame(double realSeconds) {
    AdvanceTime(realSeconds);
    _scenes.ProcessRequests();
    _scenes.ForEachScene([](Scene& scene) { scene.RunStarts(); });
    RunFixedSteps();
    _scenes.TickContainers();
    const float delta = _time.delta;
    _scenes.ForEachScene([delta](Scene& scene) { scene.Update(delta); });
    _routines.Step();
    _scenes.ForEachScene([delta](Scene& scene) { scene.LateUpdate(delta); });
    _scenes.ForEachScene([](Scene& scene) { scene.FlushDestroyed(); });
}

void Loop::AdvanceTime(double realSeconds) {
    realSeconds = std::max(realSeconds, 0.0);
    _clock.Advance(realSeconds);
    _time.unscaledDelta = static_cast<float>(realSeconds);
    // The cap applies before the scale: with the default cap, a 2 s hitch at scale 3 gives a delta
    // of 1 s.
    _time.delta = static_cast<float>(std::min(realSeconds, _maxDelta)) * _time.timeScale;
    _time.unscaledTime += _time.unscaledDelta;
    _time.time += _time.delta;
    ++_time.frame;
}

void Loop::RunFixedSteps() {
    const float step = _time.fixedDelta;
    _accumulator += _time.delta;
    int steps = 0;
    // With a step of 0.02, 0.05 due runs two steps and carries 0.01 over.
    while (_accumulator >= step && steps < _maxFixedSteps) {
        _scenes.ForEachScene([step](Scene& scene) { scene.FixedUpdate(step); });
        _accumulator -= step;
        ++steps;
    }
    // What is left beyond the cap is dropped, keeping only the part of a step that was not due yet.
    if (_accumulator >= step)
        _accumulator = std::fmod(_accumulator, static_cast<double>(step));
    _fixedStepsLastFrame = steps;
}

}  // namespace quorvane
