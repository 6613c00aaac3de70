#pragma once
// The upgrade sources of a stage or endless run, read from the player's heroes, unit cards and the
// selected stage.

#include "battle/run/upgrades/upgrade_run_sources.h"

namespace quorvane {

class HeroSystem;
class StageSystem;
class UnitCardSystem;

class MetaUpgradeRunSources final : public IUpgradeRunSources {
  public:
    MetaUpgradeRunSources(const HeroSystem& heroes, UnitCardSystem& unitCards, const StageSystem& stages)
        : _heroes(heroes), _unitCards(unitCards), _stages(stages) {}

    std::vector<const AddBuildingUpgrade*> UnlockedBuildingCards() const override;
    RarityType GetUpgradeRarity(const AddBuildingUpgrade& upgrade) const override;
    void ClearIsNewGameplay(const AddBuildingUpgrade& upgrade) override;
    const std::vector<StageUpgradeRound>& UpgradeRounds() const override;

  private:
    const HeroSystem& _heroes;
    UnitCardSystem& _unitCards;
    const StageSystem& _stages;
};

}  // namespace quorvane
