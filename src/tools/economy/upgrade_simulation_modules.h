/*
 * A strategy reduces to one virtual call, SelectNextUpgrade, which returns an UpgradeCandidate: a
 * category, a coin price and a stored closure that runs the purchase when Apply is called. The
 * base class supplies the candidate builders and comparisons, and the derived modules differ in
 * which of those they combine and in what they remember between calls, such as target lists or
 * coins spent. Modules keep references and raw pointers to heroes, cards and services that live
 * elsewhere. The holders at the end carry the described configuration and build a module from the
 * container's services.
 */
#pragma once
// How the simulated player spends coins and card materials on hero level-ups, unit card level-ups and
// talent draws. Every strategy shares one base that builds the candidate upgrades, applies the strategy's
// choice one at a time until it finds nothing more to buy, then records the hero power and the collection
// into the live snapshot.

#include "defs/items/price_data.h"
#include "defs/items/rarity.h"
#include "engine/content/ref.h"
#include "tools/economy/simulation_module.h"

#include <boost/describe/class.hpp>

#include <functional>
#include <map>
#include <vector>

namespace quorvane {

// These types appear here only as pointers, references and template arguments, so declarations are
// enough. A source file that calls into them has to include their own headers.
class HeroItem;
class HeroModifierResolver;
class HeroSystem;
class InventoryItemData;
class InventorySystem;
class PlayerStatConfig;
class TalentCollectionSystem;
class UnitCardItem;
class UnitCardStatSource;
class UnitCardSystem;

// NONE is the marker for nothing to buy, and UpgradeCandidate::IsValid tests for exactly that
// value, so a real upgrade must never be built with it.
enum class UpgradeType { NONE = 0, UNIT_CARD = 1, HERO = 2, TALENT = 3 };

// One upgrade ready to apply, with the coin part of its price.
class UpgradeCandidate {
  public:
    using Action = std::function<void(SimulationSnapshot&)>;

    // A default candidate has type NONE, price 0 and an empty action, which makes it invalid and
    // harmless to apply.
    UpgradeCandidate() = default;
    // The closure is taken by value and moved in, so whatever it captures by reference or pointer
    // must still be alive when Apply runs. Type and action are not checked against each other:
    // validity depends on the type alone.
    UpgradeCandidate(UpgradeType type, int coinPrice, Action apply)
        : _apply(std::move(apply)), Type(type), CoinPrice(coinPrice) {}

    bool IsValid() const { return Type != UpgradeType::NONE; }
    // Calling an empty std::function throws std::bad_function_call, so the test turns Apply on a
    // None candidate into a no-op. CoinPrice is not used here, so any payment has to happen inside
    // the action. Nothing marks the candidate as used either, and a second call runs the action
    // again.
    void Apply(SimulationSnapshot& simulationSnapshot) const {
        if (_apply)
            _apply(simulationSnapshot);
    }
    static UpgradeCandidate None() { return {}; }

  private:
    Action _apply;

  public:
    UpgradeType Type = UpgradeType::NONE;
    int CoinPrice = 0;
};

// The collaborators every strategy takes.
struct UpgradeServices {
    // Copying this struct copies references, not systems, so each service must outlive every
    // module built from it. Reference members also mean that all seven must be supplied at
    // initialization and that the struct cannot be reassigned.
    HeroSystem& heroSystem;
    UnitCardSystem& unitCardSystem;
    TalentCollectionSystem& talentCollectionSystem;
    InventorySystem& inventorySystem;
    const PlayerStatConfig& playerStatConfig;
    const HeroModifierResolver& heroModifierResolver;
    const UnitCardStatSource& unitCardStats;
};

class UpgradeSimulationModule : public ISimulationModule {
  public:
    // The coin item is kept as a plain pointer and is not owned by the module.
    UpgradeSimulationModule(UpgradeServices services, const InventoryItemData* coinItemData)
        : _services(services), _coinItemData(coinItemData) {}

    void Iterate(SimulationSnapshot& simulationSnapshot) override;
    // Not const, because a strategy may refresh its targets or spending records while choosing. An
    // invalid candidate says that the strategy has nothing to buy.
    virtual UpgradeCandidate SelectNextUpgrade() = 0;

