#pragma once
// The battle report's view of the in-run offers: the name of every pick from an offer ("level_card"),
// with the names of the offer it came from.

#include "core/analytics/battle_progress.h"

namespace quorvane {

class GameplayUpgradesSystem;

class GameplayUpgradePicks final : public IUpgradePicks {
  public:
    explicit GameplayUpgradePicks(GameplayUpgradesSystem& system);
    GameplayUpgradePicks(const GameplayUpgradePicks&) = delete;
    GameplayUpgradePicks& operator=(const GameplayUpgradePicks&) = delete;

    Event<const std::string&>& OnUpgradeApplied() override { return _onUpgradeApplied; }
    std::vector<std::string> ActiveUpgradesSelection() const override;

  private:
    GameplayUpgradesSystem& _system;
    Event<const std::string&> _onUpgradeApplied;
    Connection _applied;
};

}  // namespace quorvane
