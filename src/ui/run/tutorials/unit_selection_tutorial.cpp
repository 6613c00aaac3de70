/*
 * Runs the lesson on the upgrade offer: the presenter waits for the first offer of the required
 * stage, and the view then marks a matching card in it. Each new deal makes the view search again,
 * dropping its hold on the earlier card. Taking the marked card completes the lesson, while a deal
 * without a match closes it.
 */
#include "ui/run/tutorials/unit_selection_tutorial.h"

#include "defs/buildings/building_data_stat_resolver.h"
#include "defs/upgrades/building_upgrades.h"
#include "engine/scene/node.h"
#include "engine/widgets/rect_transform.h"
#include "meta/stages/stage_system.h"
#include "ui/run/upgrades/ui_upgrade_item.h"
#include "ui/run/upgrades/ui_upgrades_panel.h"

namespace quorvane {
namespace {

constexpr float kTapDistance = 150;

// The null check on the unit matters: without it, a building that resolves to no unit would match
// a missing target. Upgrades that don't add a building never match.
bool Fields(const UIUpgradeItem& item, const UnitData* unit) {
    const auto* add = dynamic_cast<const AddBuildingUpgrade*>(item.Upgrade());
    return add != nullptr && unit != nullptr &&
           BuildingDataStatResolver::GetUnitData(add->BaseBuildingData()) == unit;
}

}  // namespace

void UIUnitSelectionGameplayTutorialView::OnEnabled() {
    // A reroll deals new cards under the lesson: it points at the new offer's card.
    _spawned = _uiUpgradesPanel.OnUpgradesSpawned.Connect([this] { PointAtTarget(); });
    // Another card taken: the mark leaves the closing offer and the lesson waits for the next one.
    _anySelected = _uiUpgradesPanel.OnUpgradeSelected.Connect([this] {
        if (_uiTutorialTap != nullptr)
            _uiTutorialTap->Hide();
    });
    PointAtTarget();
}

void UIUnitSelectionGameplayTutorialView::PointAtTarget() {
    // Lets go of the previous card before searching, so that a card from an earlier deal can't
    // complete the lesson.
    _onUpgradeSelected.Disconnect();
    _targetItem = nullptr;
    for (UIUpgradeItem* item : _uiUpgradesPanel.UIUpgradeItems())
        if (item->IsSelectable() && Fields(*item, _targetUnitData)) {
            _targetItem = item;
            break;
        }
    // Closing deactivates the node, so OnDisabled drops the panel connections too, even when this
    // runs from OnEnabled.
    if (_targetItem == nullptr) {
        CloseTutorial();
        return;
    }
    _onUpgradeSelected =
        _targetItem->OnUpgradeSelected.Connect([this](UIUpgradeItem& item) { OnUpgradeSelected(item); });
    if (_uiTutorialTap != nullptr) {
        _uiTutorialTap->Show(*_targetItem->GetNode().GetComponent<RectTransform>(), 0);
        _uiTutorialTap->SetDistanceOffset(kTapDistance);
    }
}

void UIUnitSelectionGameplayTutorialView::OnDisabled() {
    _spawned.Disconnect();
    _anySelected.Disconnect();
    _onUpgradeSelected.Disconnect();
    _targetItem = nullptr;
    if (_uiTutorialTap != nullptr)
        _uiTutorialTap->Hide();
}

// The click is dropped before completing, so the card can't report twice.
void UIUnitSelectionGameplayTutorialView::OnUpgradeSelected(UIUpgradeItem&) {
    _onUpgradeSelected.Disconnect();
    if (_uiTutorialTap != nullptr)
        _uiTutorialTap->Hide();
    CompleteTutorial();
}

// In any other stage nothing is connected and the lesson doesn't start.
void UnitSelectionGameplayTutorialPresenter::Initialize() {
    if (_stageSystem.SelectedStageIndex() != REQUIRED_STAGE_INDEX)
        return;
    _spawned = _upgradesPanel.OnUpgradesSpawned.Connect([this] {
        // One offer is enough: the presenter stops listening before it starts the view, which
        // follows later deals through its own connection.
        _spawned.Disconnect();
        StartTutorial();
    });
}

void UnitSelectionGameplayTutorialPresenter::OnDestroyed() {
    _spawned.Disconnect();
    BaseGameplayTutorialPresenter::OnDestroyed();
}

}  // namespace quorvane
