/*
 * Reads the time from the shared frame time at each call and passes delayed calls to the tween
 * runner, keeping no time of its own.
 */
#include "battle/combat/battle_clock.h"

#include "engine/scene/frame_time.h"
#include "engine/tween/tween_runner.h"

namespace quorvane {

float BattleClock::Delta() const {
    return _time.delta;
}

float BattleClock::Now() const {
    return static_cast<float>(_time.time);
}

std::uint64_t BattleClock::Frame() const {
    return _time.frame;
}

TweenHandle BattleClock::DelayedCall(float seconds, std::function<void()> callback) {
    // The last argument picks the time scale: false for game time, true for real time.
    return _tweens.DelayedCall(seconds, std::move(callback), false);
}

TweenHandle BattleClock::UnscaledDelayedCall(float seconds, std::function<void()> callback) {
    return _tweens.DelayedCall(seconds, std::move(callback), true);
}

}  // namespace quorvane
