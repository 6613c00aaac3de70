#pragma once
// The hand of building cards of one board: the cards that in-run upgrades, opening hands, shop buys and
// deconstructed buildings deal to it, in the order they came, and the one card the player has picked up.
// Card play consumes the picked-up card. Cards are told apart by identity and shared with the views, so a
// card that left the hand stays valid for whoever still shows it.

#include "battle/board/building_upgrade_runtime.h"
#include "engine/base/event.h"

#include <memory>
#include <string>
#include <vector>

namespace quorvane {

class AddBuildingUpgrade;
class GameplayUpgradeCollection;

using BuildingCard = std::shared_ptr<BuildingUpgradeRuntime>;

class BuildingPlacementHand {
  public:
    Event<const BuildingCard&> OnBuildingAdded;
    // With the card that left.
    Event<const BuildingCard&> OnBuildingRemoved;
    Event<> OnSelectedBuildingChanged;

    int PendingBuildingsCount() const { return static_cast<int>(_pendingBuildings.size()); }
    // None while no card is picked up.
    const BuildingCard& SelectedBuilding() const { return _selectedBuilding; }

    // Deals a new card of the building card to the end of the hand.
    BuildingCard AddPendingBuilding(const AddBuildingUpgrade& addedUpgrade);
    // A picked-up card is put down first; the removal is announced even for a card not held.
    void RemovePendingBuilding(const BuildingCard& card);
    // None puts the card down; callers pass held cards.
    void SelectUpgrade(const BuildingCard& card);
    void DeselectBuilding();
    // A copy, in hand order.
    std::vector<BuildingCard> GetPendingBuildings() const { return _pendingBuildings; }

    // The snapshot's hand: one guid per card, in hand order; the picked-up card is not remembered.
    std::vector<std::string> GetPendingBuildingGuids() const;
    // Deals the building cards of the guids again; guids that are unknown or name another kind are skipped.
    void RestorePendingBuildings(const std::vector<std::string>& guids,
                                 const GameplayUpgradeCollection& upgradeCollection);

  private:
    std::vector<BuildingCard> _pendingBuildings;
    BuildingCard _selectedBuilding;
};

}  // namespace quorvane
