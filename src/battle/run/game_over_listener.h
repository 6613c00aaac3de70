#pragma once
// Turns the castle's fall into the end of the run, in whatever state the round is: the stage's defeat,
// or the endless run's end. While an auto-play simulation runs, the tools handle the fall themselves.
// It listens for the life of the battle scene.

#include "engine/base/event.h"

namespace quorvane {

class GameplayStateMachine;
class IRunCastle;
struct GameplayDebugSettings;

class BaseGameOverListener {
  public:
    BaseGameOverListener(IRunCastle& castle, const GameplayDebugSettings& debugSettings,
                         GameplayStateMachine& stateMachine);
    virtual ~BaseGameOverListener() = default;
    BaseGameOverListener(const BaseGameOverListener&) = delete;
    BaseGameOverListener& operator=(const BaseGameOverListener&) = delete;

    void Initialize();
    void Dispose() { _connections.Clear(); }

  protected:
    virtual void EnterGameOverState() = 0;
    GameplayStateMachine& StateMachine() const { return _stateMachine; }

  private:
    // While a simulation runs, its tools decide what the fall leads to.
    void OnCastleDied();

    IRunCastle& _castle;
    const GameplayDebugSettings& _debugSettings;
    GameplayStateMachine& _stateMachine;
    Connections _connections;
};

class StageGameOverListener final : public BaseGameOverListener {
  public:
    using BaseGameOverListener::BaseGameOverListener;

  protected:
    void EnterGameOverState() override;
};

class EndlessGameOverListener final : public BaseGameOverListener {
  public:
    using BaseGameOverListener::BaseGameOverListener;

  protected:
    void EnterGameOverState() override;
};

}  // namespace quorvane
