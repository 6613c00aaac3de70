#pragma once
// The player's unit cards: the card collection for unit cards, with the cohort's level-up table and
// material, linked at start to the heroes that bring them. A hero's unlock unlocks the cards that come
// with it. A card unlocked other than by default is new to the runs until its building card is first
// played; a level-up that reaches the level of a rune marks that rune new until a boss chest offers it.

#include "defs/cards/unit_card_config.h"
#include "meta/cards/base_collectible_system.h"
#include "meta/cards/unit_card_item.h"

#include "engine/base/event.h"

#include <string>
#include <string_view>

namespace quorvane {

class AddBuildingUpgrade;
class BaseGameplayUpgrade;
class IUnitCardHeroes;
class UnitCardCohortConfig;
class UnitCardProgressionResolver;

class UnitCardSystem final : public BaseCollectibleSystem<UnitCardItem, UnitCardItemData> {
  public:
    UnitCardSystem(const UnitCardConfig& config, InventorySystem& inventory, IUnitCardHeroes& heroSystem,
                   const UnitCardProgressionResolver& progressionResolver,
                   const UnitCardCohortConfig& unitCardCohortConfig, EconomyAnalytics& analytics);

    const UnitCardProgressionResolver& ProgressionResolver() const { return _progressionResolver; }

    std::string UpgradeTransactionName() const override { return "unit_card_upgrade"; }
    const CollectibleLevelUpCollection& LevelUpCollection() const override;
    // Once, after the hero system and before the chests' card provider.
    void Initialize() override;
    void UnlockItem(std::string_view guid) override;
    std::string GetUpgradePlacement(const UnitCardItem& item) const override;
    const InventoryItemData* GetMaterial(const UnitCardItem& item) const override;

    // The card behind an in-run building card; null when none, and never a placeholder card.
    UnitCardItem* GetItemByUpgrade(const AddBuildingUpgrade& upgrade) const;
    // The card popup's claim: the config's unlock reward goes straight into the inventory, once, and the
    // claim is saved with it. False, with nothing granted, when the card has no reward to offer.
    bool ClaimUnlockReward(UnitCardItem& item);
    // The card's building card was played in a run.
    void ClearIsNewGameplay(UnitCardItem& item);
    bool IsNewRune(const BaseGameplayUpgrade& rune) const;
    void ClearNewRune(const BaseGameplayUpgrade& rune);

  private:
    void LinkHeroesToUnitCards();
    void LinkHeroToUnitCard(const HeroItemData* hero, const UnitCardItemData* card);
    void SyncUnlockedHeroCards();
    void UnlockHeroCards(const HeroItemData& hero);
    void MarkUnlockedRunesAsNew(UnitCardItem& item);

    const UnitCardConfig& _unitCardConfig;
    IUnitCardHeroes& _heroSystem;
    const UnitCardProgressionResolver& _progressionResolver;
    const UnitCardCohortConfig& _unitCardCohortConfig;
    Connections _connections;
};

}  // namespace quorvane
