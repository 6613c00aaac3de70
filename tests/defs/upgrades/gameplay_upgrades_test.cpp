/*
 * Checks in-run upgrades and the rules that tie buildings, cards and items together. The first
 * half loads a few upgrades and reads their texts: amounts filled into card descriptions, one line
 * per describing module, and bundles that join their members' lines. The second half loads records
 * with deliberate slips, runs CheckBuildingRules over the database and compares the folder, guid
 * and field path of each error with an exact list in any order. Loading must succeed in both
 * halves, because the rules look only at records that were read.
 */
#include "defs/buildings/base_building_data.h"
#include "defs/buildings/building_rules.h"
#include "defs/items/items_kinds.h"
#include "defs/units/definitions_fixture.h"
#include "defs/upgrades/ability_upgrades.h"
#include "defs/upgrades/building_upgrades.h"
#include "defs/upgrades/unit_upgrades.h"
#include "engine/gfx/rig_record.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace quorvane::test {
namespace {

// Holds one set of cards that differ in the building they point to and in their text, so each test
// can compare the wording side by side.
class BuffCardTexts : public ::testing::Test {
  protected:
    BuffCardTexts()
        : defs({
              {"buildings/cry.json",
               R"({"guid": "cry", "$type": "RandomBuffBuildingData", "upgradeModuleHolder": [
                  {"$type": "MultiplyStatUnitBuildingUpgradeModule"},
                  {"$type": "GlobalAddStatUnitBuildingUpgradeModule", "statType": "DAMAGE", "value": 10}]})"},
              {"buildings/shout.json",
               R"({"guid": "shout", "$type": "BuffBuildingData", "upgradeModuleHolder": [
                  {"$type": "MultiplyStatUnitBuildingUpgradeModule"}]})"},
              {"buildings/tower.json", R"({"guid": "tower", "$type": "TowerBuildingData"})"},
              {"upgrades/cry.json",
               R"({"guid": "card.cry", "$type": "AddBuildingUpgrade", "baseBuildingData": "cry",
                  "description": "ATK +{value}, then {value} more"})"},
              {"upgrades/plain.json", R"({"guid": "card.plain", "$type": "AddBuildingUpgrade",
                  "baseBuildingData": "cry", "description": "Shout"})"},
              {"upgrades/shout.json", R"({"guid": "card.shout", "$type": "AddBuildingUpgrade",
                  "baseBuildingData": "shout", "description": "HP +{value}"})"},
              {"upgrades/tower.json", R"({"guid": "card.tower", "$type": "AddBuildingUpgrade",
                  "baseBuildingData": "tower", "description": "Shoots {value}"})"},
              {"upgrades/blank.json", R"({"guid": "card.blank", "$type": "AddBuildingUpgrade",
                  "baseBuildingData": "cry"})"},
          }) {}
    // The levels pointer may be null, which stands for a card without level growth.
    std::vector<std::string> Text(std::string_view card, const UnitStatMultipliers* levels) const {
        return defs.Get<AddBuildingUpgrade>(card).GetDescription(levels);
    }

    Definitions defs;
};

TEST_F(BuffCardTexts, ShowTheFirstAddStatValueGrownByTheCardLevel) {
    const UnitStatMultipliers levels{{UnitStatType::DAMAGE, 0.5f}, {UnitStatType::HP, 2}};
    ASSERT_TRUE(defs.loaded) << ToString(defs.database.Errors());
    // The building's first module multiplies and is passed over; the second adds 10 DAMAGE. With
    // the DAMAGE multiplier of 0.5 that is 10 x (1 + 0.5) = 15, and the HP entry plays no part.
    // Both placeholders are replaced, not just the first.
    EXPECT_THAT(Text("card.cry", &levels), ::testing::ElementsAre("ATK +15, then 15 more"));
    EXPECT_THAT(Text("card.cry", nullptr), ::testing::ElementsAre("ATK +10, then 10 more"));
    // The same building with a text that has no placeholder: the amount is not appended by itself.
    EXPECT_THAT(Text("card.plain", &levels), ::testing::ElementsAre("Shout"));
    // No add-stat module: the text stays as written.
    EXPECT_THAT(Text("card.shout", &levels), ::testing::ElementsAre("HP +{value}"));
    // Not a buff card: the plain description.
    EXPECT_THAT(Text("card.tower", &levels), ::testing::ElementsAre("Shoots {value}"));
    // A card without a description gives an empty list, not a list holding one empty line.
    EXPECT_THAT(Text("card.blank", &levels), ::testing::IsEmpty());
}

