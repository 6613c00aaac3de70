/*
 * Writes JSON records into a temporary folder, loads them through a content database and builds a
 * TalentCollectionSystem from the result. The constructor leaves that system without progress; a
 * test calls Load to give it talents and a draw count, and may call it again to start over. Fund
 * and ReachStage change the inventory and the stages that the system was built with, and
 * ReachStage may come before or after Load. References from Config and Talent point into the
 * world's database and last no longer than the world.
 */
#pragma once
// A small talent collection on disk, loaded the way the game loads content, over a stage system, an
// inventory and a recorder of economy events.
//
// Common c0, c1, c2 and the reward talent gold; rare r0 and r1, which has two levels only; epic e0, which
// needs stage 5; outsider is no part of the collection. Weights 60/30/10; prices in coins 100, 200, 400
// (+150) and gems 1, 2 (+1), four draws a tier.

#include "core/random/random_service.h"
#include "defs/items/inventory_item_data.h"
#include "defs/items/items_kinds.h"
#include "engine/content/content_database.h"
#include "engine/content/kind_registry.h"
#include "engine/platform/temp_folder.h"
#include "meta/economy/economy_fixture.h"
#include "meta/economy/inventory_system.h"
#include "meta/stages/stage_world.h"
#include "meta/stats/stats_kinds.h"
#include "meta/talents/talent_collection_system.h"
#include "meta/talents/talent_data.h"
#include "meta/talents/talents_kinds.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace quorvane::test {

// Modifier values rise by 10 a level, so three levels give 10, 20 and 30 and a last level index of
// 2. The modifiers carry no "$type" and therefore load as PlayerAddStatModifier. Name and rarity
// are pasted in unescaped and must not contain quotes.
inline std::string UpgradeTalent(const std::string& name, const std::string& rarity, int stage, int levels) {
    std::string modifiers;
    for (int i = 0; i < levels; ++i)
        modifiers += (i > 0 ? ", " : "") + std::string(R"({"playerStatType": "HEALTH_POINT", "value": )") +
                     std::to_string(10 * (i + 1)) + "}";
    return R"({"guid": "talent.)" + name + R"(", "title": "Talent )" + name +
           R"(", "$type": "TalentUpgradeData", "icon": "icons/heart", "rarityType": ")" + rarity +
           R"(", "requiredStage": )" + std::to_string(stage) + R"(, "modifiers": [)" + modifiers + "]}";
}

// The last level's reward has an amount but no item, the case that a description shows as Unknown.
inline const char* const kGoldTalent =
    R"({"guid": "talent.gold", "$type": "TalentRewardData", "rarityType": "COMMON",
    "levels": [{"rewards": [{"inventoryItemData": "item.coins", "amount": 10}]},
               {"rewards": [{"inventoryItemData": "item.coins", "amount": 20}, {"inventoryItemData": "item.gems", "amount": 1}]},
               {"rewards": [{"amount": 3}]}]})";

// A bare member for the config object, not a complete JSON document. It does not set the draws per
// tier, so the config's default applies.
inline const char* const kPrices =
    R"("priceSettings": {"currencyItemData": "item.coins", "priceTiers": [100, 200, 400],
    "tierIncrement": 150, "secondaryCurrencyItemData": "item.gems", "secondaryPriceTiers": [1, 2],
    "secondaryTierIncrement": 1})";

