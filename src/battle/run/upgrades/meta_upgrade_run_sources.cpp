/*
 * Answers the upgrade system's questions from the player's lasting data: hero and card items
 * decide which building cards enter the pool, and the selected stage supplies the rounds.
 */
#include "battle/run/upgrades/meta_upgrade_run_sources.h"

#include "defs/stages/stage_data.h"
#include "meta/cards/hero_system.h"
#include "meta/cards/unit_card_system.h"
#include "meta/stages/stage_system.h"

namespace quorvane {

// Cards come out hero by hero, in each hero's own order, and that becomes the pool's order.
// Repeats are not filtered here.
std::vector<const AddBuildingUpgrade*> MetaUpgradeRunSources::UnlockedBuildingCards() const {
    std::vector<const AddBuildingUpgrade*> cards;
    for (const HeroItem* hero : _heroes.ActiveHeroes())
        for (const UnitCardItemData* card : hero->Data().AttachedUnitCards()) {
            const UnitCardItem* item = card ? _unitCards.GetItemByGuid(card->Guid()) : nullptr;
            if (item != nullptr && item->IsUnlocked() && card->AddBuildingUpgrade() != nullptr)
                cards.push_back(card->AddBuildingUpgrade());
        }
    return cards;
}

RarityType MetaUpgradeRunSources::GetUpgradeRarity(const AddBuildingUpgrade& upgrade) const {
    const UnitCardItem* item = _unitCards.GetItemByUpgrade(upgrade);
    // A building upgrade without a unit card item counts as common.
    return item == nullptr ? RarityType::COMMON : item->Data().Rarity();
}

void MetaUpgradeRunSources::ClearIsNewGameplay(const AddBuildingUpgrade& upgrade) {
    if (UnitCardItem* item = _unitCards.GetItemByUpgrade(upgrade))
        _unitCards.ClearIsNewGameplay(*item);
}

const std::vector<StageUpgradeRound>& MetaUpgradeRunSources::UpgradeRounds() const {
    // The selected stage is looked up on each call rather than remembered.
    return _stages.GetSelectedStageData().UpgradeRounds();
}

}  // namespace quorvane