TEST(GameplayUpgrades, ModularUpgradesDescribeAndTargetThroughTheirModules) {
    Definitions defs({
        {"buildings/tower.json", R"({"guid": "tower", "$type": "TowerBuildingData"})"},
        {"buildings/spawn.json", R"({"guid": "spawn", "$type": "UnitSpawnBuildingData"})"},
        {"upgrades/global.json",
         R"({"guid": "global", "$type": "ModularBuildingUpgrade", "targetType": "TOWERS_ONLY",
            "isGlobal": true, "upgradeModuleHolder": [
                {"$type": "GlobalMultiplyStatAbilityBuildingUpgradeModule", "percent": 0.1},
                {"$type": "FightStartBuffBuildingUpgradeModule"},
                {"$type": "GlobalAddStatUnitBuildingUpgradeModule", "statType": "DAMAGE", "value": 3}]})"},
        {"upgrades/local.json",
         R"({"guid": "local", "$type": "ModularBuildingUpgrade", "description": "Drill",
            "upgradeModuleHolder": [{"$type": "GlobalAddStatUnitBuildingUpgradeModule"},
                                    {"$type": "MultiplyStatAbilityBuildingUpgradeModule", "percent": 0.1}]})"},
        {"upgrades/empty.json", R"({"guid": "empty", "$type": "ModularBuildingUpgrade"})"},
    });
    ASSERT_TRUE(defs.loaded) << ToString(defs.database.Errors());
    const auto& global = defs.Get<ModularBuildingUpgrade>("global");
    // Follows from the modules themselves: all three of this upgrade are global kinds.
    EXPECT_TRUE(global.HasOnlyGlobalModules());
    // Two lines come from three modules, because the fight-start buff in the middle describes
    // nothing. The lines keep the order of the modules.
    EXPECT_THAT(global.GetDescription(), ::testing::ElementsAre("ATK Speed: +10%", "ATK: +3"));
    // TOWERS_ONLY accepts the tower building and refuses the unit spawner.
    EXPECT_TRUE(global.CanTargetBuilding(&defs.Get<BaseBuildingData>("tower")));
    EXPECT_FALSE(global.CanTargetBuilding(&defs.Get<BaseBuildingData>("spawn")));
    const auto& local = defs.Get<ModularBuildingUpgrade>("local");
    // One module that is not global is enough to make this false, even beside a global one.
    EXPECT_FALSE(local.HasOnlyGlobalModules());
    // A written description replaces the module lines, so the 10% of the second module is not
    // listed.
    EXPECT_THAT(local.GetDescription(), ::testing::ElementsAre("Drill"));
    // This record sets no target type, and a unit spawner is then accepted.
    EXPECT_TRUE(local.CanTargetBuilding(&defs.Get<BaseBuildingData>("spawn")));
    // An upgrade without modules must not pass as global merely because nothing in it contradicts
    // that.
    EXPECT_FALSE(defs.Get<ModularBuildingUpgrade>("empty").HasOnlyGlobalModules());
}

TEST(GameplayUpgrades, AbilityUpgradesAndBundlesDescribeTheirModulesAndMembers) {
    Definitions defs({
        {"upgrades/edge.json", R"({"guid": "edge", "$type": "ModularAbilityUpgrade", "upgradeModuleHolder": [
            {"$type": "AddStatAbilityUpgradeModule", "statType": "LIFESTEAL", "value": 0.05},
            {"$type": "AddStatAbilityUpgradeModule", "statType": "JUMP_DAMAGE_BONUS", "value": 0.5},
            {"$type": "AddStatAbilityUpgradeModule", "statType": "PENETRATION", "value": 1.6},
            {"$type": "AddDebuffAbilityUpgradeModule"},
            {"$type": "MultiplyStatAbilityUpgradeModule", "statType": "CAST_RANGE", "percent": -0.25}]})"},
        {"upgrades/drill.json", R"({"guid": "drill", "$type": "ModularAbilityUpgrade", "description": "Drill",
            "upgradeModuleHolder": [{"$type": "AddCastOnHitAbilityUpgradeModule"}]})"},
        {"upgrades/order.json", R"({"guid": "order", "$type": "BundleAbilityUpgrade", "description": "Order",
            "abilityUpgrades": ["edge", "drill"]})"},
    });
    ASSERT_TRUE(defs.loaded) << ToString(defs.database.Errors());
    // A share such as JUMP_DAMAGE_BONUS reads as a percentage rather than rounding to a whole amount.
    EXPECT_THAT(defs.Get<BaseGameplayUpgrade>("edge").GetDescription(),
                ::testing::ElementsAre("Lifesteal: +5%", "DMG per jump: +50%", "Penetration: +2",
                                       "ATK Distance: -25%"));
    // The bundle's own description comes first, then the lines of its members in the order they
    // are listed. The second member contributes its written text.
    EXPECT_THAT(defs.Get<BaseGameplayUpgrade>("order").GetDescription(),
                ::testing::ElementsAre("Order", "Lifesteal: +5%", "DMG per jump: +50%", "Penetration: +2",
                                       "ATK Distance: -25%", "Drill"));
}

