#pragma once
// The run machine of a stage: the round's states, and the stage's own ends (victory, defeat, surrender)
// with the resume of an interrupted run and the revive.

#include "battle/run/gameplay_state_machine.h"

namespace quorvane {

class StageGameplayStateMachine final : public GameplayStateMachine {
  public:
    StageGameplayStateMachine(di::Container& container, BattleClock& clock);

  protected:
    void RegisterModeStates() override;
};

}  // namespace quorvane