// Names are passed without the "talent." prefix, which Talent, Runtime and Load add themselves.
class TalentWorld {
  public:
    // `firstUnlockOrder` as JSON guids; `extra` adds members to the config.
    explicit TalentWorld(
        const std::string& firstUnlockOrder = "", const std::string& extra = "",
        const std::string& prices = kPrices,
        const std::string& collection = R"("talent.c0", "talent.c1", "talent.c2", "talent.gold",
                                                            "talent.r0", "talent.r1", "talent.e0")")
        : _database(_kinds) {
        // The kinds have to be registered before _database.Load below reads records of them.
        RegisterItemsKinds(_kinds);
        RegisterStatsKinds(_kinds);
        RegisterTalentsKinds(_kinds);
        // An ofstream does not create missing folders, so they must exist before the first Write.
        for (const char* folder : {"items", "inventory", "talents", "talent_collections"})
            std::filesystem::create_directories(_folder.Path(folder));
        Write("items/coins.json", R"({"guid": "item.coins", "title": "Coins"})");
        Write("items/gems.json", R"({"guid": "item.gems", "title": "Gems"})");
        Write("inventory/all.json",
              R"({"guid": "inventory.all", "inventoryItems": ["item.coins", "item.gems"]})");
        Write("talents/c0.json", UpgradeTalent("c0", "COMMON", 0, 3));
        Write("talents/c1.json", UpgradeTalent("c1", "COMMON", 0, 3));
        Write("talents/c2.json", UpgradeTalent("c2", "COMMON", 0, 3));
        Write("talents/gold.json", kGoldTalent);
        Write("talents/r0.json", UpgradeTalent("r0", "RARE", 0, 3));
        Write("talents/r1.json", UpgradeTalent("r1", "RARE", 0, 2));
        Write("talents/e0.json", UpgradeTalent("e0", "EPIC", 5, 3));
        Write("talents/outsider.json", UpgradeTalent("outsider", "COMMON", 0, 3));
        // `extra` follows the prices directly and has to bring its own leading comma, as in `,
        // "maxLevelIndex": 1`. An empty `firstUnlockOrder` gives an empty array.
        Write("talent_collections/test.json", R"({"guid": "talents.test", "collection": [)" + collection +
                                                  R"(],
                  "rarityProbabilityItems": [{"rarityType": "COMMON", "probability": {"weight": 60}},
                  {"rarityType": "RARE", "probability": {"weight": 30}}, {"rarityType": "EPIC", "probability": {"weight": 10}}],
                  "firstUnlockOrder": [)" + firstUnlockOrder +
                                                  "], " + prices + extra + "}");
        // Load errors are reported as failures of the running test without stopping it. A config
        // that breaks a talent rule but still loads passes here and is left to CheckTalentsRules.
        _database.Load(_folder.Path());
        for (const ContentError& error : _database.Errors())
            ADD_FAILURE() << error.ToString();
        inventory.Load(*_database.All<InventoryCollection>().at(0), {});
        // Built last, because Config() needs the loaded database.
        system = std::make_unique<TalentCollectionSystem>(Config(), inventory, analytics, stages.System());
    }

    const TalentCollectionConfig& Config() const {
        return *_database.Find<TalentCollectionConfig>("talents.test");
    }
    // The name must be one that the constructor wrote. This includes outsider, which Runtime does
    // not find because it is not in the collection.
    const BaseTalentData& Talent(const std::string& name) const {
        return *_database.Find<BaseTalentData>("talent." + name);
    }
    const ContentDatabase& Database() const { return _database; }

    // A fresh collection, or the given (name, level index, unlocked) states over it.
    struct State {
        std::string name;
        int levelIndex = 0;
        bool unlocked = false;
    };
    // Creates one runtime per collection member, in collection order, and replaces those that a
    // state names. {"c0", 1, true} gives c0 unlocked at level index 1 and leaves the others fresh.
    // A state for a name outside the collection is ignored, and of two states for one name the
    // later wins.
    void Load(const std::vector<State>& states = {}, int firstUnlockOrderIndex = 0, int totalDrawCount = 0) {
        std::vector<TalentRuntime> talents;
        for (const BaseTalentData* data : Config().GetCollection()) {
            TalentRuntime& talent = talents.emplace_back(*data);
            for (const State& state : states)
                if ("talent." + state.name == data->Guid())
                    talent = TalentRuntime(*data, state.levelIndex, state.unlocked);
        }
        system->LoadData(std::move(talents), firstUnlockOrderIndex, totalDrawCount);
    }
    // Sets the amounts instead of adding to them, so Fund(100, 1) also lowers a larger balance.
    void Fund(int coins = 100000, int gems = 10000) {
        inventory.SetAmount("item.coins", coins);
        inventory.SetAmount("item.gems", gems);
    }
    // Refers to the system's own list, so look the talent up again after another Load. Throws for
    // a name that the system does not hold.
    const TalentRuntime& Runtime(const std::string& name) const {
        for (const TalentRuntime& talent : system->Talents())
            if (talent.Data().Guid() == "talent." + name)
                return talent;
        throw std::out_of_range(name);
    }
    void ReachStage(int index) { stages.System().SetAvailableStageIndex(StageModeType::NORMAL, index); }

  private:
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // database reads it.
    void Write(const std::string& file, const std::string& text) {
        std::ofstream(_folder.Path(file)) << text;
    }

    // Members are destroyed in reverse order: the system goes first, before the inventory,
    // analytics and stages it was given, and the folder goes last.
    TempFolder _folder;
    KindRegistry _kinds;
    ContentDatabase _database;

  public:
    RandomService random;
    StageWorld stages;
    InventorySystem inventory;
    FakeEconomyAnalytics analytics;
    std::unique_ptr<TalentCollectionSystem> system;
};

}  // namespace quorvane::test
