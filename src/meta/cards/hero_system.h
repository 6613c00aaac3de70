#pragma once
// The heroes: the card collection of their kind plus the slots. Active heroes stand in the slots in
// order, with no gaps; each relays its level changes as a change of the active heroes, which the stat
// sheet and the slot views follow. A hero is put into a slot through a two-way selection: a hero picked
// waits for a slot, or a slot picked waits for a hero, and any activation or cancel ends it.
//
// In the modifiers cohort heroes level against that cohort's hero table instead of their config's own.

#include "defs/cards/hero_config.h"
#include "meta/cards/base_collectible_system.h"
#include "meta/cards/hero_item.h"
#include "meta/economy/hero_reward_applier.h"

#include "engine/base/event.h"

#include <vector>

namespace quorvane {

class CardPackVariantProvider;

class HeroSystem final : public BaseCollectibleSystem<HeroItem, HeroItemData>, public HeroUnlocks {
  public:
    // The modifiers cohort's hero table may be absent, and then the config's applies in every cohort.
    HeroSystem(const HeroConfig& config, InventorySystem& inventory, EconomyAnalytics& analytics,
               const CardPackVariantProvider& cardPackVariantProvider,
               const CollectibleLevelUpCollection* cohortHeroLevelUp = nullptr);

    const HeroConfig& HeroSettings() const { return _heroConfig; }

    std::string UpgradeTransactionName() const override { return "hero_upgrade"; }
    const CollectibleLevelUpCollection& LevelUpCollection() const override;
    void Initialize() override;
    bool CanUpgrade(const HeroItem& item) const override;
    std::vector<HeroItem*> GetActiveItems() const override { return _activeHeroes; }

    const std::vector<HeroItem*>& ActiveHeroes() const { return _activeHeroes; }
    HeroItem* SelectedHero() const { return _selectedHero; }
    int SelectedSlot() const { return _selectedSlot; }
    bool IsSelectingHero() const { return _isSelectingHero; }
    bool IsUpgradeUnlocked() const { return _isUpgradeUnlocked; }
    // The hero-upgrade feature's switch; its processor refreshes the upgrade alerts after it.
    void SetIsUpgradeUnlocked(bool value) { _isUpgradeUnlocked = value; }

    // A slot past the end fills the first free one. The views pass an unlocked hero that is not active.
    void ActivateSelectedHero(HeroItem& selectedHero, int slotIndex);
    void SelectSlotForHero(HeroItem& heroItem);
    void SelectHeroForSlot(int slotIndex);
    void CancelSelecting();
    // Null past the last active hero.
    HeroItem* GetItemBySlot(int slotIndex) const;
    // Debug and simulator: not saved, leaves a running selection and the level relays as they were.
    void OverrideActiveHeroes(const std::vector<HeroItem*>& overrideHeroes);

    // The hero popup's claim: the config's unlock reward goes straight into the inventory, once, and the
    // claim is saved with it. False, with nothing granted, when the hero has no reward to offer.
    bool ClaimUnlockReward(HeroItem& hero);

    // A granted hero reward queues the hero for its unlock screen.
    bool HasHero(std::string_view guid) const override { return GetItemByGuid(guid) != nullptr; }
    void AddPendingUnlock(std::string_view guid) override;

    // For the save handler, before Initialize: the slots as saved, without events.
    void LoadActiveHeroes(std::vector<HeroItem*> heroes);

    Event<> OnActiveHeroesChanged;
    Event<> OnSelectingSlot;
    Event<> OnSelectingHero;
    Event<> OnSelectingCanceled;

  private:
    void Relay(HeroItem& hero);

    const HeroConfig& _heroConfig;
    const CardPackVariantProvider& _cardPackVariantProvider;
    const CollectibleLevelUpCollection* _cohortHeroLevelUp;
    std::vector<HeroItem*> _activeHeroes;
    HeroItem* _selectedHero = nullptr;
    int _selectedSlot = 0;
    bool _isSelectingHero = false;
    bool _isUpgradeUnlocked = false;
    OrderedMap<HeroItem*, Connection> _levelRelays;
};

}  // namespace quorvane
