#include "app/frame_loop.h"

#include "engine/scene/scene.h"

#include <algorithm>
#include <thread>

namespace quorvane {

namespace {
constexpr int kMaxFixedSteps = 8;  // a long stall is not caught up in full, or it would stall again
}

FrameLoop::FrameLoop(bool virtualClock) : _virtual(virtualClock), _last(std::chrono::steady_clock::now()) {}

void FrameLoop::SetTimeScale(float scale) {
    _time.timeScale = std::clamp(scale, 0.0f, 20.0f);
}

const FrameTime& FrameLoop::Advance() {
    double unscaled = kFrameSeconds;
    if (!_virtual) {
        const auto due = _last + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                     std::chrono::duration<double>(kFrameSeconds));
        std::this_thread::sleep_until(due);
        const auto now = std::chrono::steady_clock::now();
        // A frame after a stall (a debugger, a suspended laptop) counts as a tenth of a second at most.
        unscaled = std::min(std::chrono::duration<double>(now - _last).count(), 0.1);
        _last = now;
    }
    _time.unscaledDelta = static_cast<float>(unscaled);
    _time.delta = _time.unscaledDelta * _time.timeScale;
    _time.unscaledTime += unscaled;
    _time.time += static_cast<double>(_time.delta);
    ++_time.frame;
    _fixedPending += static_cast<double>(_time.delta);
    return _time;
}

void FrameLoop::Step(Scene& scene) {
    scene.SetTime(&_time);
    scene.RunStarts();
    for (int steps = 0; _fixedPending >= _time.fixedDelta && steps < kMaxFixedSteps; ++steps) {
        _fixedPending -= _time.fixedDelta;
        scene.FixedUpdate(_time.fixedDelta);
    }
    _fixedPending = std::min(_fixedPending, static_cast<double>(_time.fixedDelta));
    scene.Update(_time.delta);
    scene.LateUpdate(_time.delta);
    scene.FlushDestroyed();
}

}  // namespace quorvane
