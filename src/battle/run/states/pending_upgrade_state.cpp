/*
 * Chooses between going straight to placement and showing the offers first; the board is prepared
 * on both paths.
 */
#include "battle/run/states/pending_upgrade_state.h"

#include "battle/run/building_phase_preparation.h"
#include "battle/run/gameplay_state_machine.h"
#include "battle/run/level_up_offers.h"
#include "battle/run/states/building_placement_state.h"

namespace quorvane {

PendingUpgradeState::PendingUpgradeState(ILevelUpOffers& levelUpOffers, BuildingPhasePreparation& preparation)
    : _levelUpOffers(levelUpOffers), _preparation(preparation) {}

void PendingUpgradeState::Enter() {
    // No offer will raise OnUpgradesSpawned on this path, so Prepare is called directly.
    if (!_levelUpOffers.HasPendingLevelUps()) {
        _preparation.Prepare();
        StateMachine().Enter<BuildingPlacementState>();
        return;
    }
    // Prepare runs on every signal: three offers in a row prepare the board three times.
    _connections += _levelUpOffers.OnUpgradesSpawned().Connect([this] { _preparation.Prepare(); });
    Delay(OFFER_DELAY, [this] {
        _levelUpOffers.DisplayLevelUpUpgrades(
            WhileEntered([this] { StateMachine().Enter<BuildingPlacementState>(); }));
    });
}

void PendingUpgradeState::Exit() {
    _connections.Clear();
}

}  // namespace quorvane
