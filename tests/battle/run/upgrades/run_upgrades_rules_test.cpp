/*
 * Checks the rules that tie a run's upgrade content together after it has loaded. One shared set
 * of files is completed twice, once so that no rule is broken and once so that four are, and
 * CheckRunUpgradesRules is run over each database.
 */
#include "battle/run/upgrades/run_upgrades_kinds.h"
#include "defs/items/items_kinds.h"
#include "defs/units/definitions_fixture.h"

#include <gmock/gmock.h>

namespace quorvane::test {
namespace {

using ::testing::ElementsAre;
using ::testing::Field;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class RunUpgradesContent : public ContentFolder {
  public:
    // The kinds are registered before Load, which needs them to read the files.
    explicit RunUpgradesContent(const ContentFiles& files) {
        RegisterRigKinds(kinds);
        RegisterItemsKinds(kinds);
        RegisterUnitsKinds(kinds);
        RegisterRunUpgradesKinds(kinds);
        Load(files);
    }
};

TEST(RunUpgradesRules, EveryUpgradeIsInTheCollectionAndTheOffersHaveTheirFiller) {
    // Shared by both sets. The free item is defined but left out of the run's inventory, so the
    // good set names rv for both reroll fields.
    const ContentFiles upgrades = {
        {"upgrades/coins.json", R"({"guid": "coins", "$type": "RewardUpgrade"})"},
        {"upgrades/more.json", R"({"guid": "more", "$type": "RewardUpgrade"})"},
        {"items/gold.json", R"({"guid": "gold"})"},
        {"items/card.json", R"({"guid": "card"})"},
        {"items/free.json", R"({"guid": "free"})"},
        {"items/rv.json", R"({"guid": "rv"})"},
        {"gameplay_inventory/run.json", R"({"guid": "run", "inventoryItems": ["gold", "card", "rv"]})"},
        {"gameplay_configs/main.json", R"({"guid": "gameplay", "gameplayCurrencyItem": "gold",
            "mysteryShopCardItem": "card"})"}};
    ContentFiles good = upgrades;
    good.push_back({"upgrades_configs/main.json", R"({"guid": "config", "addCoinsUpgrade": "coins"})"});
    good.push_back({"upgrade_collections/all.json", R"({"guid": "all", "collection": ["coins", "more"]})"});
    good.push_back(
        {"reroll_configs/main.json", R"({"guid": "rerolls", "freeRerollItem": "rv", "rvRerollItem": "rv"})"});
    RunUpgradesContent clean(good);
    ASSERT_TRUE(clean.loaded);
    EXPECT_THAT(CheckRunUpgradesRules(clean.database), IsEmpty());

    // Breaks four rules: free is outside the run's inventory, rvRerollItem and addCoinsUpgrade are
    // not set, and the collection leaves out more.
    ContentFiles bad = upgrades;
    bad.push_back({"upgrades_configs/main.json", R"({"guid": "config"})"});
    bad.push_back({"upgrade_collections/all.json", R"({"guid": "all", "collection": ["coins"]})"});
    bad.push_back({"reroll_configs/main.json", R"({"guid": "rerolls", "freeRerollItem": "free"})"});
    RunUpgradesContent broken(bad);
    // The broken content still loads, so these errors come from the rules check and not from
    // reading the files.
    ASSERT_TRUE(broken.loaded);
    // ElementsAre also fixes the order of the errors: the reroll config, then the upgrades config,
    // then the collection.
    EXPECT_THAT(
        CheckRunUpgradesRules(broken.database),
        ElementsAre(Field(&ContentError::message, HasSubstr("free is not among the run's inventory")),
                    Field(&ContentError::path, "rvRerollItem"), Field(&ContentError::path, "addCoinsUpgrade"),
                    Field(&ContentError::message, HasSubstr("more is missing"))));
}

}  // namespace
}  // namespace quorvane::test
