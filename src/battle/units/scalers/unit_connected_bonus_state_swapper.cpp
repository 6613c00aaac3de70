/*
 * Keeps two child nodes in opposite active states according to the building's connection bonus.
 * Initialize runs on enabling and on each building change, replaces the tracker subscription and
 * shows the present state; later changes arrive through the tracker's event.
 */
#include "battle/units/scalers/unit_connected_bonus_state_swapper.h"

#include "battle/units/base_unit.h"
#include "engine/scene/node.h"

namespace quorvane {

void UnitConnectedBonusStateSwapper::OnCreated() {
    _defaultNode = _defaultState.empty() ? nullptr : GetNode().Find(_defaultState);
    _activeNode = _activeState.empty() ? nullptr : GetNode().Find(_activeState);
}

void UnitConnectedBonusStateSwapper::OnEnabled() {
    _unit = GetNode().GetComponentInParent<BaseUnit>();
    if (_unit != nullptr)
        _buildingChanged = _unit->OnBuildingRuntimeChanged.Connect([this] { Initialize(); });
    // Runs even without a unit, so that the default look is set in that case too.
    Initialize();
}

void UnitConnectedBonusStateSwapper::Initialize() {
    _activeChanged.Disconnect();
    BuildingRuntime* building = _unit != nullptr ? _unit->GetBuildingRuntime() : nullptr;
    IConnectedBonusTracker* tracker = building != nullptr && _bonusTrackers != nullptr
                                          ? _bonusTrackers->GetConnectedTracker(*building)
                                          : nullptr;
    if (tracker != nullptr)
        _activeChanged =
            tracker->OnActiveStateChanged().Connect([this](bool isActive) { ApplyState(isActive); });
    // The event reports changes only, so the state already in force has to be read once here. No
    // tracker counts as inactive.
    ApplyState(tracker != nullptr && tracker->IsActive());
}

void UnitConnectedBonusStateSwapper::ApplyState(bool isActive) {
    // Each node is checked by itself, because a path may be empty or find nothing.
    if (_defaultNode != nullptr)
        _defaultNode->SetActive(!isActive);
    if (_activeNode != nullptr)
        _activeNode->SetActive(isActive);
}

void UnitConnectedBonusStateSwapper::OnDisabled() {
    _buildingChanged.Disconnect();
    _activeChanged.Disconnect();
    // Leaves the default look in place for the next life.
    ApplyState(false);
}

}  // namespace quorvane
