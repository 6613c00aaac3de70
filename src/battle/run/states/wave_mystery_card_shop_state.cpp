#include "battle/run/states/wave_mystery_card_shop_state.h"

#include "battle/run/gameplay_state_machine.h"
#include "battle/run/states/pending_upgrade_state.h"

namespace quorvane {

void WaveMysteryCardShopState::Enter() {
    StateMachine().Enter<PendingUpgradeState>();
}

}  // namespace quorvane