TEST(GameplayUpgrades, TheWeightOverrideStandsInForTheWeightWhileSet) {
    Definitions defs(DefinitionFiles{
        {"upgrades/u.json", R"({"guid": "u", "$type": "RewardUpgrade", "description": "Coins",
            "fullDescription": "", "maxUpgradesAmount": 1, "weight": 2})"},
    });
    ASSERT_TRUE(defs.loaded) << ToString(defs.database.Errors());
    const auto& upgrade = defs.Get<BaseGameplayUpgrade>("u");
    // The full description is authored as an empty string, and the short one is shown in its
    // place.
    EXPECT_EQ(upgrade.FullDescription(), "Coins");
    EXPECT_EQ(upgrade.Weight(), 2.0f);
    // The override can be set through a const reference, as the loaded definition is handed out as
    // const. It therefore changes what every holder of this record reads until it is cleared.
    upgrade.SetWeightOverride(0.5f);
    EXPECT_EQ(upgrade.Weight(), 0.5f);
    upgrade.ClearWeightOverride();
    // Clearing brings back the authored 2, so the override never overwrote it.
    EXPECT_EQ(upgrade.Weight(), 2.0f);
}

// The modules are built with their defaults and no content, so this also pins those defaults: HP
// as the stat, 10% or 1 as the amount. The death buff's default is zero and reads "0%" without a
// plus sign, the form that the content test refuses in a real offer.
TEST(GameplayUpgrades, UnitUpgradeModulesDescribeThemselves) {
    EXPECT_EQ(MultiplyGroupBuffUnitUpgradeModule().GetDescription(), "HP: +10%");
    EXPECT_EQ(MultiplyStatUnitUpgradeModule().GetDescription(), "HP: +10%");
    EXPECT_EQ(AddStatUnitUpgradeModule().GetDescription(), "HP: +1");
    EXPECT_EQ(MultiplyDeathBuffUnitUpgradeModule().GetDescription(), "HP: 0%");
}

