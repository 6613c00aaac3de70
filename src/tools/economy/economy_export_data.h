/*
 * Holds the stored fields of an export record and of its nested entries, described to
 * Boost.Describe so that generic code can walk them by name. Getters resolve references to plain
 * pointers, which are null when the record is missing. GetOrderedItems turns the three item lists
 * into columns, and GetItemNote looks an item up among the derived values. The one piece of
 * working state is the cohort: SetCardPackVariant must run before UnitCardLevelUpCollection for
 * the returned table to belong to that cohort.
 */
#pragma once
// The inputs of an economy export that values the game's items in dollars, gathered in one record
// (content/economy_exports/): the items by group, the cohorts, derived item values, pack categories,
// rewarded-video placements, the economy's configuration records, a few play-pattern numbers and caps,
// and where the export goes. The records are only read; nothing in the game binds them.

#include "battle/run/speed_up/speed_up_config.h"
#include "core/remote_config/card_pack_variant.h"
#include "defs/cards/collectible_level_up.h"
#include "defs/cards/unit_card_cohort_config.h"
#include "defs/items/chest_data.h"
#include "defs/items/inventory_item_data.h"
#include "defs/items/purchase_data.h"
#include "defs/items/rarity.h"
#include "defs/items/reward.h"
#include "defs/player/player_level_up_config.h"
#include "defs/stages/stages_collection.h"
#include "engine/content/ref.h"
#include "meta/daily_rewards/daily_rewards_config.h"
#include "meta/offers/offer_data.h"
#include "meta/patrol/patrol_rewards_config.h"
#include "meta/quests/daily_streak_quest_config.h"
#include "meta/quests/meta_quest_data.h"
#include "meta/talents/talent_collection_config.h"
#include "tools/economy/simulation_config.h"

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <array>
#include <string>
#include <vector>

namespace quorvane {

// The numbers are written out, so a source keeps its value wherever it stands in the list;
// HERO_MATERIAL has 8 although the tests below pair it with UNIT_CARD_MATERIAL. A new source takes
// an unused number.
enum class EconomyDerivedValueSource {
    UNIT_CARD_MATERIAL = 0,
    TALENT_DRAW = 1,
    EXPERIENCE = 2,
    CHEST_KEY = 3,
    COPY_ITEM = 4,
    QUICK_PATROL_PER_DAY = 5,
    GAMEPLAY_SPEED_UP = 6,
    MANUAL = 7,
    HERO_MATERIAL = 8,
};
// The macro does not read the enum itself: an enumerator added above but not named here still
// compiles, yet code that looks values up through the description will not find it.
BOOST_DESCRIBE_ENUM(EconomyDerivedValueSource, UNIT_CARD_MATERIAL, TALENT_DRAW, EXPERIENCE, CHEST_KEY,
                    COPY_ITEM, QUICK_PATROL_PER_DAY, GAMEPLAY_SPEED_UP, MANUAL, HERO_MATERIAL)

enum class EconomyRvValueSource {
    REWARDS = 0,
    QUICK_PATROL_HOURS = 1,
    STAGE_END_AVERAGE = 2,
    DAILY_REWARD = 3
};
BOOST_DESCRIBE_ENUM(EconomyRvValueSource, REWARDS, QUICK_PATROL_HOURS, STAGE_END_AVERAGE, DAILY_REWARD)

enum class EconomyValueGroup { CURRENCY = 0, MATERIAL = 1, OTHER = 2 };
// The order is the one in which GetOrderedItems appends its groups.
BOOST_DESCRIBE_ENUM(EconomyValueGroup, CURRENCY, MATERIAL, OTHER)

class EconomyDerivedItemValue {
  public:
    const InventoryItemData* Item() const { return _item.Get(); }
    EconomyDerivedValueSource Source() const { return _source; }
    int SampleCount() const { return _sampleCount; }
    RarityType Rarity() const { return _rarity; }
    // The return type is qualified because inside this class the plain name ChestData means this
    // method.
    const quorvane::ChestData* ChestData() const { return _chestData.Get(); }
    // Item a chest grants as card material.
    const InventoryItemData* MaterialItem() const { return _materialItem.Get(); }
    // Item whose value is mirrored one to one.
    const InventoryItemData* SourceItem() const { return _sourceItem.Get(); }
    // How many quick patrol collects a player makes per day.
    int DailyUses() const { return _dailyUses; }
    float ManualDollarValue() const { return _manualDollarValue; }
    // Shown next to the item in the export.
    const std::string& Note() const { return _note; }

    // True for four of the nine sources, among them both that IsCollectibleMaterialSource accepts;
    // TALENT_DRAW and EXPERIENCE pass here alone. A new source answers false in both tests until
    // it is added to them.
    bool IsSampledSource() const {
        return _source == EconomyDerivedValueSource::UNIT_CARD_MATERIAL ||
               _source == EconomyDerivedValueSource::TALENT_DRAW ||
               _source == EconomyDerivedValueSource::EXPERIENCE ||
               _source == EconomyDerivedValueSource::HERO_MATERIAL;
    }
    bool IsCollectibleMaterialSource() const {
        return _source == EconomyDerivedValueSource::UNIT_CARD_MATERIAL ||
               _source == EconomyDerivedValueSource::HERO_MATERIAL;
    }

