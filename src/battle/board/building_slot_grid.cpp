/*
 * Builds the board's slots, links them to their neighbours and decides what state each one shows
 * while a card is picked up or the board is being expanded. Placement mode writes GetActiveState's
 * answer into the slots that are not LOCKED, and HasValidPlacement asks the same question without
 * touching them. Expanding opens locked slots and lowers the locked count. Whether an empty slot
 * is left is cached and announced when it flips; building events refresh it through connections,
 * but code that opens slots has to refresh it itself.
 */
#include "battle/board/building_slot_grid.h"

#include "battle/board/card_targets.h"
#include "battle/buildings/base_building.h"
#include "defs/buildings/action_card_data.h"
#include "defs/upgrades/building_upgrades.h"

#include <algorithm>

namespace quorvane {

namespace {

// The action cards never build on an empty slot.
bool IsActionCard(const BaseBuildingData& data) {
    return dynamic_cast<const ActionCardData*>(&data) != nullptr;
}

}  // namespace

BuildingSlotGrid::BuildingSlotGrid(GameplayInventorySystem* inventorySystem)
    : _inventorySystem(inventorySystem) {
    for (int x = 0; x < GRID_SIZE; ++x)
        for (int y = 0; y < GRID_SIZE; ++y) {
            const GridPosition position{x, y};
            _slots[x][y] = std::make_unique<BuildingSlot>(position);
            // Slots start in DEFAULT, so only those outside the inner square need a state here.
            if (!IsInnerSlot(position))
                _slots[x][y]->SetState(BuildingSlotState::LOCKED);
        }
    // Linking needs a second pass, because a slot's neighbours may come later in the order and
    // must exist before their addresses are taken.
    for (BuildingSlot* slot : Slots()) {
        std::vector<BuildingSlot*> neighbors;
        for (GridPosition neighbor : GetNeighborPositions(slot->Position()))
            neighbors.push_back(&GetSlot(neighbor));
        slot->InitializeNeighbors(std::move(neighbors));
    }
    for (BuildingSlot* slot : Slots()) {
        _connections += slot->OnBuildingPlaced.Connect([this](BaseBuilding&) { RecalculateEmptySlots(); });
        _connections += slot->OnBuildingDestroyed.Connect([this](BaseBuilding&) { RecalculateEmptySlots(); });
    }
    _lockedSlotsCount = CountLockedSlots();
    // The starting value is set directly instead of through RecalculateEmptySlots, so construction
    // raises no event.
    _hasEmptySlots = std::any_of(_slots.begin(), _slots.end(), [](const auto& column) {
        return std::any_of(column.begin(), column.end(), [](const auto& slot) { return slot->IsEmpty(); });
    });
}

BuildingSlotGrid::~BuildingSlotGrid() = default;

std::vector<IUnitSpawnBuilding*> BuildingSlotGrid::UnitSpawnBuildings() {
    std::vector<IUnitSpawnBuilding*> buildings;
    for (BuildingSlot* slot : Slots())
        if (auto* spawner = dynamic_cast<IUnitSpawnBuilding*>(slot->Building()))
            buildings.push_back(spawner);
    return buildings;
}

std::vector<IMirrorBuilding*> BuildingSlotGrid::MirrorBuildings() {
    std::vector<IMirrorBuilding*> buildings;
    for (BuildingSlot* slot : Slots())
        if (auto* mirror = dynamic_cast<IMirrorBuilding*>(slot->Building()))
            buildings.push_back(mirror);
    return buildings;
}

// The order is by x and then by y: (0, 0), (0, 1) and so on, before (1, 0). The lists of spawners,
// mirrors and expanded slots inherit it.
std::vector<BuildingSlot*> BuildingSlotGrid::Slots() const {
    std::vector<BuildingSlot*> slots;
    slots.reserve(GRID_SIZE * GRID_SIZE);
    for (const auto& column : _slots)
        for (const auto& slot : column)
            slots.push_back(slot.get());
    return slots;
}

// Neighbours share an edge, not a corner, and come in a fixed order: y + 1, y - 1, x - 1, x + 1.
// Places off the board are left out, so (0, 0) yields only (0, 1) and (1, 0).
std::vector<GridPosition> BuildingSlotGrid::GetNeighborPositions(GridPosition position) const {
    std::vector<GridPosition> neighbors;
    for (GridPosition candidate :
         {GridPosition{position.x, position.y + 1}, GridPosition{position.x, position.y - 1},
          GridPosition{position.x - 1, position.y}, GridPosition{position.x + 1, position.y}})
        if (IsValidGridPosition(candidate))
            neighbors.push_back(candidate);
    return neighbors;
}

bool BuildingSlotGrid::IsValidGridPosition(GridPosition position) {
    return position.x >= 0 && position.x < GRID_SIZE && position.y >= 0 && position.y < GRID_SIZE;
}

// Both ends belong to the inner square, unlike the upper bound in IsValidGridPosition.
bool BuildingSlotGrid::IsInnerSlot(GridPosition position) {
    return position.x >= INNER_START && position.x <= INNER_END && position.y >= INNER_START &&
           position.y <= INNER_END;
}

bool BuildingSlotGrid::HasUnlockedNeighbor(GridPosition position) const {
    const auto neighbors = GetSlot(position).Neighbors();
    return std::any_of(neighbors.begin(), neighbors.end(),
                       [](const BuildingSlot* slot) { return !slot->IsLocked(); });
}

void BuildingSlotGrid::ActivatePlacementMode(const AddBuildingUpgrade& card) {
    DropPreview(true);
    const BaseBuildingData* data = card.BaseBuildingData();
    for (BuildingSlot* slot : Slots()) {
        if (slot->State() == BuildingSlotState::LOCKED)
            continue;
        // The state must be set before the skin, because UpdateSkinForPlacement tells the building
        // whether its slot is DISABLED.
        slot->SetState(GetActiveState(slot->Building(), card));
        if (data != nullptr)
            slot->UpdateSkinForPlacement(*data);
    }
}

void BuildingSlotGrid::DeactivatePlacementMode() {
    DropPreview(true);
    for (BuildingSlot* slot : Slots()) {
        if (slot->State() == BuildingSlotState::LOCKED)
            continue;
        slot->ResetSkinActive();
        // An occupied slot rests in DISABLED, the same state AttachBuilding gives it, and a free
        // one in DEFAULT.
        slot->SetState(slot->Building() != nullptr ? BuildingSlotState::DISABLED
                                                   : BuildingSlotState::DEFAULT);
    }
}

// A card without building data can act nowhere. On an empty slot an action card is refused and any
// other card may build; on a building CanCardActOnBuilding decides. Locked slots are not
// recognised here, so callers skip them first.
BuildingSlotState BuildingSlotGrid::GetActiveState(BaseBuilding* building,
                                                   const AddBuildingUpgrade& card) const {
    const BaseBuildingData* data = card.BaseBuildingData();
    if (data == nullptr)
        return BuildingSlotState::DISABLED;
    if (building == nullptr)
        return IsActionCard(*data) ? BuildingSlotState::DISABLED : BuildingSlotState::PLACEMENT_AVAILABLE;
    return CanCardActOnBuilding(*data, *building, _inventorySystem) ? BuildingSlotState::UPGRADE_AVAILABLE
                                                                    : BuildingSlotState::DISABLED;
}

// Works from the buildings and not from the states shown, so it can be asked for a card that is
// not picked up.
bool BuildingSlotGrid::HasValidPlacement(const AddBuildingUpgrade& card) const {
    for (BuildingSlot* slot : Slots()) {
        if (slot->State() == BuildingSlotState::LOCKED)
            continue;
        const BuildingSlotState state = GetActiveState(slot->Building(), card);
        if (state == BuildingSlotState::PLACEMENT_AVAILABLE || state == BuildingSlotState::UPGRADE_AVAILABLE)
            return true;
    }
    return false;
}

void BuildingSlotGrid::ActivateExpandMode() {
    for (BuildingSlot* slot : Slots())
        if (slot->State() == BuildingSlotState::LOCKED && HasUnlockedNeighbor(slot->Position()))
            slot->SetState(BuildingSlotState::LOCKED_EXPAND);
}

void BuildingSlotGrid::DeactivateExpandMode() {
    for (BuildingSlot* slot : Slots())
        if (slot->State() == BuildingSlotState::LOCKED_EXPAND)
            slot->SetState(BuildingSlotState::LOCKED);
}

// Call this only for a locked slot: the count goes down by one without a check.
void BuildingSlotGrid::ExpandSlot(GridPosition position) {
    BuildingSlot& slot = GetSlot(position);
    const BuildingSlotState oldState = slot.State();
    // An opened slot is no longer part of a preview that would put its locked state back.
    _savedNeighborStates.erase(position);
    slot.SetState(BuildingSlotState::DEFAULT);
    --_lockedSlotsCount;
    // While expand mode is on, the newly opened slot makes its LOCKED neighbours reachable, so
    // they are offered at once. The old state is read before it is overwritten, as it is what
    // tells that the mode is on.
    if (oldState == BuildingSlotState::LOCKED_EXPAND)
        for (BuildingSlot* neighbor : slot.Neighbors())
            if (neighbor->State() == BuildingSlotState::LOCKED)
                neighbor->SetState(BuildingSlotState::LOCKED_EXPAND);
    // Needed because the grid's connections cover buildings arriving and leaving, not slots being
    // opened.
    RecalculateEmptySlots();
}

void BuildingSlotGrid::UnlockLockedNeighbors(GridPosition position) {
    for (BuildingSlot* neighbor : GetSlot(position).Neighbors()) {
        // Open neighbours are passed over, so the count falls by exactly the slots opened here:
        // two locked neighbours lower it by 2.
        if (!neighbor->IsLocked())
            continue;
        _savedNeighborStates.erase(neighbor->Position());
        neighbor->SetState(BuildingSlotState::DEFAULT);
        --_lockedSlotsCount;
    }
    RecalculateEmptySlots();
}

// Inner slots are left out because they start open; only outer slots that were opened later need
// saving.
std::vector<GridPosition> BuildingSlotGrid::GetExpandedSlots() const {
    std::vector<GridPosition> positions;
    for (BuildingSlot* slot : Slots())
        if (!IsInnerSlot(slot->Position()) && !slot->IsLocked())
            positions.push_back(slot->Position());
    return positions;
}

// Run this before buildings are restored, since it resets each slot to DEFAULT and buildings are
// refused on locked ones. Positions off the board or in the inner square are ignored.
void BuildingSlotGrid::RestoreExpandedSlots(const std::vector<GridPosition>& positions) {
    for (GridPosition position : positions)
        if (IsValidGridPosition(position) && !IsInnerSlot(position))
            GetSlot(position).SetState(BuildingSlotState::DEFAULT);
    // The count is taken anew instead of lowered per position, so a repeated position or an
    // already open slot does not distort it.
    _lockedSlotsCount = CountLockedSlots();
    RecalculateEmptySlots();
}

void BuildingSlotGrid::RecalculateEmptySlots() {
    bool hasEmptySlots = false;
    for (BuildingSlot* slot : Slots())
        hasEmptySlots = hasEmptySlots || slot->IsEmpty();
    if (hasEmptySlots == _hasEmptySlots)
        return;
    // Stored before the event, so a listener that asks the grid reads the value it was just given.
    _hasEmptySlots = hasEmptySlots;
    OnHasEmptySlotsChanged(hasEmptySlots);
}

int BuildingSlotGrid::CountLockedSlots() const {
    const auto slots = Slots();
    return static_cast<int>(
        std::count_if(slots.begin(), slots.end(), [](const BuildingSlot* slot) { return slot->IsLocked(); }));
}

}  // namespace quorvane