// Each faulty record breaks a few rules beside sound ones: "ok" and its card point at each other,
// and "hit" aims at an ability its unit really has. The castle is listed without a card and is not
// reported.
TEST(BuildingRules, ReportEachBreach) {
    Definitions defs({
        {"buildings/ok.json", R"({"guid": "ok", "$type": "TowerBuildingData", "towerData": "t",
            "addBuildingUpgrade": "card.ok"})"},
        {"buildings/lost.json", R"({"guid": "lost", "$type": "UnitSpawnBuildingData", "spawnUnit": "enemy",
            "addBuildingUpgrade": "card.ok"})"},
        {"buildings/bare.json", R"({"guid": "bare", "$type": "AbilityCastBuildingData"})"},
        {"buildings/reforge.json", R"({"guid": "reforge", "$type": "ReforgeBuildingData",
            "addBuildingUpgrade": "card.reforge"})"},
        {"buildings/castle.json", R"({"guid": "castle", "$type": "CastleBuildingData"})"},
        {"building_collections/all.json",
         R"({"guid": "all", "buildingDataList": ["ok", "reforge", "castle"]})"},
        {"towers/t.json", R"({"guid": "t"})"},
        {"units/enemy.json", R"({"guid": "enemy"})"},
        {"units/friend.json", R"({"guid": "friend", "mainAbility": "slash"})"},
        {"abilities/slash.json", R"({"guid": "slash"})"},
        {"abilities/other.json", R"({"guid": "other"})"},
        {"upgrades/ok.json",
         R"({"guid": "card.ok", "$type": "AddBuildingUpgrade", "baseBuildingData": "ok"})"},
        {"upgrades/reforge.json", R"({"guid": "card.reforge", "$type": "AddBuildingUpgrade",
            "baseBuildingData": "lost"})"},
        {"upgrades/flag.json", R"({"guid": "flag", "$type": "ModularBuildingUpgrade", "isGlobal": true,
            "upgradeModuleHolder": [{"$type": "AddStatUnitBuildingUpgradeModule"}]})"},
        {"upgrades/unflagged.json", R"({"guid": "unflagged", "$type": "ModularBuildingUpgrade",
            "upgradeModuleHolder": [{"$type": "GlobalAddStatUnitBuildingUpgradeModule"}]})"},
        {"upgrades/aim.json", R"({"guid": "aim", "$type": "ModularAbilityUpgrade", "targetUnitData": "friend",
            "targetAbilityData": "other"})"},
        {"upgrades/hit.json", R"({"guid": "hit", "$type": "ModularAbilityUpgrade", "targetUnitData": "friend",
            "targetAbilityData": "slash"})"},
    });
    ASSERT_TRUE(defs.loaded) << ToString(defs.database.Errors());
    std::vector<std::string> found;
    // An error about a record as a whole has an empty path, so its entry ends after the colon and
    // space.
    for (const ContentError& error : CheckBuildingRules(defs.database))
        found.push_back(error.file + ": " + error.path);
    // The entries with an empty path are the two buildings that the collection does not list. The
    // card link is checked from both ends: "lost" names card.ok, which belongs to "ok", and
    // "reforge" names a card whose building is "lost", so building and card are each reported. A
    // unit without a type is an enemy, hence the spawnUnit entry. The two isGlobal entries cover
    // both directions, a flag over a local module and a global module without the flag. "aim"
    // picks an ability that its target unit does not have.
    EXPECT_THAT(found,
                ::testing::UnorderedElementsAre(
                    "buildings/lost: addBuildingUpgrade", "buildings/lost: ", "buildings/lost: spawnUnit",
                    "buildings/bare: addBuildingUpgrade", "buildings/bare: ", "buildings/bare: towerData",
                    "buildings/reforge: addBuildingUpgrade", "buildings/reforge: replacementBuildingData",
                    "upgrades/card.reforge: baseBuildingData", "upgrades/flag: isGlobal",
                    "upgrades/unflagged: isGlobal", "upgrades/aim: targetAbilityData"));
}

// A mine, an infusion and a spire each read their item's guid in play, and the run counts only the items
// its inventory lists.
TEST(BuildingRules, InRunItemsAreNamedAndListedByTheRun) {
    // The item kinds are needed here as well, and Definitions loads within its constructor, which
    // leaves no moment to add them. So the plain folder is used, with all kinds registered before
    // Load.
    ContentFolder defs;
    RegisterRigKinds(defs.kinds);
    RegisterItemsKinds(defs.kinds);
    RegisterUnitsKinds(defs.kinds);
    // Makes the file entry for a card that points back at its building, so the card link is sound
    // and only item errors are left to find. The doubled braces come out as single JSON braces.
    const auto card = [](const char* guid, const char* building) {
        return std::pair{
            fmt::format("upgrades/{}.json", guid),
            fmt::format(R"({{"guid": "{}", "$type": "AddBuildingUpgrade", "baseBuildingData": "{}"}})", guid,
                        building)};
    };
    defs.Load({
        {"items/ore.json", R"({"guid": "ore"})"},
        {"items/gem.json", R"({"guid": "gem"})"},
        {"gameplay_inventory/run.json", R"({"guid": "run", "inventoryItems": ["ore"]})"},
        {"buildings/mine.json",
         R"({"guid": "mine", "$type": "ResourceBuildingData", "inventoryItemData": "ore",
            "addBuildingUpgrade": "card.mine"})"},
        {"buildings/dry.json",
         R"({"guid": "dry", "$type": "ResourceBuildingData", "addBuildingUpgrade": "card.dry"})"},
        {"buildings/infuse.json", R"({"guid": "infuse", "$type": "ResourceBuffBuildingData",
            "consumeInventoryItem": "gem", "addBuildingUpgrade": "card.infuse"})"},
        {"buildings/spire.json", R"({"guid": "spire", "$type": "TowerBuildingData", "towerData": "t",
            "addBuildingUpgrade": "card.spire", "uniqueBonus": {"uniqueBonusType": "INVENTORY_RESOURCE"}})"},
        {"towers/t.json", R"({"guid": "t"})"},
        {"building_collections/all.json",
         R"({"guid": "all", "buildingDataList": ["mine", "dry", "infuse", "spire"]})"},
        card("card.mine", "mine"),
        card("card.dry", "dry"),
        card("card.infuse", "infuse"),
        card("card.spire", "spire"),
    });
    ASSERT_TRUE(defs.loaded) << ToString(defs.database.Errors());
    std::vector<std::string> found;
    for (const ContentError& error : CheckBuildingRules(defs.database))
        found.push_back(error.file + ": " + error.path);
    // The mine names "ore", which the run lists, and passes. "dry" names no item at all. "infuse"
    // names "gem", which exists as a record but is missing from the run's inventory, so a resolved
    // reference is not enough. The spire's bonus type counts an item and none is given.
    EXPECT_THAT(found, ::testing::UnorderedElementsAre("buildings/dry: inventoryItemData",
                                                       "buildings/infuse: consumeInventoryItem",
                                                       "buildings/spire: uniqueBonus.trackedInventoryItem"));
}

