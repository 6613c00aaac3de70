/*
 * Turns the slot states of a grid and a set of placement rules into one chosen position.
 * FindPosition first gathers the empty and the upgradable slots, then settles between building
 * anew and upgrading. Upgrades go to the highest level, while new placements are judged by their
 * neighbors. Remaining ties between new placements are broken by a draw. Nothing is stored between
 * calls and the grid is only read, so the result depends on the grid, the rules and the random
 * channel.
 */
#include "battle/board/building_placement_resolver.h"

#include "battle/board/building_slot_grid.h"
#include "battle/buildings/base_building.h"
#include "battle/buildings/building_runtime.h"
#include "core/random/random_service.h"
#include "defs/buildings/base_building_data.h"
#include "defs/buildings/building_placement_rules.h"

#include <algorithm>

namespace quorvane {

namespace {

std::vector<GridPosition> PositionsInState(const BuildingSlotGrid& grid, BuildingSlotState state) {
    std::vector<GridPosition> positions;
    for (const BuildingSlot* slot : grid.Slots())
        if (slot->State() == state)
            positions.push_back(slot->Position());
    return positions;
}

// The index of the entry in the list, or none.
template <class List, class Value>
std::optional<std::size_t> IndexIn(const List& list, const Value& value) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i] == value)
            return i;
    return std::nullopt;
}

// Matches by address, not by content: the building must use the very data object the rules refer
// to. A lower index means a higher priority.
std::optional<std::size_t> NeighborPriorityIndex(const BuildingPlacementRules& rules,
                                                 const BaseBuildingData* data) {
    const auto& priority = rules.NeighborPriority();
    for (std::size_t i = 0; i < priority.size(); ++i)
        if (priority[i].Get() == data)
            return i;
    return std::nullopt;
}

// The candidates that share the highest score, picked among uniformly.
template <class Score>
std::optional<GridPosition> PickBest(const std::vector<GridPosition>& candidates, Score score) {
    std::vector<GridPosition> best;
    int bestScore = 0;
    for (GridPosition candidate : candidates) {
        const int value = score(candidate);
        // The empty test lets the first candidate set the mark whatever its score, even a negative
        // one. A new best falls through to the equality test below, which adds it. Scores 2, 5, 5,
        // 1 leave the two fives, and one of them is drawn.
        if (best.empty() || value > bestScore) {
            best.clear();
            bestScore = value;
        }
        if (value == bestScore)
            best.push_back(candidate);
    }
    return BuildingPlacementResolver::GetRandomFromList(best);
}

}  // namespace

std::optional<GridPosition> BuildingPlacementResolver::FindPosition(const BuildingSlotGrid& grid,
                                                                    const BuildingPlacementRules& rules) {
    const std::vector<GridPosition> newSlots = GetAvailablePlacementSlots(grid);
    const std::vector<GridPosition> upgradeSlots = GetAvailableUpgradeSlots(grid);
    switch (rules.PlacementPreference()) {
        case PlacementPreference::RANDOM:
            // The coin is tossed only when there is a real choice. With just one kind of slot on
            // offer, control leaves the switch and the fallback takes that kind without using a
            // draw for the decision.
            if (!newSlots.empty() && !upgradeSlots.empty()) {
                if (RandomService::GetFloat(0, 1, RandomChannels::Building) < 0.5f)
                    return ScoreAndPickSlot(grid, newSlots, rules);
                return PickHighestLevelUpgrade(grid, upgradeSlots);
            }
            break;
        case PlacementPreference::PREFER_NEW_SLOT:
            // With a minimum of 3 and two empty slots, this is passed over: an upgrade is taken if
            // there is one, otherwise the fallback still uses one of the two slots.
            if (static_cast<int>(newSlots.size()) >= rules.MinEmptySlotsForNewPlacement())
                return ScoreAndPickSlot(grid, newSlots, rules);
            break;
        case PlacementPreference::PREFER_UPGRADE:
            break;
    }
    // Shared fallback of all preferences: upgrades first, then new slots. When both lists are
    // empty, the scoring returns none.
    if (!upgradeSlots.empty())
        return PickHighestLevelUpgrade(grid, upgradeSlots);
    return ScoreAndPickSlot(grid, newSlots, rules);
}

std::vector<GridPosition> BuildingPlacementResolver::GetAvailablePlacementSlots(
    const BuildingSlotGrid& grid) {
    return PositionsInState(grid, BuildingSlotState::PLACEMENT_AVAILABLE);
}

std::vector<GridPosition> BuildingPlacementResolver::GetAvailableUpgradeSlots(const BuildingSlotGrid& grid) {
    return PositionsInState(grid, BuildingSlotState::UPGRADE_AVAILABLE);
}

std::optional<GridPosition> BuildingPlacementResolver::GetRandomFromList(
    const std::vector<GridPosition>& positions) {
    if (positions.empty())
        return std::nullopt;
    return positions[RandomService::GetInt(0, static_cast<std::int32_t>(positions.size()),
                                           RandomChannels::Building)];
}

