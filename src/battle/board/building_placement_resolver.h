#pragma once
// Chooses a slot for the card picked up on a board, by authored rules, for the hands that play without a
// finger: the arena's opponent and the placement simulator. It only chooses; the caller plays the card on
// the chosen slot by the slot's state. The grid must be in placement mode for the card, so each list
// below reads the states the card gave the slots, in scan order. Draws are on the "building" channel.

#include "battle/board/grid_position.h"

#include <optional>
#include <vector>

namespace quorvane {

class BuildingPlacementRules;
class BuildingSlotGrid;

class BuildingPlacementResolver {
  public:
    // None when nothing fits.
    static std::optional<GridPosition> FindPosition(const BuildingSlotGrid& grid,
                                                    const BuildingPlacementRules& rules);
    static std::vector<GridPosition> GetAvailablePlacementSlots(const BuildingSlotGrid& grid);
    static std::vector<GridPosition> GetAvailableUpgradeSlots(const BuildingSlotGrid& grid);
    // Uniformly; none for an empty list.
    static std::optional<GridPosition> GetRandomFromList(const std::vector<GridPosition>& positions);
    // LOCKED slots next to an open one: what the simulator opens when nothing fits.
    static std::vector<GridPosition> GetExpandableSlots(const BuildingSlotGrid& grid);

  private:
    static std::optional<GridPosition> PickHighestLevelUpgrade(const BuildingSlotGrid& grid,
                                                               const std::vector<GridPosition>& upgradeSlots);
    static std::optional<GridPosition> ScoreAndPickSlot(const BuildingSlotGrid& grid,
                                                        const std::vector<GridPosition>& candidates,
                                                        const BuildingPlacementRules& rules);
    static std::optional<GridPosition> PickSlotWithBestNeighborScore(
        const BuildingSlotGrid& grid, const std::vector<GridPosition>& candidates,
        const BuildingPlacementRules& rules);
    static std::optional<GridPosition> PickSlotNearPrioritizedOrRandom(
        const BuildingSlotGrid& grid, const std::vector<GridPosition>& candidates,
        const BuildingPlacementRules& rules);
};

}  // namespace quorvane