    // These const getters still hand out mutable systems, because constness of the module does not
    // reach through the references in _services.
    HeroSystem& GetHeroSystem() const { return _services.heroSystem; }
    UnitCardSystem& GetUnitCardSystem() const { return _services.unitCardSystem; }
    TalentCollectionSystem& GetTalentCollectionSystem() const { return _services.talentCollectionSystem; }
    int CoinAmount() const;

    UpgradeCandidate CreateUnitCardUpgrade(UnitCardItem& unitCardItem) const;
    UpgradeCandidate CreateHeroUpgrade(HeroItem& heroItem) const;
    UpgradeCandidate GetTalentUpgrade() const;
    bool CanDrawTalent() const;
    int GetCoinPrice(const Price& prices) const;
    // Both candidates come in by value and the result is a new value, so a running best can be
    // passed in and overwritten with the return value.
    static UpgradeCandidate SelectCheaper(UpgradeCandidate current, UpgradeCandidate candidate);
    UpgradeCandidate GetCheapestUnitCardUpgrade(const std::vector<UnitCardItem*>& unitCardItems) const;
    UpgradeCandidate GetCheapestHeroUpgrade(const std::vector<HeroItem*>& heroItems) const;
    HeroItem* GetFocusedHero() const;
    UpgradeCandidate GetFocusedHeroUpgrade() const;
    std::vector<UnitCardItem*> GetFocusedUnitCardsPerMaterial() const;
    UpgradeCandidate GetFocusedUnitCardUpgrade() const;
    // The reserved amounts are a parameter rather than module state, so the same check can run
    // with or without materials held back for other cards.
    bool HasEnoughNonCoinItems(const Price& prices,
                               const std::map<const InventoryItemData*, int>& reserved) const;
    bool IsMaxLevel(const UnitCardItem& item) const;
    bool IsMaxLevel(const HeroItem& item) const;
    bool TryApplyNextUpgrade(SimulationSnapshot& simulationSnapshot);
    void UnlockPendingHeroes();
    void UpdateUnitsUpgradePower(SimulationSnapshot& simulationSnapshot) const;
    void AddHeroesToSnapshot(SimulationSnapshot& simulationSnapshot) const;
    void AddUnitCardsToSnapshot(SimulationSnapshot& simulationSnapshot) const;
    void AddTalentsToSnapshot(SimulationSnapshot& simulationSnapshot) const;
    // The mean of up to five powers, halves to even; 0 for none.
    static int MeanOfStrongest(std::vector<int> powers);

  protected:
    UpgradeServices _services;
    const InventoryItemData* _coinItemData;
};

// Three target heroes and five target unit cards, chosen once and never removed.
class UpgradeTargetSelector {
  public:
    static constexpr int TARGET_HERO_COUNT = 3;
    static constexpr int TARGET_UNIT_CARD_COUNT = 5;

    UpgradeTargetSelector(HeroSystem& heroSystem, UnitCardSystem& unitCardSystem)
        : _heroSystem(heroSystem), _unitCardSystem(unitCardSystem) {}

    // Both getters return the live lists. Iterators into them must not be kept across Refresh,
    // since adding a target can reallocate the vector.
    const std::vector<HeroItem*>& TargetHeroes() const { return _targetHeroes; }
    const std::vector<UnitCardItem*>& TargetUnitCards() const { return _targetUnitCards; }
    // Heroes are filled before cards so that IsAttachedToTargetHero already sees heroes added in
    // this same call. In the opposite order, card selection would work from the previous hero
    // list.
    void Refresh() {
        FillTargetHeroes();
        FillTargetUnitCards();
    }
    void FillTargetHeroes();
    void FillTargetUnitCards();
    bool IsAttachedToTargetHero(const UnitCardItem& unitCardItem) const;
    void TryAddTargetUnitCard(UnitCardItem& unitCardItem);

