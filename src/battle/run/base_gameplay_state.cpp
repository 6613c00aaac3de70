/*
 * Ties a state's timers and callbacks to one visit. BeginVisit gives the visit a new number,
 * Schedule wraps each callback with that number and keeps the timer's handle, and EndVisit closes
 * the visit and kills the timers. Initialize has to come first, since scheduling needs the clock.
 */
#include "battle/run/base_gameplay_state.h"

#include "battle/combat/battle_clock.h"
#include "engine/base/log.h"

namespace quorvane {

BaseGameplayState::~BaseGameplayState() {
    // The scheduled callbacks hold a bare pointer to this state, so none may fire after it is
    // gone.
    for (TweenHandle& call : _delayedCalls)
        call.Kill();
}

void BaseGameplayState::Initialize(GameplayStateMachine& stateMachine, BattleClock* clock) {
    _stateMachine = &stateMachine;
    _clock = clock;
}

void BaseGameplayState::BeginVisit() {
    ++_visit;
    _isEntered = true;
}

void BaseGameplayState::EndVisit() {
    _isEntered = false;
    for (TweenHandle& call : _delayedCalls)
        call.Kill();
    _delayedCalls.clear();
}

void BaseGameplayState::Delay(float seconds, std::function<void()> callback) {
    Schedule(seconds, std::move(callback), false);
}

void BaseGameplayState::DelayUnscaled(float seconds, std::function<void()> callback) {
    Schedule(seconds, std::move(callback), true);
}

void BaseGameplayState::Schedule(float seconds, std::function<void()> callback, bool unscaled) {
    if (_clock == nullptr) {
        log::Error("[GameplayState] No game clock to wait on; the run stays where it is");
        return;
    }
    // Ended calls are dropped as new ones come, so a long visit keeps a short list.
    std::erase_if(_delayedCalls, [](const TweenHandle& call) { return !call.IsActive(); });
    std::function<void()> guarded = WhileEntered(std::move(callback));
    _delayedCalls.push_back(unscaled ? _clock->UnscaledDelayedCall(seconds, std::move(guarded))
                                     : _clock->DelayedCall(seconds, std::move(guarded)));
}

std::function<void()> BaseGameplayState::WhileEntered(std::function<void()> callback) {
    // The number is copied now and compared when the callback runs: one wrapped in visit 3 stays
    // silent in visit 4, even though the state is entered again.
    return [this, visit = _visit, callback = std::move(callback)] {
        if (_isEntered && _visit == visit && callback)
            callback();
    };
}

}  // namespace quorvane