    // Public, to match the description below, whose lists are bases, public, protected and private
    // members in that order.
    Ref<InventoryItemData> _item;
    // An entry that leaves its source at the default counts as unit card material, so both tests
    // above answer true for it.
    EconomyDerivedValueSource _source = EconomyDerivedValueSource::UNIT_CARD_MATERIAL;
    int _sampleCount = 10;
    RarityType _rarity = RarityType::COMMON;
    Ref<quorvane::ChestData> _chestData;
    Ref<InventoryItemData> _materialItem;
    Ref<InventoryItemData> _sourceItem;
    int _dailyUses = 6;
    float _manualDollarValue = 0;
    std::string _note;
    BOOST_DESCRIBE_CLASS(EconomyDerivedItemValue, (),
                         (_item, _source, _sampleCount, _rarity, _chestData, _materialItem, _sourceItem,
                          _dailyUses, _manualDollarValue, _note),
                         (), ())
};

class EconomyPackCategory {
  public:
    const std::string& Title() const { return _title; }
    const std::vector<Ref<PurchaseData>>& Packs() const { return _packs; }

    std::string _title;
    // A reference can lack its record, so a reader has to check each pointer before use.
    std::vector<Ref<PurchaseData>> _packs;
    BOOST_DESCRIBE_CLASS(EconomyPackCategory, (), (_title, _packs), (), ())
};

class EconomyRvEntry {
  public:
    const quorvane::PurchaseData* PurchaseData() const { return _purchaseData.Get(); }
    const std::vector<RewardData>& Rewards() const { return _rewards; }
    const std::string& Placement() const { return _placement; }
    const std::string& CapCooldownOverride() const { return _capCooldownOverride; }
    EconomyRvValueSource ValueSource() const { return _valueSource; }
    // A reference to a missing record counts as not set.
    bool HasPurchaseData() const { return _purchaseData.Get() != nullptr; }

    // Stored side by side with _rewards; HasPurchaseData tells whether this one resolves and does
    // not look at the reward list.
    Ref<quorvane::PurchaseData> _purchaseData;
    std::vector<RewardData> _rewards;
    std::string _placement;
    std::string _capCooldownOverride;
    EconomyRvValueSource _valueSource = EconomyRvValueSource::REWARDS;
    BOOST_DESCRIBE_CLASS(EconomyRvEntry, (),
                         (_purchaseData, _rewards, _placement, _capCooldownOverride, _valueSource), (), ())
};

// One item column of the export.
class EconomyItemColumn {
  public:
    // A column made from a title alone has no item and a value of 0, so a reader must check Item()
    // before following it.
    explicit EconomyItemColumn(std::string title) : _title(std::move(title)) {}
    // Title and value are copied when the column is made, so a later change to the item does not
    // show in it. A null item still gives a column, titled "(none)" with value 0, which keeps one
    // column for each list entry.
    explicit EconomyItemColumn(const InventoryItemData* item)
        : _item(item),
          _title(item != nullptr ? item->Title() : "(none)"),
          _dollarValue(item != nullptr ? item->DollarValue() : 0) {}

    const InventoryItemData* Item() const { return _item; }
    const std::string& Title() const { return _title; }
    float DollarValue() const { return _dollarValue; }

  private:
    // Borrowed, not owned: the item record must outlive the column if this pointer is followed.
    const InventoryItemData* _item = nullptr;
    std::string _title;
    float _dollarValue = 0;
};

class EconomyExportData {
  public:
    static constexpr const char* DEFAULT_ASSET_NAME = "Config_EconomyExport";
    // Titles with no item record behind them. The array size is part of the type, so a third title
    // needs the 2 raised as well.
    static constexpr std::array<const char*, 2> HARDCODED_OTHER_ITEMS = {"Rare Unit Card", "Epic Unit Card"};

    int CurrencyItemCount() const { return static_cast<int>(_currencyItems.size()); }
    int MaterialItemCount() const { return static_cast<int>(_materialItems.size()); }
    // Counts the hardcoded titles too, so the three counts add up to the size of GetOrderedItems:
    // with 4 currency, 5 material and 3 other items that is 4 + 5 + (3 + 2) = 14 columns.
    int OtherItemCount() const { return static_cast<int>(_otherItems.size() + HARDCODED_OTHER_ITEMS.size()); }
    const CollectibleLevelUpCollection* UnitCardLevelUpCollection() const;
    std::vector<EconomyItemColumn> GetOrderedItems() const;
    // Appends in list order and keeps what the vector already holds, which lets GetOrderedItems
    // fill one vector group by group.
    static void AddItemColumns(std::vector<EconomyItemColumn>& columns,
                               const std::vector<Ref<InventoryItemData>>& items);
    // The note of the first derived value for the item; empty when none.
    std::string GetItemNote(const InventoryItemData* item) const;
    quorvane::CardPackVariant CardPackVariant() const { return _cardPackVariant; }
    // A pointer taken from UnitCardLevelUpCollection before this call still belongs to the earlier
    // cohort, so fetch it again afterwards.
    void SetCardPackVariant(quorvane::CardPackVariant variant) { _cardPackVariant = variant; }

