/*
 * Fills one small panel with text from whichever source applies at the moment. Events from the
 * placement tracker, the placement hand and the optional hover controller all lead to
 * UpdateDisplay, which ignores what the event carried and reads the current state afresh, so the
 * order in which events arrive doesn't matter. A pressed building takes precedence over a selected
 * card, and with neither the panel's root is hidden. The wording comes from the info provider;
 * only the "Apply" or "Upgrade" prefix is chosen here.
 */
#include "ui/board/ui_building_info_view.h"

#include "battle/board/building_placement_hand.h"
#include "battle/board/building_placement_state_tracker.h"
#include "battle/board/building_slot.h"
#include "defs/buildings/action_card_data.h"
#include "defs/upgrades/building_upgrades.h"
#include "engine/scene/node.h"
#include "engine/widgets/text.h"
#include "ui/board/building_hover_controller.h"
#include "ui/board/building_info_provider.h"

namespace quorvane {
namespace {

// Cards that act on the building they are dropped on, rather than merging into it.
bool IsAppliedCard(const BaseBuildingData* data) {
    // A dynamic_cast of a null pointer gives null, so a card without data is not counted as
    // applied.
    return dynamic_cast<const BuffBuildingData*>(data) != nullptr ||
           dynamic_cast<const ResourceBuffBuildingData*>(data) != nullptr ||
           dynamic_cast<const LevelUpBuildingData*>(data) != nullptr ||
           dynamic_cast<const ReforgeBuildingData*>(data) != nullptr ||
           dynamic_cast<const DestroyExpandBuildingData*>(data) != nullptr ||
           dynamic_cast<const DeconstructBuildingData*>(data) != nullptr;
}

}  // namespace

void UIBuildingInfoView::OnEnabled() {
    _connections.Add(
        _stateTracker.OnPlacementStateChanged.Connect([this](BuildingInfoStatus) { UpdateDisplay(); }));
    // The hover controller is optional; without it the panel follows cards alone.
    if (_hoverController != nullptr)
        _connections.Add(_hoverController->OnHoverStateChanged.Connect([this] { UpdateDisplay(); }));
    _connections.Add(_placementHand.OnSelectedBuildingChanged.Connect([this] { UpdateDisplay(); }));
    // Events raised while the component was disabled were not heard, so the texts are rebuilt at
    // once.
    UpdateDisplay();
}

void UIBuildingInfoView::UpdateDisplay() {
    Node& alert = _parts.alertText.GetNode();
    if (BaseBuilding* pressed = _hoverController != nullptr ? _hoverController->HoveredBuilding() : nullptr) {
        _parts.actionText.SetText(_infoProvider.GetPlacedBuildingName(*pressed));
        _parts.statsText.SetText(_infoProvider.GetPlacedBuildingStats(*pressed).value_or(""));
        // The alert belongs to a selected card, so a tip left from one must not stay beside a
        // pressed building.
        alert.SetActive(false);
        _parts.root.SetActive(true);
        return;
    }
    const BuildingCard& card = _placementHand.SelectedBuilding();
    if (!card) {
        alert.SetActive(false);
        _parts.root.SetActive(false);
        return;
    }
    const BaseBuildingData* data = card->UpgradeData().BaseBuildingData();
    const std::string name = data != nullptr ? data->Name() : std::string();
    BuildingSlot* slot = _stateTracker.CurrentSlot();
    // The slot may be null, and then the bare name is shown. Over a slot open to an upgrade, a
    // level-up card named "Anvil" reads "Apply Anvil", while a card of a kind not listed in
    // IsAppliedCard reads "Upgrade Anvil".
    if (slot != nullptr && slot->State() == BuildingSlotState::UPGRADE_AVAILABLE)
        _parts.actionText.SetText((IsAppliedCard(data) ? "Apply " : "Upgrade ") + name);
    else
        _parts.actionText.SetText(name);
    _parts.statsText.SetText(_infoProvider.GetStatsText(slot).value_or(""));
    const std::string tip = _infoProvider.GetNotEnoughResourceTip().value_or("");
    _parts.alertText.SetText(tip);
    alert.SetActive(!tip.empty());
    _parts.root.SetActive(true);
}

}  // namespace quorvane