  private:
    HeroSystem& _heroSystem;
    UnitCardSystem& _unitCardSystem;
    // The lists point at items owned elsewhere, so a target item must stay alive and at the same
    // address for as long as the selector is used.
    std::vector<HeroItem*> _targetHeroes;
    std::vector<UnitCardItem*> _targetUnitCards;
};

class CheapestUpgradeSimulationModule final : public UpgradeSimulationModule {
  public:
    using UpgradeSimulationModule::UpgradeSimulationModule;
    UpgradeCandidate SelectNextUpgrade() override;
};

class CheapestTargetedUpgradeSimulationModule final : public UpgradeSimulationModule {
  public:
    // The base constructors cannot simply be inherited here: the selector has no default
    // constructor and needs the hero and card systems from services.
    CheapestTargetedUpgradeSimulationModule(UpgradeServices services, const InventoryItemData* coinItemData);
    UpgradeCandidate SelectNextUpgrade() override;
    const UpgradeTargetSelector& Targets() const { return _upgradeTargetSelector; }

  private:
    UpgradeTargetSelector _upgradeTargetSelector;
};

// Keeps no state of its own and asks only for the focused hero's upgrade. When that is invalid
// there is no fallback to cards or talents, whatever coins remain.
class HeroesOnlyUpgradeSimulationModule final : public UpgradeSimulationModule {
  public:
    using UpgradeSimulationModule::UpgradeSimulationModule;
    UpgradeCandidate SelectNextUpgrade() override { return GetFocusedHeroUpgrade(); }
};

// The unit card counterpart of the heroes-only strategy, with the same lack of fallback to other
// categories.
class UnitCardOnlyUpgradeSimulationModule final : public UpgradeSimulationModule {
  public:
    using UpgradeSimulationModule::UpgradeSimulationModule;
    UpgradeCandidate SelectNextUpgrade() override { return GetFocusedUnitCardUpgrade(); }
};

class EvenGoldSplitUpgradeSimulationModule final : public UpgradeSimulationModule {
  public:
    EvenGoldSplitUpgradeSimulationModule(UpgradeServices services, const InventoryItemData* coinItemData);
    UpgradeCandidate SelectNextUpgrade() override;

  private:
    void RefreshUpgradableUnitCards();
    int GetCategoryBudget() const;
    bool HasUpgradableHero() const;
    UpgradeCandidate GetEvenUnitCardUpgrade(int budget);
    int GetUnitCardBudget(int budget) const;
    // Static, so the verdict depends only on the three arguments. The caller has to pass the spent
    // total and the budget of the same category as the candidate.
    static bool FitsBudget(const UpgradeCandidate& candidate, int spentCoins, int categoryBudget);
    int GetInvestedCoins(const UnitCardItem* card) const;
    UpgradeCandidate TrackUnitCardCoins(UnitCardItem* card, UpgradeCandidate candidate);
    UpgradeCandidate TrackSpentCoins(UpgradeCandidate candidate);
    void AddSpentCoins(UpgradeType upgradeType, int coinPrice);

    UpgradeTargetSelector _upgradeTargetSelector;
    // Keyed by address, so a card object recreated elsewhere counts as a new card with no
    // investment.
    std::map<const UnitCardItem*, int> _unitCardInvestedCoins;
    std::vector<UnitCardItem*> _upgradableUnitCards;
    // The three totals start at 0 for each module instance, so one instance must serve a whole
    // simulation for the split to reflect all earlier spending.
    int _unitCardSpentCoins = 0;
    int _heroSpentCoins = 0;
    int _talentSpentCoins = 0;
};

// How many priority unit cards of a rarity to choose.
class UnitCardRarityTarget {
  public:
    RarityType Rarity() const { return _rarity; }
    int Count() const { return _count; }

    // The fields are public to match the public slot of the describe macro below, and renaming or
    // adding one means changing that list too. The defaults ask for zero COMMON cards.
    RarityType _rarity = RarityType::COMMON;
    int _count = 0;
    BOOST_DESCRIBE_CLASS(UnitCardRarityTarget, (), (_rarity, _count), (), ())
};

class UnitCardPriorityUpgradeSimulationModule final : public UpgradeSimulationModule {
  public:
    UnitCardPriorityUpgradeSimulationModule(UpgradeServices services, const InventoryItemData* coinItemData,
                                            std::vector<UnitCardRarityTarget> rarityTargets)
        : UpgradeSimulationModule(services, coinItemData), _rarityTargets(std::move(rarityTargets)) {}
    UpgradeCandidate SelectNextUpgrade() override;
    const std::vector<UnitCardItem*>& PriorityUnitCards() const { return _priorityUnitCards; }

