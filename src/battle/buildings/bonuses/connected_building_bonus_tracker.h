#pragma once
// The connected-building bonus of a building: its modules, once, while the group of buildings of its own
// card that touch it side by side (diagonals do not count), through one another, reaches the threshold,
// the building itself included. It re-walks the group whenever the board's list changes; a building that
// is leaving still stands on its slot when that is announced, so the walk steps around it.
//
// It applies nothing until the runtime first recalculates it or restores its state.

#include "battle/buildings/bonuses/unique_bonus_ledger.h"
#include "battle/units/scalers/building_bonus_trackers.h"
#include "engine/base/event.h"

namespace quorvane {

class BaseBuilding;
class BaseBuildingData;
class BuildingRepository;
class BuildingRuntime;
class BuildingSlotGrid;

class ConnectedBuildingBonusTracker : public IConnectedBonusTracker {
  public:
    ConnectedBuildingBonusTracker(const BuildingUpgradeModules& bonusModules, BuildingRuntime& runtime,
                                  BuildingRepository& repository, BuildingSlotGrid& grid,
                                  const BaseBuildingData& ownData, int threshold);

    bool IsActive() const override { return _isActive; }
    Event<bool>& OnActiveStateChanged() override { return _activeStateChanged; }

    void Recalculate();
    // Always raises the event.
    void RestoreCount();
    void Dispose() { _repositoryConnections.Clear(); }

  private:
    int ComputeConnectedCount() const;
    float GetEffectFactor() const { return _isActive ? 1.0f : 0.0f; }
    void OnBuildingChanged();

    const BuildingUpgradeModules& _bonusModules;
    BuildingRuntime& _buildingRuntime;
    BuildingSlotGrid& _buildingSlotGrid;
    const BaseBuildingData& _ownBuildingData;
    const int _threshold;
    UniqueBonusLedger _ledger;
    Event<bool> _activeStateChanged;
    bool _isActive = false;
    bool _isLive = false;
    const BaseBuilding* _excludedBuilding = nullptr;
    Connections _repositoryConnections;
};

}  // namespace quorvane
