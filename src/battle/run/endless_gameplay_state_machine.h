#pragma once
// The run machine of an endless run: the round's states, the resume of an interrupted run, and the
// endless end, which both the fallen castle and a surrender lead to. It has no victory: no wave is the last.

#include "battle/run/gameplay_state_machine.h"

namespace quorvane {

class EndlessGameplayStateMachine final : public GameplayStateMachine {
  public:
    EndlessGameplayStateMachine(di::Container& container, BattleClock& clock);

  protected:
    void RegisterModeStates() override;
};

}  // namespace quorvane
