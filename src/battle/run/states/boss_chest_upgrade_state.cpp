#include "battle/run/states/boss_chest_upgrade_state.h"

#include "battle/run/gameplay_state_machine.h"
#include "battle/run/states/wave_mystery_card_shop_state.h"

namespace quorvane {

void BossChestUpgradeState::Enter() {
    StateMachine().Enter<WaveMysteryCardShopState>();
}

}  // namespace quorvane
