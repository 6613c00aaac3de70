#pragma once
// The boss chest's sources in a stage or endless run, read from the player's cohort, card modifiers and
// unit cards and from the selected stage.

#include "battle/minigames/boss_chest/boss_chest_rune_sources.h"
#include "defs/stages/stage_run_settings.h"

namespace quorvane {

class CardPackVariantProvider;
class ModifiersCohortConfig;
class StageSystem;
class StaticStatSystem;
class UnitCardSystem;

class MetaBossChestRuneSources final : public IBossChestRuneSources {
  public:
    // Every collaborator but the scene's collection may be missing, as in a developer scene.
    MetaBossChestRuneSources(const BossChestUpgradeCollection* sceneCollection, const StageSystem* stages,
                             const StaticStatSystem* staticStats, UnitCardSystem* unitCards,
                             const CardPackVariantProvider* cohort, const ModifiersCohortConfig* cohortConfig)
        : _sceneCollection(sceneCollection),
          _stages(stages),
          _staticStats(staticStats),
          _unitCards(unitCards),
          _cohort(cohort),
          _cohortConfig(cohortConfig) {}

    const BossChestUpgradeCollection* ActiveCollection() const override;
    std::vector<const BaseGameplayUpgrade*> UnlockedRunes() const override;
    const std::vector<StageBossChestUpgradeRound>& ChestRounds() const override;
    bool IsNewRune(const BaseGameplayUpgrade& rune) const override;
    void ClearNewRune(const BaseGameplayUpgrade& rune) override;

  private:
    const BossChestUpgradeCollection* _sceneCollection;
    const StageSystem* _stages;
    const StaticStatSystem* _staticStats;
    UnitCardSystem* _unitCards;
    const CardPackVariantProvider* _cohort;
    const ModifiersCohortConfig* _cohortConfig;
    std::vector<StageBossChestUpgradeRound> _noRounds;
};

}  // namespace quorvane
