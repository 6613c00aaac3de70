#pragma once
// Whether the hand of a board still holds a card that can be played there. Only building cards and
// level-up cards count: a building card while a slot is empty or its building can still merge it, a
// level-up card while a building accepts it. Buff, resource-buff, destroy-expand, reforge and deconstruct
// cards never count, so they never hold the first wave's Fight button back.

namespace quorvane {

class BuildingPlacementHand;
class BuildingRepository;
class BuildingSlotGrid;
class BuildingUpgradeRuntime;

class PlaceableCardChecker {
  public:
    PlaceableCardChecker(const BuildingPlacementHand& placementHand, const BuildingSlotGrid& slotGrid,
                         const BuildingRepository& buildingRepository);

    bool HasAnyPlaceableCard() const;
    bool CanPlaceCard(const BuildingUpgradeRuntime& card) const;

  private:
    const BuildingPlacementHand& _placementHand;
    const BuildingSlotGrid& _slotGrid;
    const BuildingRepository& _buildingRepository;
};

}  // namespace quorvane
