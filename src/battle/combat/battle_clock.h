#pragma once
// The game time of one battle: the scaled frame time that cooldowns, regeneration, re-targeting, debuffs
// and movers count down by, and the delayed calls of casts and effects, run on the battle scene's own
// tweens so that they stop with a pause and end with the scene. A timer kept by an object that may be
// released first is cancelled by its handle.

#include "engine/tween/tween_handle.h"

#include <cstdint>
#include <functional>

namespace quorvane {

class TweenRunner;
struct FrameTime;

class BattleClock {
  public:
    BattleClock(const FrameTime& time, TweenRunner& tweens) : _time(time), _tweens(tweens) {}

    // Seconds of game time in this frame; 0 while paused.
    float Delta() const;
    // Game seconds since the scene started.
    float Now() const;
    std::uint64_t Frame() const;

    // Runs once after that many seconds of game time, never inside the call that asks for it.
    TweenHandle DelayedCall(float seconds, std::function<void()> callback);
    // The same in real time, which a pause or the game speed does not change; it still ends with the scene.
    TweenHandle UnscaledDelayedCall(float seconds, std::function<void()> callback);

  private:
    const FrameTime& _time;
    TweenRunner& _tweens;
};

}  // namespace quorvane
