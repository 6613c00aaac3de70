/*
 * Answers the chest's questions from the player's meta systems, each of which may be null and then
 * yields a neutral answer: no runes, no rounds, nothing new.
 */
#include "battle/minigames/boss_chest/meta_boss_chest_rune_sources.h"

#include "core/remote_config/card_pack_variant.h"
#include "defs/cards/unit_card_config.h"
#include "defs/stages/stage_data.h"
#include "meta/cards/unit_card_system.h"
#include "meta/stages/stage_system.h"
#include "meta/stats/static_stat_system.h"

namespace quorvane {

// Once cohort B and its config are both present, that config's collection is returned even if it
// is null, with no fallback to the scene's.
const BossChestUpgradeCollection* MetaBossChestRuneSources::ActiveCollection() const {
    if (_cohort != nullptr && _cohort->IsCohortB() && _cohortConfig != nullptr)
        return _cohortConfig->BossChestUpgrades();
    return _sceneCollection;
}

std::vector<const BaseGameplayUpgrade*> MetaBossChestRuneSources::UnlockedRunes() const {
    if (_staticStats == nullptr)
        return {};
    return {_staticStats->UnlockedRunes().begin(), _staticStats->UnlockedRunes().end()};
}

// The result is a reference, so the empty case needs the member _noRounds and not a temporary.
const std::vector<StageBossChestUpgradeRound>& MetaBossChestRuneSources::ChestRounds() const {
    return _stages != nullptr ? _stages->GetSelectedStageData().BossChestUpgradeRounds() : _noRounds;
}

bool MetaBossChestRuneSources::IsNewRune(const BaseGameplayUpgrade& rune) const {
    return _unitCards != nullptr && _unitCards->IsNewRune(rune);
}

void MetaBossChestRuneSources::ClearNewRune(const BaseGameplayUpgrade& rune) {
    if (_unitCards != nullptr)
        _unitCards->ClearNewRune(rune);
}

}  // namespace quorvane
