#pragma once
// The upgrade sources of an arena match: the player's cards as in a stage, and no scripted rounds, since a
// match is fought at no stage.

#include "battle/run/upgrades/meta_upgrade_run_sources.h"
#include "defs/stages/stage_run_settings.h"

#include <vector>

namespace quorvane {

class ArenaUpgradeRunSources final : public IUpgradeRunSources {
  public:
    explicit ArenaUpgradeRunSources(MetaUpgradeRunSources& cards) : _cards(cards) {}

    std::vector<const AddBuildingUpgrade*> UnlockedBuildingCards() const override {
        return _cards.UnlockedBuildingCards();
    }
    RarityType GetUpgradeRarity(const AddBuildingUpgrade& upgrade) const override {
        return _cards.GetUpgradeRarity(upgrade);
    }
    void ClearIsNewGameplay(const AddBuildingUpgrade& upgrade) override {
        _cards.ClearIsNewGameplay(upgrade);
    }
    const std::vector<StageUpgradeRound>& UpgradeRounds() const override { return _noRounds; }

  private:
    MetaUpgradeRunSources& _cards;
    std::vector<StageUpgradeRound> _noRounds;
};

}  // namespace quorvane
