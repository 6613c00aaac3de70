#pragma once
// What the battle's Quit asks for: the stage battle surrenders its run, the arena its fight.

namespace quorvane {

class GameplayStateMachine;

class ISurrenderHandler {
  public:
    virtual ~ISurrenderHandler() = default;
    virtual void Surrender() = 0;
};

// The stage and endless battles' answer: the run's surrender state.
class GameplaySurrenderHandler final : public ISurrenderHandler {
  public:
    explicit GameplaySurrenderHandler(GameplayStateMachine& gameplayStateMachine)
        : _gameplayStateMachine(gameplayStateMachine) {}
    void Surrender() override;

  private:
    GameplayStateMachine& _gameplayStateMachine;
};

}  // namespace quorvane
