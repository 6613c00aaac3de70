#pragma once
// A collectible card, hero or unit card, as authored: what it is worth (its rarity and the material it
// levels up with), the castle stats it shows per level, the runes it carries with the level each unlocks
// at, and how a locked card becomes unlocked. A card is also a catalogue item, so it stands in rewards
// and saves name it by its guid alone.
//
// Definitions are read-only once loaded, except for the rarity override of the card-pack cohort, which
// every reader sees through Rarity(): prices, maximum levels, stats, drop pools and looks change at once.

#include "defs/items/inventory_item_data.h"
#include "defs/items/rarity.h"
#include "defs/stats/base_modifier.h"
#include "defs/stats/player_stat_config.h"
#include "engine/base/ordered_map.h"
#include "engine/content/ref.h"

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <cstdint>
#include <optional>
#include <vector>

namespace quorvane {

enum class CollectibleUnlockType : std::int32_t {
    UNLOCKED = 0,  // by the collection itself, at its start
    LOCKED = 1,    // only by a granted reward, another system or a debug action
    STAGE_INDEX = 10,
    CHEST_TENTH_ITEM = 20,
    REWARDED_VIDEO = 30,
    INVENTORY_ITEM_AMOUNT = 40,
    DAILY_REWARD = 50,
};
BOOST_DESCRIBE_ENUM(CollectibleUnlockType, UNLOCKED, LOCKED, STAGE_INDEX, CHEST_TENTH_ITEM, REWARDED_VIDEO,
                    INVENTORY_ITEM_AMOUNT, DAILY_REWARD)

using ModifierList = std::vector<const BaseModifier*>;

// Entry i is the level index from which modifier i is unlocked; the entries rise with i.
class CollectibleModifierLevelRequirements {
  public:
    CollectibleModifierLevelRequirements() = default;
    explicit CollectibleModifierLevelRequirements(std::vector<int> values) : _values(std::move(values)) {}

    const std::vector<int>& Values() const { return _values; }
    // -1, with an error in the log, for an index outside the table.
    int GetRequiredLevelIndex(int index) const;

  private:
    std::vector<int> _values;
    BOOST_DESCRIBE_CLASS(CollectibleModifierLevelRequirements, (), (), (), (_values))
};

// A named list of modifiers: a hero's runes outside the modifiers cohort.
class CollectibleModifierSet {
  public:
    const std::string& Guid() const { return _guid; }
    ModifierList Modifiers() const;

  private:
    std::string _guid;
    std::vector<Ref<BaseModifier>> _modifiers;
    BOOST_DESCRIBE_CLASS(CollectibleModifierSet, (), (), (), (_guid, _modifiers))
};

class BaseCollectibleItemData : public InventoryItemData {
  public:
    // The cohort's override while one is set, else the authored rarity.
    RarityType Rarity() const { return _rarityOverride.value_or(_rarity); }
    // As authored, for the collection's lists by rarity.
    RarityType AuthoredRarity() const { return _rarity; }
    const InventoryItemData* Material() const { return _material.Get(); }
    const std::vector<UpgradablePlayerStatData>& UpgradePlayerStats() const { return _upgradePlayerStats; }
    const CollectibleModifierLevelRequirements& LevelRequirements() const { return _levelRequirements; }
    // In authored order.
    ModifierList Modifiers() const;
    CollectibleUnlockType UnlockType() const { return _unlockType; }
    int StageRequirement() const { return _stageRequirement; }
    const InventoryItemData* UnlockInventoryItem() const { return _unlockInventoryItem.Get(); }
    int UnlockInventoryItemAmount() const { return _unlockInventoryItemAmount; }
    // Shown to the player only.
    int DailyRewardDayRequirement() const { return _dailyRewardDayRequirement; }
    // The card never levels up.
    bool IsMaxLevel() const { return _isMaxLevel; }

    void SetRarityOverride(RarityType rarity) const { _rarityOverride = rarity; }
    void ClearRarityOverride() const { _rarityOverride.reset(); }

    // One value per stat row at the card's rarity and this level; the first row of a stat wins.
    OrderedMap<PlayerStatType, float> GetPlayerStats(int level) const;
    ModifierList GetUnlockedModifiers(int level) const;
    ModifierList GetUnlockedModifiers(int level,
                                      const CollectibleModifierLevelRequirements& requirements) const;
    // The longest prefix of the list whose requirements the level meets: a rune waits for every rune
    // before it, and one past the end of the requirements never unlocks.
    static ModifierList GetUnlockedModifiers(const ModifierList& modifiers, int level,
                                             const CollectibleModifierLevelRequirements& requirements);

  private:
    RarityType _rarity = RarityType::COMMON;
    Ref<InventoryItemData> _material;
    std::vector<UpgradablePlayerStatData> _upgradePlayerStats;
    CollectibleModifierLevelRequirements _levelRequirements;
    std::vector<Ref<BaseModifier>> _modifiers;
    CollectibleUnlockType _unlockType = CollectibleUnlockType::LOCKED;
    int _stageRequirement = 0;
    Ref<InventoryItemData> _unlockInventoryItem;
    int _unlockInventoryItemAmount = 0;
    int _dailyRewardDayRequirement = 0;
    bool _isMaxLevel = false;
    mutable std::optional<RarityType> _rarityOverride;  // run-time only, never authored
    BOOST_DESCRIBE_CLASS(BaseCollectibleItemData, (InventoryItemData), (), (),
                         (_rarity, _material, _upgradePlayerStats, _levelRequirements, _modifiers,
                          _unlockType, _stageRequirement, _unlockInventoryItem, _unlockInventoryItemAmount,
                          _dailyRewardDayRequirement, _isMaxLevel))
};

}  // namespace quorvane
