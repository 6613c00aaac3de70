/*
 * Joins a card, a runtime record and hit points on one scene node and passes board events on to
 * them. Construct must run before the state, placement and level hooks, because these use the
 * runtime without checking it. Damage goes to the hit points, whose death callback runs
 * DestroyBuilding; Restore undoes that on the same object. Views, skin, spawn node and tween
 * service are optional, and each use checks for null.
 */
#include "battle/buildings/base_building.h"

#include "battle/buildings/building_template_parts.h"
#include "battle/buildings/building_views.h"
#include "battle/combat/damage.h"
#include "battle/units/looks/skin_2d.h"
#include "battle/units/unit_factory.h"
#include "core/sound/audio_service.h"
#include "defs/buildings/base_building_data.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_runner.h"

namespace quorvane {

BaseBuilding::BaseBuilding() = default;

BaseBuilding::~BaseBuilding() = default;

void BaseBuilding::OnCreated() {
    LinkUIComponents();
}

void BaseBuilding::OnEnabled() {
    PlaySpawnAnimation();
    PlaySpawnSound();
}

// The runtime is null until Construct, so a node destroyed before that has nothing to dispose.
void BaseBuilding::OnDestroyed() {
    if (_buildingRuntime)
        _buildingRuntime->Dispose();
}

// Looks up only pointers that are still null, so a repeated call fills the gaps and keeps what was
// found earlier.
void BaseBuilding::LinkUIComponents() {
    Node& node = GetNode();
    if (_healthPointIndicator == nullptr)
        _healthPointIndicator = node.GetComponentInChildren<IBuildingHealthIndicator>();
    if (_levelIndicator == nullptr)
        _levelIndicator = node.GetComponentInChildren<IBuildingLevelIndicator>();
    if (_statChangeDisplay == nullptr)
        _statChangeDisplay = node.GetComponentInChildren<IBuildingStatChangeDisplay>();
    if (_skin == nullptr)
        _skin = node.GetComponentInChildren<Skin2D>();
    if (_spawnAnimationTransform == nullptr)
        _spawnAnimationTransform = node.Find(SpawnAnimationNodeName);
}

void BaseBuilding::Construct(const BaseBuildingData& data, std::unique_ptr<BuildingRuntime> runtime) {
    _buildingData = &data;
    _buildingRuntime = std::move(runtime);
    std::vector<BuildingSprite*> pictures;
    GetNode().GetComponentsInChildren(pictures);
    for (BuildingSprite* picture : pictures)
        picture->ShowCard(data);
    // The maximum follows the HP stat from here on: each later change of the final value reaches
    // the hit points through this connection, while Initialize sets the starting value.
    StatValue& maxHealth = _buildingRuntime->TowerStats().GetFinalStat(UnitStatType::HP, 0);
    _maxHealthChanged = maxHealth.OnValueChanged.Connect(
        [this](StatValue& value) { _healthPoints.SetMaxHealth(value.Value()); });
    _healthPoints.Initialize(maxHealth.Value(), [this] { DestroyBuilding(); });
    if (_healthPointIndicator != nullptr)
        _healthPointIndicator->Initialize(*this);
    if (_levelIndicator != nullptr) {
        if (data.IsUpgradeable())
            _levelIndicator->Initialize(*this);
        else
            _levelIndicator->SetVisible(false);
    }
    // Comes last because it uses the runtime, switches the health indicator off until FIGHT and
    // raises OnBuildingStateChanged, whose listeners then find the building fully set up.
    SetBuildingState(BuildingState::BUILDING_PLACEMENT);
}

void BaseBuilding::Construct(const BaseBuildingData& data, std::unique_ptr<BuildingRuntime> runtime,
                             float overrideHealthPoints) {
    // Must precede the move: the other Construct takes over the runtime and reads the final HP
    // stat as the starting maximum.
    runtime->TowerStats().SetBaseStat(UnitStatType::HP, overrideHealthPoints);
    Construct(data, std::move(runtime));
}

// The handler keeps a reference to damageNumbers, which therefore has to outlive the subscription.
void BaseBuilding::ShowHitsOn(IDamageNumbers& damageNumbers) {
    _damageNumbers = _healthPoints.OnDamageReceived.Connect(
        [&damageNumbers](Damage& damage) { damageNumbers.ShowDamage(damage); });
}

void BaseBuilding::InitializeStatChangeDisplay() {
    if (_statChangeDisplay != nullptr)
        _statChangeDisplay->Initialize(*this);
}

void BaseBuilding::SetHealthIndicatorEnabled(bool enabled) {
    if (_healthPointIndicator != nullptr)
        _healthPointIndicator->SetEnabled(enabled);
}

// Construct hides the indicator of a card that can't be upgraded, and the check here keeps a later
// call from showing it again. Before Construct there is no card and the call does nothing.
void BaseBuilding::SetLevelIndicatorVisible(bool visible) {
    if (_levelIndicator != nullptr && _buildingData != nullptr && _buildingData->IsUpgradeable())
        _levelIndicator->SetVisible(visible);
}

// Listeners are told last, so they see the runtime already in the new state.
void BaseBuilding::SetBuildingState(BuildingState state) {
    SetHealthIndicatorEnabled(state == BuildingState::FIGHT);
    _buildingRuntime->SetBuildingState(state);
    OnBuildingStateChanged(state);
}

// The inventory, repository and grid have to be set before this call, since a bonus whose source
// is null is skipped here. On a restore the bonuses are still initialized, but with applyBonus
// false, because the restored stats already carry them. The connected-building bonus needs both
// repository and grid.
void BaseBuilding::OnBuildingPlaced(BuildingSlot& slot, bool isRestore) {
    _buildingSlot = &slot;
    const bool applyBonus = !isRestore;
    _buildingRuntime->InitializeNeighborBonuses(slot, applyBonus);
    if (_gameplayInventorySystem != nullptr)
        _buildingRuntime->InitializeInventoryResourceBonus(*_gameplayInventorySystem, applyBonus);
    if (_buildingRepository != nullptr) {
        _buildingRuntime->InitializeGlobalBuildingBonus(*_buildingRepository, applyBonus);
        if (_buildingSlotGrid != nullptr)
            _buildingRuntime->InitializeConnectedBuildingBonus(*_buildingRepository, *_buildingSlotGrid,
                                                               applyBonus);
    }
}

void BaseBuilding::IncreaseLevel() {
    _buildingRuntime->IncreaseLevel();
    PlaySpawnSound();
    ShowPopAnimation();
}

// An interactable building stays active whatever the card does; the placement test matters only
// for the others.
void BaseBuilding::UpdateSkinForPlacement(const BaseBuildingData& selectedBuildingData, bool isInteractable,
                                          int emptyNeighborCount) {
    SetSkinActiveState(isInteractable || CanBeAffectedByPlacement(selectedBuildingData, emptyNeighborCount));
}

bool BaseBuilding::CanBeAffectedByPlacement(const BaseBuildingData& selectedBuildingData,
                                            int emptyNeighborCount) {
    if (selectedBuildingData.RequiresAdjacencyToAffect() && emptyNeighborCount <= 0)
        return false;
    return CanAffectBuilding(selectedBuildingData, *this);
}

void BaseBuilding::SetSkinActiveState(bool isActive) {
    if (_skin != nullptr)
        _skin->SetActiveState(isActive);
}

void BaseBuilding::TakeDamage(Damage& damage) {
    _healthPoints.TakeDamage(damage);
    if (_skin != nullptr)
        _skin->Flash();
}

glm::vec3 BaseBuilding::GetDamagePosition(const glm::vec3&) {
    return GetNode().WorldPosition();
}

// Stricter than CanTakeDamage: the card must also allow targeting, and a building without a card
// is no target.
bool BaseBuilding::CanBeTargeted() const {
    return !_isDestroyed && CanTakeDamage() && _buildingData != nullptr && _buildingData->IsTargetable();
}

// The flag is set before the node is hidden and _onDied raised, so listeners already get false
// from CanTakeDamage and CanBeTargeted.
void BaseBuilding::DestroyBuilding() {
    _isDestroyed = true;
    if (!_keepActiveOnDestroy)
        GetNode().SetActive(false);
    _onDied();
}

// The node is switched on last, so whatever reacts to that finds a living building at full health.
// The early return keeps a damaged but living building from being healed.
void BaseBuilding::Restore() {
    if (!_isDestroyed)
        return;
    _isDestroyed = false;
    _healthPoints.RestoreToMax();
    GetNode().SetActive(true);
}

void BaseBuilding::PlaySpawnAnimation() {
    if (_spawnAnimationTransform == nullptr)
        return;
    TweenRunner* tweens = GetScene().Service<TweenRunner>();
    // Without a tween service nothing would grow the node, so it goes straight to full size.
    if (tweens == nullptr) {
        _spawnAnimationTransform->SetLocalScale(1.0f);
        return;
    }
    // Earlier tweens are killed first, or two would write the same scale. The node then grows from
    // 0 to 1 in 0.4 seconds, and OutBack carries it slightly past 1 before it settles.
    tweens->KillTweensOf(*_spawnAnimationTransform);
    _spawnAnimationTransform->SetLocalScale(0.0f);
    tweens->Scale(*_spawnAnimationTransform, 1.0f, SpawnAnimationDuration)
        .SetEase(Ease::OutBack)
        .SetUnscaled();
}

void BaseBuilding::ShowPopAnimation() {
    if (_spawnAnimationTransform == nullptr)
        return;
    TweenRunner* tweens = GetScene().Service<TweenRunner>();
    if (tweens == nullptr)
        return;
    tweens->KillTweensOf(*_spawnAnimationTransform);
    // A spawn tween killed halfway may leave the scale at, say, 0.6, so it is reset to 1. The two
    // yoyo loops then go from 1 to 1.15 and back to 1.
    _spawnAnimationTransform->SetLocalScale(1.0f);
    tweens->Scale(*_spawnAnimationTransform, PopScale, PopDuration)
        .SetEase(Ease::OutQuad)
        .SetLoops(2, LoopType::Yoyo)
        .SetUnscaled();
}

void BaseBuilding::PlaySpawnSound() {
    if (_spawnSound)
        AudioService::PlaySfx(&*_spawnSound);
}

}  // namespace quorvane
