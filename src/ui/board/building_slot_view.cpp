/*
 * Shows one board slot and passes the pointer's actions on it to the placement system. Signals
 * from the slot and the hand drive two refreshes: one decides whether the slot can be hit, the
 * other draws its state. Entering a slot swaps the outline for a highlight, leaving restores the
 * look from the state, and confirming picks the placement call from the state and the type of the
 * selected card.
 */
#include "ui/board/building_slot_view.h"

#include "battle/board/building_placement_hand.h"
#include "battle/board/building_placement_state_tracker.h"
#include "battle/board/building_placement_system.h"
#include "battle/board/building_slot.h"
#include "battle/board/building_slot_grid.h"
#include "battle/board/grid_expand_system.h"
#include "battle/buildings/base_building.h"
#include "defs/buildings/action_card_data.h"
#include "defs/buildings/building_data.h"
#include "defs/upgrades/building_upgrades.h"
#include "engine/gfx/line_renderer.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"

namespace quorvane {
namespace {

// Null both when no card is picked up and when the card carries no building data, so callers need
// only one check.
const BaseBuildingData* SelectedData(const BuildingPlacementHand& hand) {
    const BuildingCard& selected = hand.SelectedBuilding();
    return selected ? selected->UpgradeData().BaseBuildingData() : nullptr;
}

// False for null data, so the type tests below need no check of their own.
template <class T>
bool Is(const BaseBuildingData* data) {
    return dynamic_cast<const T*>(data) != nullptr;
}

}  // namespace

BuildingSlot& BuildingSlotView::Slot() const {
    return _board.buildingSlotGrid.GetSlot(_position);
}

// Connects to the signals first, then catches up with what is already there: a building placed
// earlier will not be announced again, so it is attached by hand.
void BuildingSlotView::OnEnabled() {
    _buildingSlot = &Slot();
    BuildingPlacementHand& hand = _board.buildingPlacementSystem.Hand();
    _connections.Add(hand.OnSelectedBuildingChanged.Connect([this] { RefreshCollider(); }));
    _connections.Add(_buildingSlot->OnStateChanged.Connect([this] { RefreshVisuals(); }));
    _connections.Add(_buildingSlot->OnBuildingPlaced.Connect(
        [this](BaseBuilding& building) { AttachBuilding(building); }));
    _connections.Add(
        _buildingSlot->OnBuildingDestroyed.Connect([this](BaseBuilding&) { RefreshCollider(); }));
    _connections.Add(
        _buildingSlot->OnUpgradeReceived.Connect([this] { Restart(_parts.upgradeReceivedVfx); }));
    if (BaseBuilding* building = _buildingSlot->Building())
        AttachBuilding(*building);
    // The collider comes first because RefreshVisuals has the last word on locked slots: it turns
    // the collider on for one that can be expanded, even with no card and no expand mode.
    RefreshCollider();
    RefreshVisuals();
}

// The callbacks hold this view, so they must go while it is disabled; otherwise enabling it again
// would connect each one twice.
void BuildingSlotView::OnDisabled() {
    _connections.Clear();
}

// The position is reset even when the parent is already right, so the building always sits at the
// slot's origin. The slot now holds a building, so the collider is worked out again.
void BuildingSlotView::AttachBuilding(BaseBuilding& building) {
    Node& node = building.GetNode();
    if (node.Parent() != &GetNode())
        node.SetParent(&GetNode());
    node.SetLocalPosition(glm::vec3(0.0f));
    RefreshCollider();
}

// A locked slot can never be hit. Any other can be hit when a card is picked up, when expand mode
// is on, or when it holds a building that a press may pick; an empty slot otherwise lets the ray
// through.
void BuildingSlotView::RefreshCollider() {
    const BuildingSlot& slot = Slot();
    if (slot.State() == BuildingSlotState::LOCKED) {
        _parts.collider.SetEnabled(false);
        return;
    }
    const bool cardSelected = static_cast<bool>(_board.buildingPlacementSystem.Hand().SelectedBuilding());
    const bool expandMode =
        _board.gridExpandSystem != nullptr && _board.gridExpandSystem->IsExpandModeActive();
    _parts.collider.SetEnabled(cardSelected || expandMode || slot.Building() != nullptr);
}

bool BuildingSlotView::IsDestroyExpandCardSelected() const {
    return Is<DestroyExpandBuildingData>(SelectedData(_board.buildingPlacementSystem.Hand()));
}

void BuildingSlotView::ShowOutline(Color color) {
    LineRenderer& line = _parts.lineRenderer;
    line.GetNode().SetActive(true);
    line.Style().startColor = color;
    line.Style().endColor = color;
}

void BuildingSlotView::HideOutline() {
    _parts.lineRenderer.GetNode().SetActive(false);
}

// Sets the outline and all four parts on each call, whatever was shown before. ExitSlot relies on
// this to undo the highlight of EnterSlot.
void BuildingSlotView::RefreshVisuals() {
    const bool destroyExpand = IsDestroyExpandCardSelected();
    bool slotVisuals = true;
    bool expandMark = false;
    switch (Slot().State()) {
        case BuildingSlotState::DEFAULT:
        case BuildingSlotState::DISABLED:
            HideOutline();
            break;
        case BuildingSlotState::PLACEMENT_AVAILABLE:
            ShowOutline(_placementAvailableColor);
            break;
        case BuildingSlotState::UPGRADE_AVAILABLE:
            // The destroy-expand card swaps the two colours: its building shows the placement colour.
            ShowOutline(destroyExpand ? _placementAvailableColor : _upgradeAvailableColor);
            break;
        case BuildingSlotState::NEIGHBOR_HIGHLIGHTED:
            ShowOutline(_upgradeAvailableColor);
            break;
        case BuildingSlotState::LOCKED:
            slotVisuals = false;
            HideOutline();
            _parts.collider.SetEnabled(false);
            break;
        case BuildingSlotState::LOCKED_EXPAND:
            slotVisuals = false;
            ShowOutline(destroyExpand ? _upgradeAvailableColor : _placementAvailableColor);
            // The expand mark invites a tap to open the slot, so it is hidden while the
            // destroy-expand card is selected.
            expandMark = !destroyExpand;
            _parts.collider.SetEnabled(true);
            break;
    }
    _parts.slotVisuals.SetActive(slotVisuals);
    _parts.expandIndicator.SetActive(expandMark);
    _parts.groundSprite.SetActive(false);
    _parts.highlightContainer.SetActive(false);
}

// Only a slot that can take the selected card reacts. The tracker is told before the neighbours
// are lit, and is told even when the card has no building data.
void BuildingSlotView::EnterSlot() {
    BuildingSlot& slot = Slot();
    if (slot.State() != BuildingSlotState::PLACEMENT_AVAILABLE &&
        slot.State() != BuildingSlotState::UPGRADE_AVAILABLE)
        return;
    HideOutline();
    _parts.groundSprite.SetActive(true);
    _parts.highlightContainer.SetActive(true);
    _board.stateTracker.NotifySlotEntered(slot);
    const BaseBuildingData* data = SelectedData(_board.buildingPlacementSystem.Hand());
    if (data == nullptr)
        return;
    // A power-up that picks random buildings does not light the neighbours, since they are not
    // what it will affect.
    const auto* powerUp = dynamic_cast<const PowerUpBuildingData*>(data);
    if (Is<MirrorBuildingData>(data) || (powerUp != nullptr && !powerUp->TargetsRandomBuildings()))
        _board.buildingSlotGrid.HighlightNeighborsForBuilding(_position, *data);
    else if (Is<DestroyExpandBuildingData>(data))
        _board.buildingSlotGrid.HighlightLockedNeighbors(_position);
}

// Neighbour highlights are cleared first, then this slot is redrawn from its state, and the
// tracker hears of the exit last.
void BuildingSlotView::ExitSlot() {
    _board.buildingSlotGrid.ClearNeighborHighlights(_position);
    RefreshVisuals();
    _board.stateTracker.NotifySlotExited(Slot());
}

void BuildingSlotView::ConfirmSlot() {
    BuildingPlacementSystem& placement = _board.buildingPlacementSystem;
    // Read before any placement call, so the choice below rests on the card as it was when the
    // slot was confirmed.
    const BaseBuildingData* data = SelectedData(placement.Hand());
    switch (Slot().State()) {
        case BuildingSlotState::PLACEMENT_AVAILABLE:
            placement.PlaceBuilding(_position);
            return;
        case BuildingSlotState::UPGRADE_AVAILABLE:
            // The special cards are tested before the general case, which would take any non-null
            // data as a building to merge. With null data no test matches and nothing happens.
            if (Is<BuffBuildingData>(data) || Is<ResourceBuffBuildingData>(data)) {
                placement.ApplyBuff(_position);
            } else if (Is<LevelUpBuildingData>(data)) {
                placement.ApplyLevelUp(_position);
                Restart(_parts.levelUpVfx);
            } else if (Is<ReforgeBuildingData>(data)) {
                placement.ApplyReforge(_position);
            } else if (Is<DeconstructBuildingData>(data)) {
                placement.ApplyDeconstruct(_position);
            } else if (Is<DestroyExpandBuildingData>(data)) {
                placement.ApplyDestroyExpand(_position);
            } else if (data != nullptr) {
                placement.UpgradeBuilding(_position);
                Restart(_parts.levelUpVfx);
            }
            return;
        case BuildingSlotState::LOCKED_EXPAND:
            if (_board.gridExpandSystem != nullptr)
                _board.gridExpandSystem->ExpandSlot(_position);
            return;
        default:
            return;
    }
}

// Switching the node off and on again restarts an effect that is still active, where switching it
// on alone would change nothing. A view may lack the effect, so null is accepted.
void BuildingSlotView::Restart(Node* effect) {
    if (effect == nullptr)
        return;
    effect->SetActive(false);
    effect->SetActive(true);
}

}  // namespace quorvane
