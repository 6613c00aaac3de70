#pragma once
// The economy simulator's picture of the simulated player after one stage attempt: where the run stands
// in simulated time, what the attempt gave, level, energy and power, the hero stat multipliers by source,
// a running ledger of every item received and spent with its reason, and copies of the equipped items,
// heroes, unit cards and talents. One live snapshot exists per run; the main loop records a deep copy of
// it after every iteration, and the reports read only those copies.
//
// The ledger is entered only through the functions at the end of this file, each movement under a reason
// label (SimulationLedger). It never clamps: what it holds is what the simulator recorded, not what the
// inventory holds.

#include "defs/items/price_data.h"
#include "defs/items/reward.h"
#include "defs/stats/stat_types.h"
#include "engine/base/date_time.h"
#include "engine/base/ordered_map.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace quorvane {

class BaseTalentData;
class EquipmentItem;
class FeatureItem;
class HeroItem;
class UnitCardItem;

// One item's ledger entry: receipts and spends with their reasons. CurrentBalance is always
// TotalEarned - TotalSpend, and each map sums to its total.
class InventoryItemSnapshot {
  public:
    int CurrentBalance = 0;
    int TotalEarned = 0;
    int TotalSpend = 0;
    OrderedMap<std::string, int> SourceByType;
    OrderedMap<std::string, int> SinkByType;

    InventoryItemSnapshot GetCopy() const { return *this; }
    // Adds the other entry's numbers and merges its maps, summing equal labels.
    void Combine(const InventoryItemSnapshot& snapshot);
};

// An equipped item with its level when the entry was made: a copied item still shares its type's level
// record with the live one, so readers take the level from here.
class EquipmentItemSnapshot {
  public:
    std::shared_ptr<EquipmentItem> Item;
    int Level = 0;

    EquipmentItemSnapshot GetCopy() const;
};

class TalentItemSnapshot {
  public:
    const BaseTalentData* Data = nullptr;
    int LevelIndex = 0;
    bool IsUnlocked = false;

    TalentItemSnapshot GetCopy() const { return *this; }
};

// The source labels of the hero multiplier maps.
struct HeroMultiplierSources {
    static constexpr const char* TOTAL_MULTIPLIER = "Total Multiplier";
    static constexpr const char* HERO = "Hero";
    static constexpr const char* HERO_MODIFIERS = "Hero Modifiers";
    static constexpr const char* PLAYER_UPGRADE = "Player Upgrade";
    static constexpr const char* TALENT_COLLECTION = "Talent Collection";
    static constexpr const char* UNIT_CARD = "Unit Card";
    static constexpr const char* UNIT_CARD_MODIFIERS = "Unit Card Modifiers";
};

// The reason labels of the ledger.
struct SimulationLedger {
    static constexpr const char* STAGE_REWARD = "Stage Reward";
    static constexpr const char* STAGE_COMPLETION_CHEST = "Stage Completion Chest";
    static constexpr const char* PLAYER_LEVEL_UP = "Player Level Up";
    static constexpr const char* COLLECTIBLE_UNLOCK_REWARD = "Collectible Unlock Reward";
    static constexpr const char* PATROL_REWARD = "Patrol Reward";
    static constexpr const char* QUICK_PATROL_REWARD = "Quick Patrol Reward";
    static constexpr const char* DAILY_REWARD = "Daily Reward";
    static constexpr const char* DAILY_STREAK_QUEST = "Daily Streak Quest";
    static constexpr const char* META_QUEST = "Meta Quest";
    static constexpr const char* PURCHASE = "Purchase";
    static constexpr const char* OPEN_CHEST = "Open Chest";
    static constexpr const char* EQUIPMENT_LEVEL_UP = "Equipment Level Up";
    static constexpr const char* PLAYER_UPGRADE = "Player Upgrade";
    static constexpr const char* TALENT_DRAW = "Talent Draw";
    static constexpr const char* UNIT_CARD_LEVEL_UP = "Unit Card Level Up";
    static constexpr const char* HERO_LEVEL_UP = "Hero Level Up";
};

class SimulationSnapshot {
  public:
    int Day = 0;
    int SessionIndex = 0;
    TimeSpan SessionDuration;
    int Attempt = 0;
    int StageIndex = 0;
    bool IsVictory = false;
    TimeSpan Duration;
    int PlayerLevel = 0;
    int Energy = 0;
    int TotalPower = 0;
    int UnitsUpgradePower = 0;
    int PlayerUnlockedUpgradeIndex = 0;
    int PlayerPurchasedUpgradeIndex = 0;
    OrderedMap<std::string, float> HeroHpMultipliersBySource;
    OrderedMap<std::string, float> HeroDmgMultipliersBySource;
    // Item guid to its ledger entry.
    OrderedMap<std::string, InventoryItemSnapshot> InventoryItems;
    // Features unlocked during this iteration; the live game's objects.
    std::vector<FeatureItem*> UnlockedFeatures;
    std::vector<EquipmentItemSnapshot> EquippedItems;
    std::vector<std::shared_ptr<HeroItem>> HeroItems;
    std::vector<std::shared_ptr<UnitCardItem>> UnitCardItems;
    std::vector<TalentItemSnapshot> Talents;
    std::map<PlayerStatType, float> PlayerStats;

    // A copy that no later change of this one reaches (the feature items and a unit card's owning hero
    // definition excepted, which are shared with the live game).
    SimulationSnapshot GetCopy() const;

    const InventoryItemSnapshot* FindItem(const std::string& guid) const;
};

namespace SimulationSnapshotExtensions {

void AddToDictionary(OrderedMap<std::string, int>& dictionary, const std::string& type, int amount);
void AddItem(InventoryItemSnapshot* itemSnapshot, const std::string& type, int amount);
void RemoveItem(InventoryItemSnapshot* itemSnapshot, const std::string& type, int amount);
// Creates the item's entry when it has none.
void AddReward(SimulationSnapshot& snapshot, const std::string& type, const Reward& reward);
void AddRewards(SimulationSnapshot& snapshot, const std::string& type, const Rewards& rewards);
// A spend of an item that has no entry is dropped.
void RemoveInventoryItem(SimulationSnapshot& snapshot, const std::string& type, const PriceData& price);
void RemoveInventoryItems(SimulationSnapshot& snapshot, const std::string& type, const Price& prices);

}  // namespace SimulationSnapshotExtensions

}  // namespace quorvane
