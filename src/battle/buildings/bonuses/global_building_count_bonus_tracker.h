#pragma once
// The board-wide count bonus of a building: its modules once per building of the board that its matcher
// accepts (one card, or one building type), the building itself included when it matches. Buildings
// destroyed in a fight stay listed and still count; it recounts whenever the board's list changes.
//
// It applies nothing until the runtime first recalculates it or restores its count.

#include "battle/buildings/bonuses/unique_bonus_ledger.h"
#include "battle/units/scalers/building_bonus_trackers.h"
#include "engine/base/event.h"

#include <functional>

namespace quorvane {

class BaseBuilding;
class BuildingRepository;
class BuildingRuntime;

class GlobalBuildingCountBonusTracker : public ICountBonusTracker {
  public:
    GlobalBuildingCountBonusTracker(const BuildingUpgradeModules& bonusModules, BuildingRuntime& runtime,
                                    BuildingRepository& repository,
                                    std::function<bool(const BaseBuilding&)> isMatchingBuilding);

    int CurrentCount() const override { return _currentCount; }
    Event<int>& OnCountChanged() override { return _countChanged; }

    void Recalculate();
    void RestoreCount();
    void Dispose() { _repositoryConnections.Clear(); }

  private:
    int CountMatchingBuildings() const;
    void OnBuildingChanged();

    const BuildingUpgradeModules& _bonusModules;
    BuildingRepository& _buildingRepository;
    const std::function<bool(const BaseBuilding&)> _isMatchingBuilding;
    UniqueBonusLedger _ledger;
    Event<int> _countChanged;
    int _currentCount = 0;
    bool _isLive = false;
    Connections _repositoryConnections;
};

}  // namespace quorvane
