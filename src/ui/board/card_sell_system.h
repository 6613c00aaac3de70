#pragma once
// Selling hand cards for the run's currency: any picked-up card, of any kind, sells for the same price
// set in the run's config, and the sale has no other condition. The sale of the hand's last card is
// announced just before it goes, since the placement state then moves the run on.

#include "engine/base/event.h"

#include <memory>

namespace quorvane {

class BuildingPlacementHand;
class BuildingUpgradeRuntime;
class GameplayConfig;
class GameplayInventorySystem;
class RunMissionSteps;

class CardSellSystem {
  public:
    // Without mission steps no analytics step is sent.
    CardSellSystem(BuildingPlacementHand& buildingPlacementHand,
                   GameplayInventorySystem& gameplayInventorySystem, const GameplayConfig& gameplayConfig,
                   RunMissionSteps* missionSteps);

    Event<> OnLastCardSelling;
    Event<> OnCardSold;

    // Nothing while no card is picked up.
    void SellActiveCard();
    void SellCard(const std::shared_ptr<BuildingUpgradeRuntime>& card);

  private:
    BuildingPlacementHand& _buildingPlacementHand;
    GameplayInventorySystem& _gameplayInventorySystem;
    const GameplayConfig& _gameplayConfig;
    RunMissionSteps* _missionSteps;
};

}  // namespace quorvane