// A bonus that counts a building kind needs it, and a field its type never reads is an authoring slip.
TEST(BuildingRules, UniqueBonusFieldsFollowTheirType) {
    // Registered by hand for the same reason as in the previous test: the item kinds must be known
    // before Load.
    ContentFolder defs;
    RegisterRigKinds(defs.kinds);
    RegisterItemsKinds(defs.kinds);
    RegisterUnitsKinds(defs.kinds);
    // The bonus argument is pasted as the inside of a JSON object. In the run of braces after
    // uniqueBonus, the outer pairs are escapes and the innermost pair takes the text. The card's
    // guid is formed from the building's, so a tower added here needs a matching card call below.
    const auto tower = [](const char* guid, const char* bonus) {
        return std::pair{fmt::format("buildings/{}.json", guid),
                         fmt::format(R"({{"guid": "{}", "$type": "TowerBuildingData", "towerData": "t",
                             "addBuildingUpgrade": "card.{}", "uniqueBonus": {{{}}}}})",
                                     guid, guid, bonus)};
    };
    // The counterpart of the tower helper: given a building's guid it writes "card." and that
    // guid, pointing back at the building. "near" gives card.near for the building "near".
    const auto card = [](const char* guid) {
        return std::pair{fmt::format("upgrades/{}.json", guid),
                         fmt::format(R"({{"guid": "card.{}", "$type": "AddBuildingUpgrade",
                             "baseBuildingData": "{}"}})",
                                     guid, guid)};
    };
    defs.Load({
        {"towers/t.json", R"({"guid": "t"})"},
        tower("near", R"("uniqueBonusType": "ADJACENT_BUILDING", "adjacentBuildingBonusTarget": "grid")"),
        tower("grid", R"("uniqueBonusType": "GRID_BUILDING")"),
        tower("empty", R"("uniqueBonusType": "EMPTY_NEIGHBOURS", "adjacentBuildingBonusTarget": "near")"),
        tower("loud", R"("uniqueBonusType": "GRID_BUILDING_TYPE", "applySfx": {"audioClip": "x"})"),
        tower("phase", R"("uniqueBonusType": "PROCESSING_PHASE", "applySfx": {"audioClip": "x"})"),
        {"building_collections/all.json",
         R"({"guid": "all", "buildingDataList": ["near", "grid", "empty", "loud", "phase"]})"},
        card("near"),
        card("grid"),
        card("empty"),
        card("loud"),
        card("phase"),
    });
    ASSERT_TRUE(defs.loaded) << ToString(defs.database.Errors());
    std::vector<std::string> found;
    for (const ContentError& error : CheckBuildingRules(defs.database))
        found.push_back(error.file + ": " + error.path);
    // "near" has a type that reads the target and gives one, so it passes. "grid" lacks the target
    // its type needs, while "empty" sets one that its type never reads; both are reported under
    // the same path. The sound is accepted for PROCESSING_PHASE and refused for
    // GRID_BUILDING_TYPE, which is why "phase" is absent and "loud" is not.
    EXPECT_THAT(found,
                ::testing::UnorderedElementsAre("buildings/grid: uniqueBonus.adjacentBuildingBonusTarget",
                                                "buildings/empty: uniqueBonus.adjacentBuildingBonusTarget",
                                                "buildings/loud: uniqueBonus.applySfx"));
}

}  // namespace
}  // namespace quorvane::test
