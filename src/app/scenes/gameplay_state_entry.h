#pragma once
// The menu's way into a stage run: the application's battle state.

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

}  // namespace quorvane
