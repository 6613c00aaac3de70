#pragma once
// After a wave: the mystery card shop. Until the shop is part of the run no card can be bought, so the run
// passes straight on to the pending level-up offers.

#include "battle/run/base_gameplay_state.h"

namespace quorvane {

class WaveMysteryCardShopState : public BaseGameplayState {
  public:
    void Enter() override;
};

}  // namespace quorvane
