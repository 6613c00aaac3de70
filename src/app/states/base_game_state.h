#pragma once
// One of the application's states: long-lived, made once by the machine, entered and left many times.
// A state keeps its fields between visits.

namespace quorvane {

class GameStateMachine;

class BaseGameState {
  public:
    virtual ~BaseGameState() = default;
    void Initialize(GameStateMachine& machine) { _machine = &machine; }

    // False when the state cannot run in this build (its scene is missing): the machine then stays in
    // the state it is in, and says why.
    virtual bool CanEnter() const { return true; }
    virtual void Enter() = 0;
    virtual void Exit() {}

  protected:
    GameStateMachine& Machine() const { return *_machine; }

  private:
    GameStateMachine* _machine = nullptr;
};

}  // namespace quorvane