  private:
    static bool IsTracked(const UnitCardItem& card);
    int CountPriorityUnitCards(RarityType rarity) const;
    void RefreshPriorityUnitCards();
    void RefreshOtherUnitCards();
    void RefreshPriorityReservedAmounts();
    // Takes the card list and the reservations as arguments, so one search can serve both priority
    // and other cards under different reservations.
    UnitCardItem* GetLeastInvestedMaterialReadyCard(
        const std::vector<UnitCardItem*>& cards,
        const std::map<const InventoryItemData*, int>& reserved) const;
    bool IsMaterialReady(const UnitCardItem& card,
                         const std::map<const InventoryItemData*, int>& reserved) const;
    int GetInvestedCoins(const UnitCardItem* card) const;
    UpgradeCandidate CreateTrackedUpgrade(UnitCardItem& card);

    std::vector<UnitCardRarityTarget> _rarityTargets;
    // Both maps are ordered by pointer value. Lookups are unaffected, but iterating them can give
    // a different order from run to run, so no choice should depend on that order.
    std::map<const UnitCardItem*, int> _investedCoins;
    std::map<const InventoryItemData*, int> _priorityReservedAmounts;
    std::vector<UnitCardItem*> _priorityUnitCards;
    std::vector<UnitCardItem*> _otherUnitCards;
};

// The holders: each names the coin item whose price lines make a candidate's coin price.
class UpgradeSimulationModuleHolder : public BaseSimulationModuleHolder {
  public:
    const InventoryItemData* CoinItemData() const { return _coinItemData.Get(); }

    Ref<InventoryItemData> _coinItemData;
    BOOST_DESCRIBE_CLASS(UpgradeSimulationModuleHolder, (BaseSimulationModuleHolder), (_coinItemData), (), ())

  protected:
    static UpgradeServices Services(di::Container& container);
};

// Generates a holder for any module constructible from services and a coin item alone. The
// expansion already ends in a semicolon, so the uses below have none.
#define QUORVANE_UPGRADE_HOLDER(Holder, Module)                                                 \
    class Holder final : public UpgradeSimulationModuleHolder {                                 \
      public:                                                                                   \
        std::unique_ptr<ISimulationModule> GetModule(di::Container& container) const override { \
            return std::make_unique<Module>(Services(container), CoinItemData());               \
        }                                                                                       \
        BOOST_DESCRIBE_CLASS(Holder, (UpgradeSimulationModuleHolder), (), (), ())               \
    };

QUORVANE_UPGRADE_HOLDER(CheapestUpgradeSimulationModuleHolder, CheapestUpgradeSimulationModule)
QUORVANE_UPGRADE_HOLDER(CheapestTargetedUpgradeSimulationModuleHolder,
                        CheapestTargetedUpgradeSimulationModule)
QUORVANE_UPGRADE_HOLDER(EvenGoldSplitUpgradeSimulationModuleHolder, EvenGoldSplitUpgradeSimulationModule)
QUORVANE_UPGRADE_HOLDER(HeroesOnlyUpgradeSimulationModuleHolder, HeroesOnlyUpgradeSimulationModule)
QUORVANE_UPGRADE_HOLDER(UnitCardOnlyUpgradeSimulationModuleHolder, UnitCardOnlyUpgradeSimulationModule)

#undef QUORVANE_UPGRADE_HOLDER

class UnitCardPriorityUpgradeSimulationModuleHolder final : public UpgradeSimulationModuleHolder {
  public:
    // The holder is written by hand because this module takes a third argument. GetModule is const
    // and copies the rarity targets, so every module gets its own list and the configuration stays
    // intact for the next one.
    std::unique_ptr<ISimulationModule> GetModule(di::Container& container) const override {
        return std::make_unique<UnitCardPriorityUpgradeSimulationModule>(Services(container), CoinItemData(),
                                                                         _rarityTargets);
    }

    std::vector<UnitCardRarityTarget> _rarityTargets;
    BOOST_DESCRIBE_CLASS(UnitCardPriorityUpgradeSimulationModuleHolder, (UpgradeSimulationModuleHolder),
                         (_rarityTargets), (), ())
};

}  // namespace quorvane
