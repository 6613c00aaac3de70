#pragma once
// What the five passes between placement and fight share: a snapshot of the buildings a pass handles,
// walked one at a time with waits of game time between the visible actions, and a completion called
// exactly once (at once for an empty list). The waits run on the battle's clock, so a pause or the game
// speed holds or hurries them, and a pass that is destroyed cancels its pending wait.

#include "engine/tween/tween_handle.h"

#include <functional>

namespace quorvane {

class BattleClock;

class ProcessingPass {
  public:
    explicit ProcessingPass(BattleClock& clock) : _clock(clock) {}
    ~ProcessingPass() { _pendingWait.Kill(); }
    ProcessingPass(const ProcessingPass&) = delete;
    ProcessingPass& operator=(const ProcessingPass&) = delete;

  protected:
    void Begin(std::function<void()> onComplete) {
        _pendingWait.Kill();
        _onComplete = std::move(onComplete);
    }
    void Wait(float seconds, std::function<void()> then);
    void Complete();

  private:
    BattleClock& _clock;
    TweenHandle _pendingWait;
    std::function<void()> _onComplete;
};

}  // namespace quorvane
