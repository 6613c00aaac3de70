/*
 * Lights candidate slots in a changing random pattern while a card that targets random buildings
 * is picked up. Tick notices a change of card and restarts the cycle, then ages the lit slots,
 * lights new ones and updates the buildings' skins, in that order. Slots are drawn from a pool of
 * unused candidates that is refilled when none of it can be lit, which spreads the light over the
 * board. If the card reaches every candidate, all are lit at once and the cycle stands still.
 */
#include "ui/board/random_target_highlight_system.h"

#include "battle/board/building_placement_hand.h"
#include "battle/board/building_slot.h"
#include "battle/board/building_slot_grid.h"
#include "battle/buildings/base_building.h"
#include "battle/buildings/building_repository.h"
#include "core/random/random_service.h"
#include "defs/buildings/building_data.h"
#include "defs/upgrades/building_upgrades.h"

#include <algorithm>

namespace quorvane {
namespace {

const PowerUpBuildingData* RandomTargetCard(const BuildingPlacementHand& hand) {
    const BuildingCard& selected = hand.SelectedBuilding();
    if (!selected)
        return nullptr;
    // The cast gives null both for a card without a building and for one of another kind, so
    // neither starts a cycle.
    const auto* powerUp =
        dynamic_cast<const PowerUpBuildingData*>(selected->UpgradeData().BaseBuildingData());
    return powerUp != nullptr && powerUp->TargetsRandomBuildings() ? powerUp : nullptr;
}

}  // namespace

RandomTargetHighlightSystem::RandomTargetHighlightSystem(BuildingPlacementHand& placementHand,
                                                         BuildingSlotGrid& buildingSlotGrid,
                                                         BuildingRepository& buildingRepository)
    : _placementHand(placementHand),
      _buildingSlotGrid(buildingSlotGrid),
      _buildingRepository(buildingRepository) {}

void RandomTargetHighlightSystem::Tick(float unscaledDeltaTime) {
    const PowerUpBuildingData* card = RandomTargetCard(_placementHand);
    // Putting the card down counts as a change too: the restart with null empties the lists, and
    // the check below then ends each Tick.
    if (card != _activeBuildingData)
        RestartCycle(card);
    if (_isHighlightingAllCandidates || _candidateSlots.empty())
        return;
    UpdateActiveHighlights(unscaledDeltaTime);
    UpdateSpawnTimer(unscaledDeltaTime);
    UpdateBuildingLooks();
}

// A slot whose building has left since it was lit is skipped.
std::vector<BaseBuilding*> RandomTargetHighlightSystem::GetHighlightedBuildings() const {
    _highlightedBuildings.clear();
    for (const ActiveHighlight& highlight : _activeHighlights)
        if (BaseBuilding* building = highlight.Slot->Building())
            _highlightedBuildings.push_back(building);
    return _highlightedBuildings;
}

void RandomTargetHighlightSystem::RestartCycle(const PowerUpBuildingData* card) {
    // Slot states are not written back: the grid's placement mode sets them whenever the selection changes.
    _activeHighlights.clear();
    _candidateSlots.clear();
    _unusedCandidates.clear();
    _activeBuildingData = card;
    _lastReleasedSlot = nullptr;
    _spawnTimer = 0;
    _isHighlightingAllCandidates = false;
    if (card == nullptr)
        return;
    // Judged on the standing building, as the played card judges it: one its modules would not change
    // (at its top level, its squad full) is never lit.
    for (BaseBuilding* building : _buildingRepository.Buildings())
        if (CanAffectBuilding(*card, *building))
            _candidateSlots.push_back(&_buildingSlotGrid.GetSlot(building->Runtime().SlotGridPosition()));
    // The pool starts full, so the first picks are all different.
    _unusedCandidates = _candidateSlots;
    const int count = card->RandomTargetCount();
    // With 3 targets and 5 candidates the light wanders; with 5 targets or more there is nothing
    // to choose.
    if (count < static_cast<int>(_candidateSlots.size()))
        StartStaggeredHighlights(count);
    else
        HighlightAllCandidates();
}

// Tick returns early while the flag is set, so these durations never run down and the slots stay
// lit until the card changes.
void RandomTargetHighlightSystem::HighlightAllCandidates() {
    _isHighlightingAllCandidates = true;
    for (BuildingSlot* slot : _candidateSlots)
        AddHighlight(*slot, HIGHLIGHT_DURATION);
}

void RandomTargetHighlightSystem::StartStaggeredHighlights(int count) {
    if (count <= 0)
        return;
    // For a count of 3 the first highlights last the full duration, two thirds and one third of
    // it. One then ends about every third, just as the spawn timer lights the next, so about 3
    // stay lit.
    _spawnInterval = HIGHLIGHT_DURATION / static_cast<float>(count);
    _spawnTimer = _spawnInterval;
    for (int i = 0; i < count; ++i)
        HighlightRandomCandidate(HIGHLIGHT_DURATION - _spawnInterval * static_cast<float>(i));
}

// The state is saved before it is overwritten, to be put back on release. The random picks skip
// lit slots, since lighting one twice would save the highlight itself as its previous state.
void RandomTargetHighlightSystem::AddHighlight(BuildingSlot& slot, float duration) {
    _activeHighlights.push_back({&slot, slot.State(), duration});
    slot.SetState(BuildingSlotState::NEIGHBOR_HIGHLIGHTED);
}

bool RandomTargetHighlightSystem::IsLit(const BuildingSlot* slot) const {
    return std::any_of(_activeHighlights.begin(), _activeHighlights.end(),
                       [slot](const ActiveHighlight& highlight) { return highlight.Slot == slot; });
}

// Leaves out lit slots and, unless allowed, the one released last, so the light doesn't return at
// once to the same place.
void RandomTargetHighlightSystem::CollectAvailable(bool allowLastReleased) {
    _availableCandidates.clear();
    for (BuildingSlot* slot : _unusedCandidates)
        if (!IsLit(slot) && (allowLastReleased || slot != _lastReleasedSlot))
            _availableCandidates.push_back(slot);
}

void RandomTargetHighlightSystem::HighlightRandomCandidate(float duration) {
    CollectAvailable(false);
    // The pool may still hold slots here, but none that can be lit now, so a new round starts with
    // all candidates. With A, B and C, C lit, A just released and the pool empty, the refill
    // leaves B to pick.
    if (_availableCandidates.empty()) {
        _unusedCandidates = _candidateSlots;
        CollectAvailable(false);
    }
    // Last resort: better to light the slot just released again than none.
    if (_availableCandidates.empty())
        CollectAvailable(true);
    if (_availableCandidates.empty())
        return;
    const int index =
        RandomService::GetInt(0, static_cast<int>(_availableCandidates.size()), RandomChannels::Building);
    BuildingSlot* slot = _availableCandidates[static_cast<std::size_t>(index)];
    // The slot came from the pool through CollectAvailable, so the search finds it; erasing at the
    // end iterator would be undefined.
    _unusedCandidates.erase(std::find(_unusedCandidates.begin(), _unusedCandidates.end(), slot));
    AddHighlight(*slot, duration);
}

void RandomTargetHighlightSystem::UpdateActiveHighlights(float deltaTime) {
    // Runs backwards so that an erase shifts only entries already visited.
    for (std::size_t i = _activeHighlights.size(); i-- > 0;) {
        ActiveHighlight& highlight = _activeHighlights[i];
        highlight.RemainingTime -= deltaTime;
        if (highlight.RemainingTime > 0)
            continue;
        // Must come before the erase, which ends the use of this reference.
        highlight.Slot->SetState(highlight.PreviousState);
        _lastReleasedSlot = highlight.Slot;
        _activeHighlights.erase(_activeHighlights.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void RandomTargetHighlightSystem::UpdateSpawnTimer(float deltaTime) {
    _spawnTimer -= deltaTime;
    if (_spawnTimer > 0)
        return;
    // Added, not reset, so a late frame doesn't slow the rhythm: with an interval of 0.5, a timer
    // at -0.1 goes to 0.4. At most one slot is lit per Tick, and a timer still below zero lights
    // another on the next.
    _spawnTimer += _spawnInterval;
    HighlightRandomCandidate(HIGHLIGHT_DURATION);
}

// Goes over all candidates, not just the lit ones, so a building whose highlight ended in this
// Tick also has its skin state switched back.
void RandomTargetHighlightSystem::UpdateBuildingLooks() {
    for (BuildingSlot* slot : _candidateSlots)
        if (BaseBuilding* building = slot->Building())
            building->SetSkinActiveState(IsLit(slot));
}

}  // namespace quorvane