std::vector<GridPosition> BuildingPlacementResolver::GetExpandableSlots(const BuildingSlotGrid& grid) {
    std::vector<GridPosition> positions;
    for (const BuildingSlot* slot : grid.Slots())
        if (slot->State() == BuildingSlotState::LOCKED && grid.HasUnlockedNeighbor(slot->Position()))
            positions.push_back(slot->Position());
    return positions;
}

std::optional<GridPosition> BuildingPlacementResolver::PickHighestLevelUpgrade(
    const BuildingSlotGrid& grid, const std::vector<GridPosition>& upgradeSlots) {
    // The optional marks whether anything was found, so a building at level index 0 still counts
    // although highestLevel starts at 0. Levels 1, 3, 3 give the second slot.
    std::optional<GridPosition> highest;
    int highestLevel = 0;
    for (GridPosition position : upgradeSlots) {
        const BaseBuilding* building = grid.GetSlot(position).Building();
        if (building == nullptr)
            continue;
        // Equal levels keep the first in scan order.
        const int level = building->Runtime().LevelIndex();
        if (!highest || level > highestLevel) {
            highest = position;
            highestLevel = level;
        }
    }
    // The draw is reached only if no listed slot holds a building; an empty list still gives none.
    return highest ? highest : GetRandomFromList(upgradeSlots);
}

std::optional<GridPosition> BuildingPlacementResolver::ScoreAndPickSlot(
    const BuildingSlotGrid& grid, const std::vector<GridPosition>& candidates,
    const BuildingPlacementRules& rules) {
    if (candidates.empty())
        return std::nullopt;
    switch (rules.NeighborQuantityPreference()) {
        case NeighborQuantityPreference::MAXIMUM_EMPTY:
            return PickBest(candidates, [&](GridPosition position) {
                return grid.GetSlot(position).EmptyNeighborCount();
            });
        case NeighborQuantityPreference::MAXIMUM_NEIGHBORS:
            return PickSlotWithBestNeighborScore(grid, candidates, rules);
        // Any other preference does not rank by neighbor count; listed neighbors merely narrow the
        // draw.
        default:
            return PickSlotNearPrioritizedOrRandom(grid, candidates, rules);
    }
}

std::optional<GridPosition> BuildingPlacementResolver::PickSlotWithBestNeighborScore(
    const BuildingSlotGrid& grid, const std::vector<GridPosition>& candidates,
    const BuildingPlacementRules& rules) {
    const int neighborCount = static_cast<int>(rules.NeighborPriority().size());
    const int typeCount = static_cast<int>(rules.BuildingTypePriority().size());
    // Scores add up over all neighbors. With 2 listed buildings and 3 listed types, the buildings
    // are worth 5 and 4 and the types 3, 2 and 1. A single listed building therefore beats a
    // single type match, but two neighbors of the first type (6) beat one top building (5).
    return PickBest(candidates, [&](GridPosition position) {
        int score = 0;
        for (const BuildingSlot* neighbor : grid.GetSlot(position).Neighbors()) {
            const BaseBuilding* building = neighbor->Building();
            if (building == nullptr)
                continue;
            const BaseBuildingData& data = building->BuildingData();
            // A neighbor counts once, by its building entry if it has one and by its type only
            // otherwise. Unlisted neighbors add nothing, so when no candidate has a listed
            // neighbor all tie at 0 and the pick is uniform.
            if (const auto i = NeighborPriorityIndex(rules, &data))
                score += neighborCount - static_cast<int>(*i) + typeCount;
            else if (const auto j = IndexIn(rules.BuildingTypePriority(), data.BuildingType()))
                score += typeCount - static_cast<int>(*j);
        }
        return score;
    });
}

std::optional<GridPosition> BuildingPlacementResolver::PickSlotNearPrioritizedOrRandom(
    const BuildingSlotGrid& grid, const std::vector<GridPosition>& candidates,
    const BuildingPlacementRules& rules) {
    if (rules.NeighborPriority().empty() && rules.BuildingTypePriority().empty())
        return GetRandomFromList(candidates);
    // This is a filter, not a score: one listed neighbor qualifies a slot as much as several do,
    // and the position in the priority lists makes no difference.
    std::vector<GridPosition> near;
    for (GridPosition position : candidates) {
        const auto neighbors = grid.GetSlot(position).Neighbors();
        const bool isNear =
            std::any_of(neighbors.begin(), neighbors.end(), [&](const BuildingSlot* neighbor) {
                const BaseBuilding* building = neighbor->Building();
                return building != nullptr &&
                       (NeighborPriorityIndex(rules, &building->BuildingData()) ||
                        IndexIn(rules.BuildingTypePriority(), building->BuildingData().BuildingType()));
            });
        if (isNear)
            near.push_back(position);
    }
    // If no candidate touches a listed building or type, the whole list is drawn from, so the
    // preference never prevents a placement.
    return GetRandomFromList(near.empty() ? candidates : near);
}

}  // namespace quorvane
