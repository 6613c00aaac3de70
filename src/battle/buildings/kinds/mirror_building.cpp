/*
 * Copies the units of a randomly drawn neighbour onto this building and later drops them again.
 * ProcessMirror picks the source and starts a flash, and CopyFrom runs when that flash completes,
 * so the copy does not exist yet when ProcessMirror returns, unless there is no tween runner. The
 * shared unit in the runtime marks whether a copy is held: CopyFrom sets it, DespawnMirrorUnits
 * clears it and HasClonedUnits reads it.
 */
#include "battle/buildings/kinds/mirror_building.h"

#include "battle/board/building_slot_grid.h"
#include "battle/buildings/building_runtime.h"
#include "battle/units/looks/skin_2d.h"
#include "core/random/random_service.h"
#include "core/sound/audio_service.h"
#include "defs/buildings/building_data.h"
#include "engine/gfx/drawable.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_runner.h"

namespace quorvane {

void MirrorBuilding::OnCreated() {
    BaseBuilding::OnCreated();
    // The body may stand in the part that the spawn animation scales.
    Node* body = GetNode().Find("Body");
    if (body == nullptr)
        body = GetNode().Find(std::string(SpawnAnimationNodeName) + "/Body");
    if (_spriteRenderer == nullptr && body != nullptr)
        _spriteRenderer = body->GetComponentInChildren<Drawable>();
}

void MirrorBuilding::Construct(const quorvane::MirrorBuildingData& data,
                               std::unique_ptr<BuildingRuntime> runtime, BuildingUnitSpawner& unitSpawner,
                               BuildingSlotGrid& buildingSlotGrid) {
    _mirrorBuildingData = &data;
    _unitsHolder = std::make_unique<BuildingUnitsHolder>(unitSpawner);
    _buildingSlotGrid = &buildingSlotGrid;
    BaseBuilding::Construct(data, std::move(runtime));
}

bool MirrorBuilding::HasClonedUnits() const {
    // Checks construction first, since the runtime is handed over only in Construct. The answer
    // stays false while the flash of a first copy is still running, because the shared unit is set
    // only when it ends.
    return IsConstructed() && Runtime().SharedUnit() != nullptr;
}

// Returns true once a source is chosen, which is before the copy lands. A neighbouring mirror
// counts as a source as soon as it holds a copy itself, so the order in which mirrors are
// processed can change what they find.
bool MirrorBuilding::ProcessMirror() {
    std::vector<BaseBuilding*> candidates;
    for (const GridPosition& position : _buildingSlotGrid->GetNeighborPositions(Runtime().SlotGridPosition()))
        if (BaseBuilding* building = _buildingSlotGrid->GetSlot(position).Building();
            building != nullptr && building->HasSpawnableUnits())
            candidates.push_back(building);
    if (candidates.empty())
        return false;
    // The size is passed as the upper bound and the result is used directly as an index, so this
    // relies on the bound being exclusive: three candidates give 0, 1 or 2.
    const int index = RandomService::GetInt(0, static_cast<int>(candidates.size()), RandomChannels::Building);
    const Handle<BaseBuilding> source(candidates[static_cast<std::size_t>(index)]);
    ShowPopAnimation();
    if (_mirrorSound)
        AudioService::PlaySfx(&*_mirrorSound);
    // Ends a flash left over from an earlier call, so that two of them do not drive the same skin
    // at once.
    _flashSequence.Kill();
    Skin2D* skin = Skin();
    TweenRunner* tweens = GetScene().Service<TweenRunner>();
    const auto copy = [this, source] {
        // The source may have left the board while the flash ran.
        if (BaseBuilding* building = source.Get())
            CopyFrom(*building);
    };
    // Without a tween runner there is no flash to wait for, so the copy is made at once.
    if (tweens == nullptr) {
        copy();
        return true;
    }
    // The flash only rises, from 0 to 0.8; CopyFrom sets it back to 0 when it puts the new squad
    // in place.
    _flashSequence = tweens
                         ->Value<float>(0.0f, FLASH_PEAK_VALUE, FLASH_IN_DURATION,
                                        [skin](const float& value) {
                                            if (skin != nullptr)
                                                skin->SetFlashAmount(value);
                                        })
                         .SetEase(Ease::OutQuad)
                         .SetOwner(GetNode())
                         .OnComplete(copy);
    return true;
}

// The order matters: the old squad goes before its shared unit is replaced, and the new shared
// unit must be in the runtime before SpawnUnits, which is given that runtime to field the squad
// from.
void MirrorBuilding::CopyFrom(BaseBuilding& source) {
    _unitsHolder->DespawnUnits();
    Runtime().SetSharedUnit(source.Runtime().SharedUnit());
    _unitsHolder->SpawnUnits(Runtime(), GetNode().WorldPosition());
    if (Skin2D* skin = Skin())
        skin->SetFlashAmount(0);
    SetBodyVisible(false);
}

void MirrorBuilding::SetBodyVisible(bool visible) {
    if (_spriteRenderer != nullptr)
        _spriteRenderer->SetEnabled(visible);
}

// Clearing the shared unit makes HasClonedUnits false again, so from here on other mirrors no
// longer see this one as a source.
void MirrorBuilding::DespawnMirrorUnits() {
    _unitsHolder->DespawnUnits();
    Runtime().SetSharedUnit(nullptr);
    SetBodyVisible(true);
}

// Removes only the squad. The adopted shared unit stays and the body stays hidden, so the mirror
// still counts as holding a copy until DespawnMirrorUnits.
void MirrorBuilding::DespawnUnits() {
    _unitsHolder->DespawnUnits();
}

void MirrorBuilding::SetBuildingState(BuildingState state) {
    BaseBuilding::SetBuildingState(state);
    // The holder is created in Construct; a state change that arrives earlier reaches only the
    // base class.
    if (_unitsHolder == nullptr)
        return;
    // Each state other than FIGHT switches the secondary abilities off.
    _unitsHolder->SetSecondaryAbilitiesActive(state == BuildingState::FIGHT);
}

void MirrorBuilding::UpdateSkinForPlacement(const BaseBuildingData& selectedBuildingData, bool isInteractable,
                                            int emptyNeighborCount) {
    // A unit-spawn card placed next to it would give it something to copy.
    const bool wouldGainSource = emptyNeighborCount > 0 &&
                                 dynamic_cast<const UnitSpawnBuildingData*>(&selectedBuildingData) != nullptr;
    SetSkinActiveState(isInteractable || CanBeAffectedByPlacement(selectedBuildingData, emptyNeighborCount) ||
                       wouldGainSource);
}

void MirrorBuilding::SetSkinActiveState(bool isActive) {
    BaseBuilding::SetSkinActiveState(isActive);
    if (_unitsHolder == nullptr)
        return;
    _unitsHolder->SetSkinsActiveState(isActive);
}

void MirrorBuilding::OnDestroyed() {
    BaseBuilding::OnDestroyed();
    // The flash callbacks capture this building and its skin, so the tween must not outlive them.
    _flashSequence.Kill();
}

}  // namespace quorvane
