#pragma once
// After a wave: the boss chest's rune offer. Until the chest is part of the run no wave leaves one, so the
// run passes straight on to the mystery card shop.

#include "battle/run/base_gameplay_state.h"

namespace quorvane {

class BossChestUpgradeState : public BaseGameplayState {
  public:
    void Enter() override;
};

}  // namespace quorvane
