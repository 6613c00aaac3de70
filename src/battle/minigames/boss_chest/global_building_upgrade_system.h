#pragma once
// Carries the global modules of picked runes to every building that joins the board afterwards: placed,
// reforged or restored on a resumed run. Each global module of a matching building rune acts once per
// pick; the other modules of a rune reach only the buildings that stood when it was picked. A resumed run
// restores the picks before its buildings, so the restored ones take their fight-start buffs again, and
// their saved stat layers then replace what the replay put on them.

#include "engine/base/event.h"

namespace quorvane {

class BaseBuilding;
class BossChestUpgradeSystem;
class BuildingRepository;

class GlobalBuildingUpgradeSystem {
  public:
    // Listens from construction to Dispose.
    GlobalBuildingUpgradeSystem(BuildingRepository& buildingRepository, BossChestUpgradeSystem& bossChest);
    ~GlobalBuildingUpgradeSystem();
    GlobalBuildingUpgradeSystem(const GlobalBuildingUpgradeSystem&) = delete;
    GlobalBuildingUpgradeSystem& operator=(const GlobalBuildingUpgradeSystem&) = delete;

    void Dispose();

  private:
    void OnBuildingAdded(BaseBuilding& building);

    BossChestUpgradeSystem& _bossChest;
    Connection _buildingAdded;
};

}  // namespace quorvane
