#pragma once
// The level-up offers of the round, before placement: with none pending, the board is prepared and the
// run goes to placement in the same frame; otherwise the offers open after 0.3 s of game time, the board
// is prepared behind each offer once its cards are on screen, and placement follows the last one.

#include "battle/run/base_gameplay_state.h"
#include "engine/base/event.h"

namespace quorvane {

class BuildingPhasePreparation;
class ILevelUpOffers;

class PendingUpgradeState : public BaseGameplayState {
  public:
    static constexpr float OFFER_DELAY = 0.3f;

    PendingUpgradeState(ILevelUpOffers& levelUpOffers, BuildingPhasePreparation& preparation);

    void Enter() override;
    void Exit() override;

  private:
    ILevelUpOffers& _levelUpOffers;
    BuildingPhasePreparation& _preparation;
    Connections _connections;
};

}  // namespace quorvane
