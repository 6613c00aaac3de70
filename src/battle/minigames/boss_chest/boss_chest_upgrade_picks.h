#pragma once
// The battle report's view of the boss chest: the name of every rune picked from it ("rune"), with the
// names of the offer it came from.

#include "core/analytics/battle_progress.h"

namespace quorvane {

class BossChestUpgradeSystem;

class BossChestUpgradePicks final : public IUpgradePicks {
  public:
    explicit BossChestUpgradePicks(BossChestUpgradeSystem& system);
    BossChestUpgradePicks(const BossChestUpgradePicks&) = delete;
    BossChestUpgradePicks& operator=(const BossChestUpgradePicks&) = delete;

    Event<const std::string&>& OnUpgradeApplied() override { return _onUpgradeApplied; }
    std::vector<std::string> ActiveUpgradesSelection() const override;

  private:
    BossChestUpgradeSystem& _system;
    Event<const std::string&> _onUpgradeApplied;
    Connection _applied;
};

}  // namespace quorvane
