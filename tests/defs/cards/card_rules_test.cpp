// The content rules of the card collection, each broken once, and the game's own cards keeping them.

#include "defs/cards/card_rules.h"
#include "defs/cards/unit_card_cohort_config.h"
#include "defs/items/items_kinds.h"
#include "engine/content/content_database.h"
#include "engine/content/kind_registry.h"
#include "engine/platform/temp_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace quorvane::test {
namespace {

using ::testing::UnorderedElementsAre;

// Pairs of a path below the content folder and the JSON written there. Only item.tome is in the
// inventory, which is why hero.b's material is reported and hero.a's is not. The level
// requirements 0, 3, 2 fall at index 2, hero.a is collected twice, two heroes are preselected
// where one is allowed, and the second of them is locked.
const char* const kBrokenFiles[][2] = {
    {"items/tome.json", R"({"guid": "item.tome"})"},
    {"items/stray.json", R"({"guid": "item.stray"})"},
    {"inventory/all.json", R"({"guid": "inventory.all", "inventoryItems": ["item.tome"]})"},
    {"card_level_ups/table.json", R"({"guid": "level_up.table", "priceByRarity": [
        {"priceByLevel": [{"materialAmounts": 1}]}, {"priceByLevel": []}]})"},
    {"card_level_ups/none.json", R"({"guid": "level_up.none"})"},
    {"heroes/a.json", R"({"guid": "hero.a", "unlockType": "UNLOCKED", "material": "item.tome",
        "levelRequirements": {"values": [0, 3, 2]}})"},
    {"heroes/b.json", R"({"guid": "hero.b", "unlockType": "LOCKED", "material": "item.stray"})"},
    {"hero_collections/all.json", R"({"guid": "heroes.all", "items": ["hero.a", "hero.b", "hero.a"]})"},
    {"hero_configs/config.json", R"({"guid": "hero_config.main", "collection": "heroes.all",
        "levelUpCollection": "level_up.table", "maxSelectableHeroes": 1, "defaultSelected": ["hero.a", "hero.b"]})"},
};

// Loads a folder and gives each broken rule as "file: path". The kinds must be registered before
// Load, which needs them to read the files. Errors of the load itself are not part of the result.
std::vector<std::string> Check(const std::string& folder) {
    KindRegistry kinds;
    RegisterItemsKinds(kinds);
    RegisterCardsKinds(kinds);
    ContentDatabase content(kinds);
    content.Load(folder);
    std::vector<std::string> found;
    for (const ContentError& error : CheckCardsRules(content))
        found.push_back(error.file + ": " + error.path);
    return found;
}

TEST(CardRulesTest, EachBrokenRuleIsReportedWhereItIsBroken) {
    TempFolder folder;
    for (const auto& [file, text] : kBrokenFiles)
        folder.Write(file, text);
    // The match is exact apart from order, so an extra error fails the test just as a missing one
    // does. The part before the colon is the folder and the guid, not the name on disk:
    // card_level_ups/table.json is reported as card_level_ups/level_up.table. The two
    // defaultSelected lines are separate rules, one on the count and one on the locked hero at
    // index 1.
    EXPECT_THAT(Check(folder.Path()),
                UnorderedElementsAre("card_level_ups/level_up.table: priceByRarity[1].priceByLevel",
                                     "card_level_ups/level_up.none: priceByRarity",
                                     "heroes/hero.a: levelRequirements.values[2]", "heroes/hero.b: material",
                                     "hero_collections/heroes.all: items",
                                     "hero_configs/hero_config.main: defaultSelected",
                                     "hero_configs/hero_config.main: defaultSelected[1]"));
}

// Runs the same check over the real content folder, so a content edit alone can make this test
// fail.
TEST(CardRulesTest, TheGamesCardsKeepEveryRule) {
    EXPECT_TRUE(Check(QUORVANE_TEST_CONTENT).empty());
}

}  // namespace
}  // namespace quorvane::test
