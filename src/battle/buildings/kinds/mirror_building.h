#pragma once
// A mirror has no unit of its own. In the processing phase it copies one neighbour that fields units (a
// unit-spawn building with a unit, or a mirror already holding a copy; never a graveyard): it adopts that
// building's very shared unit, so the source's later stat changes reach both squads, fields a squad of it
// on itself and hides its body. Before the next placement phase the copy is dropped and the body shows
// again. The copy lands when its flash peaks, 0.15 s of game time after the choice.

#include "battle/buildings/base_building.h"
#include "battle/buildings/kinds/building_units_holder.h"
#include "battle/spawning/building_spawn_board.h"
#include "core/sound/sound_data.h"
#include "engine/base/handle.h"
#include "engine/tween/tween_handle.h"

#include <memory>
#include <optional>

namespace quorvane {

class BuildingSlotGrid;
class BuildingUnitSpawner;
class Drawable;
class MirrorBuildingData;

class MirrorBuilding : public BaseBuilding, public IMirrorBuilding {
  public:
    static constexpr float FLASH_PEAK_VALUE = 0.8f;
    static constexpr float FLASH_IN_DURATION = 0.15f;

    void Construct(const MirrorBuildingData& data, std::unique_ptr<BuildingRuntime> runtime,
                   BuildingUnitSpawner& unitSpawner, BuildingSlotGrid& buildingSlotGrid);

    void OnCreated() override;
    void OnDestroyed() override;
    void SetBuildingState(BuildingState state) override;
    bool HasSpawnableUnits() const override { return HasClonedUnits(); }
    void DespawnUnits() override;
    void UpdateSkinForPlacement(const BaseBuildingData& selectedBuildingData, bool isInteractable,
                                int emptyNeighborCount) override;
    void SetSkinActiveState(bool isActive) override;

    // The mirror pass: false when no neighbour fields units.
    bool ProcessMirror();
    // Before each placement phase.
    void DespawnMirrorUnits() override;

    bool HasClonedUnits() const;
    BuildingUnitsHolder* UnitsHolder() const { return _unitsHolder.get(); }
    const quorvane::MirrorBuildingData* MirrorBuildingData() const { return _mirrorBuildingData; }

  private:
    void CopyFrom(BaseBuilding& source);
    void SetBodyVisible(bool visible);

    Drawable* _spriteRenderer = nullptr;
    std::optional<SoundData> _mirrorSound;
    TweenHandle _flashSequence;
    std::unique_ptr<BuildingUnitsHolder> _unitsHolder;
    BuildingSlotGrid* _buildingSlotGrid = nullptr;
    const quorvane::MirrorBuildingData* _mirrorBuildingData = nullptr;
    BOOST_DESCRIBE_CLASS(MirrorBuilding, (BaseBuilding), (), (), (_mirrorSound))
};

}  // namespace quorvane
