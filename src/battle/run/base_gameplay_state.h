#pragma once
// One state of a run in the battle scene: made once with the scene by its state machine, entered and left
// many times. A state receives its collaborators through its constructor.
//
// What a state schedules belongs to its visit: delayed calls made through Delay and callbacks wrapped by
// WhileEntered do nothing once the state has been left, so a timer or a camera callback of a state that a
// fallen castle has already replaced cannot move the run on. The end states of a run say so, and name the
// one state they may still hand over to.

#include "engine/tween/tween_handle.h"

#include <functional>
#include <vector>

namespace quorvane {

class BattleClock;
class GameplayStateMachine;

class BaseGameplayState {
  public:
    virtual ~BaseGameplayState();

    void Initialize(GameplayStateMachine& stateMachine, BattleClock* clock);

    virtual void Enter() = 0;
    virtual void Exit() {}

    // A state that ends the run: nothing leaves it but the scene's end, apart from next.
    virtual bool IsRunEnd() const { return false; }
    virtual bool CanHandOverTo(const BaseGameplayState& next) const {
        (void)next;
        return false;
    }

    // Called by the machine around Enter and Exit.
    void BeginVisit();
    void EndVisit();
    bool IsEntered() const { return _isEntered; }

  protected:
    GameplayStateMachine& StateMachine() const { return *_stateMachine; }

    // Runs once after that many seconds of scaled game time, unless the state was left first.
    void Delay(float seconds, std::function<void()> callback);
    // The same in real time, for the waits after a mini-game's panel.
    void DelayUnscaled(float seconds, std::function<void()> callback);
    // The callback, made to do nothing once this visit of the state is over.
    std::function<void()> WhileEntered(std::function<void()> callback);

  private:
    void Schedule(float seconds, std::function<void()> callback, bool unscaled);

    GameplayStateMachine* _stateMachine = nullptr;
    BattleClock* _clock = nullptr;
    std::vector<TweenHandle> _delayedCalls;
    unsigned _visit = 0;
    bool _isEntered = false;
};

}  // namespace quorvane
