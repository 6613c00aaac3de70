/*
 * Turns a hand card into currency: the card leaves the hand first, then the price is paid, the
 * mission step is tracked and the sale is announced. SellActiveCard adds the check for the last
 * card and hands over to SellCard.
 */
#include "ui/board/card_sell_system.h"

#include "battle/board/building_placement_hand.h"
#include "battle/run/inventory/gameplay_inventory_system.h"
#include "battle/run/run_mission_steps.h"
#include "battle/run/upgrades/gameplay_config.h"
#include "core/analytics/vantor_analytics_constants.h"
#include "defs/items/inventory_item_data.h"

namespace quorvane {

CardSellSystem::CardSellSystem(BuildingPlacementHand& buildingPlacementHand,
                               GameplayInventorySystem& gameplayInventorySystem,
                               const GameplayConfig& gameplayConfig, RunMissionSteps* missionSteps)
    : _buildingPlacementHand(buildingPlacementHand),
      _gameplayInventorySystem(gameplayInventorySystem),
      _gameplayConfig(gameplayConfig),
      _missionSteps(missionSteps) {}

void CardSellSystem::SellActiveCard() {
    // A copy: the removal clears the selection it refers to.
    const BuildingCard selected = _buildingPlacementHand.SelectedBuilding();
    if (!selected)
        return;
    // Counted before the removal, so 1 means the selected card is the last. A direct call to
    // SellCard doesn't raise this event.
    if (_buildingPlacementHand.PendingBuildingsCount() == 1)
        OnLastCardSelling();
    SellCard(selected);
}

void CardSellSystem::SellCard(const std::shared_ptr<BuildingUpgradeRuntime>& card) {
    // Keeps the card alive through the removal, even if the caller's reference belongs to the
    // hand.
    const BuildingCard sold = card;
    _buildingPlacementHand.RemovePendingBuilding(sold);
    // Without a currency item nothing is paid, but the card is still gone and the sale still
    // announced.
    if (const InventoryItemData* currency = _gameplayConfig.GameplayCurrencyItem())
        _gameplayInventorySystem.AddAmount(currency->Guid(), _gameplayConfig.CardSellPrice());
    if (_missionSteps != nullptr)
        _missionSteps->TrackWaveStep(VantorAnalyticsConstants::StepSell);
    OnCardSold();
}

}  // namespace quorvane
