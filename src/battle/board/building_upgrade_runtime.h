#pragma once
// One card in a board's hand: the building card it was dealt from. Two cards dealt from the same
// building card are two cards, so the hand and its views tell cards apart by identity, never by data.

namespace quorvane {

class AddBuildingUpgrade;

class BuildingUpgradeRuntime {
  public:
    explicit BuildingUpgradeRuntime(const AddBuildingUpgrade& upgradeData) : _upgradeData(upgradeData) {}
    BuildingUpgradeRuntime(const BuildingUpgradeRuntime&) = delete;
    BuildingUpgradeRuntime& operator=(const BuildingUpgradeRuntime&) = delete;

    const AddBuildingUpgrade& UpgradeData() const { return _upgradeData; }

  private:
    const AddBuildingUpgrade& _upgradeData;
};

}  // namespace quorvane
