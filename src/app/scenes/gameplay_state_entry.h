#pragma once
// The menu's ways into a run: the application's battle state for a stage, and the endless popup's Play.

#include "ui/menu/endless_mode_entry.h"
#include "ui/menu/gameplay_entry.h"

namespace quorvane {

class GameStateMachine;

class GameplayStateEntry final : public IGameplayEntry {
  public:
    explicit GameplayStateEntry(GameStateMachine& machine) : _machine(machine) {}
    void EnterGameplay() override;

  private:
    GameStateMachine& _machine;
};

// The endless run's state, which spends the ticket and starts the run; without a ticket it refuses with a
// warning in the log and the menu stays as it was.
class EndlessModeStateEntry final : public IEndlessModeEntry {
  public:
    explicit EndlessModeStateEntry(GameStateMachine& machine) : _machine(machine) {}
    void EnterEndlessMode() override;

  private:
    GameStateMachine& _machine;
};

}  // namespace quorvane