    std::string _guid;
    // Items
    std::vector<Ref<InventoryItemData>> _currencyItems;
    // Lists are not compared with each other: an item named in two of the three groups gets two
    // columns.
    std::vector<Ref<InventoryItemData>> _materialItems;
    std::vector<Ref<InventoryItemData>> _otherItems;
    // GetOrderedItems does not read this list, so an item named only here gets no column.
    std::vector<Ref<InventoryItemData>> _dayValueItems;
    float _minuteCostDollars = 0.1f;
    Ref<InventoryItemData> _baseCurrencyItem;
    // Cohorts
    std::vector<quorvane::CardPackVariant> _cardPackVariants = {quorvane::CardPackVariant::Control,
                                                                quorvane::CardPackVariant::CohortA};
    // Supplies the unit card level-up table for CohortA alone.
    Ref<UnitCardCohortConfig> _unitCardCohortConfig;
    // Derived Item Values
    std::vector<EconomyDerivedItemValue> _derivedItemValues;
    // The unit card level-up table for each variant other than CohortA.
    Ref<CollectibleLevelUpCollection> _unitCardLevelUpCollection;
    Ref<TalentCollectionConfig> _talentCollectionConfig;
    Ref<PlayerLevelUpConfig> _playerLevelUpConfig;
    Ref<SpeedUpConfig> _speedUpConfig;
    float _dailyGameplayMinutes = 40;
    // Packs
    std::vector<EconomyPackCategory> _packCategories;
    // RV
    std::vector<EconomyRvEntry> _rvPlacements;
    float _rvValueUsd = 0.1f;
    // Game Events
    Ref<StagesCollection> _stagesCollection;
    Ref<PatrolRewardsConfig> _patrolRewardsConfig;
    Ref<DailyRewardsConfig> _dailyRewardsConfig;
    Ref<DailyStreakQuestConfig> _dailyStreakQuestConfig;
    Ref<MetaQuestConfig> _metaQuestConfig;
    int _metaQuestsPerDay = 7;
    // Item and amount a player spends to enter a stage.
    Ref<InventoryItemData> _stageEntryItem;
    int _stageEntryAmount = 5;
    // Upgrade Pages
    Ref<CollectibleLevelUpCollection> _heroLevelUpCollection;
    Ref<InventoryItemData> _unitCardMaterialItem;
    Ref<InventoryItemData> _heroMaterialItem;
    RarityType _upgradeRarity = RarityType::COMMON;
    int _unitCardUpgradeCap = 0;
    int _heroUpgradeCap = 19;
    int _talentUpgradeCap = 100;
    // Offers
    Ref<OffersConfig> _offersConfig;
    // Simulation
    bool _runSimulationBeforeExport = false;
    Ref<SimulationConfig> _simulationConfig;
    // Export
    std::string _exportFolderPath = "Economy";
    // Must be a bare name: CheckEconomySimulationRules reports any value with a slash, so
    // "out/Economy" has to be split into the folder path above and "Economy" here.
    std::string _fileName = "Economy";

  private:
    // A working value of the export, not stored.
    quorvane::CardPackVariant _cardPackVariant = quorvane::CardPackVariant::Control;

  public:
    // A stored field added above needs an entry here too, or code that walks the description
    // passes over it. _cardPackVariant has none, so it begins as Control in a newly made record.
    BOOST_DESCRIBE_CLASS(EconomyExportData, (),
                         (_guid, _currencyItems, _materialItems, _otherItems, _dayValueItems,
                          _minuteCostDollars, _baseCurrencyItem, _cardPackVariants, _unitCardCohortConfig,
                          _derivedItemValues, _unitCardLevelUpCollection, _talentCollectionConfig,
                          _playerLevelUpConfig, _speedUpConfig, _dailyGameplayMinutes, _packCategories,
                          _rvPlacements, _rvValueUsd, _stagesCollection, _patrolRewardsConfig,
                          _dailyRewardsConfig, _dailyStreakQuestConfig, _metaQuestConfig, _metaQuestsPerDay,
                          _stageEntryItem, _stageEntryAmount, _heroLevelUpCollection, _unitCardMaterialItem,
                          _heroMaterialItem, _upgradeRarity, _unitCardUpgradeCap, _heroUpgradeCap,
                          _talentUpgradeCap, _offersConfig, _runSimulationBeforeExport, _simulationConfig,
                          _exportFolderPath, _fileName),
                         (), ())
};

}  // namespace quorvane
