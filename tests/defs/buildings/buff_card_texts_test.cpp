/*
 * Pins the exact text lines that buff cards show. Each test loads a small content set from JSON,
 * takes one card and compares its lines in order. The three card kinds get their lines
 * differently: a plain buff card builds them from its modules and scales flat amounts by the unit
 * card levels, a random one shows a single authored line, and a resource one multiplies its
 * amounts by the number of items spent.
 */
#include "defs/buildings/action_card_data.h"
#include "defs/buildings/standing_building.h"
#include "defs/items/items_kinds.h"
#include "defs/units/definitions_fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace quorvane::test {
namespace {

using ::testing::ElementsAre;

// Cards that name an in-run item, so the items' kinds are read too.
class CardsWithItems : public ContentFolder {
  public:
    // Registration has to come before Load, or the item and card files would have no kinds to be
    // read as.
    explicit CardsWithItems(const ContentFiles& files) {
        RegisterRigKinds(kinds);
        RegisterItemsKinds(kinds);
        RegisterUnitsKinds(kinds);
        Load(files);
    }
};

// DAMAGE has a level multiplier of 0.5, so its line shows 2 x (1 + 0.5) = 3. HP is not in the map
// and keeps its 10%. The fight start module has no description here and so adds no line.
TEST(BuffCardLines, ABuffCardGrowsItsLinesWithTheUnitCardsLevelAndLeavesEmptyOnesOut) {
    const Definitions defs(
        DefinitionFiles{{"buildings/buff.json", R"({"guid": "b.buff", "$type": "BuffBuildingData",
        "upgradeModuleHolder": [
            {"$type": "AddStatUnitBuildingUpgradeModule", "statType": "DAMAGE", "value": 2},
            {"$type": "FightStartBuffBuildingUpgradeModule"},
            {"$type": "MultiplyStatUnitBuildingUpgradeModule", "statType": "HP", "multiplier": 0.1}]})"}});
    ASSERT_TRUE(defs.loaded) << ToString(defs.database.Errors());
    const auto& card = defs.Get<BuffBuildingData>("b.buff");
    const UnitStatMultipliers levels{{UnitStatType::DAMAGE, 0.5f}};
    EXPECT_THAT(card.GetDescriptionScaled(&levels), ElementsAre("ATK: +3", "HP: +10%"));
    EXPECT_THAT(card.GetDescriptionScaled(nullptr), ElementsAre("ATK: +2", "HP: +10%"));

    StandingBuilding building(card);
    // The flat gain needs just the final value, 10 + 3 = 13, while the percentage is a share of
    // the base: 100 + 0.1 x 100 = 110.
    building.unitFinal = {{UnitStatType::DAMAGE, 10}, {UnitStatType::HP, 100}};
    building.unitBase = {{UnitStatType::HP, 100}};
    EXPECT_THAT(card.GetUpgradeDescriptionScaled(building, &levels),
                ElementsAre("ATK: 10 -> 13", "HP: 100 -> 110"));
}

// On a plain buff card the DAMAGE module would give an ATK line. Here the authored text replaces
// it, with or without level multipliers.
TEST(BuffCardLines, ARandomBuffCardShowsItsOneLineWhateverTheBuilding) {
    const Definitions defs(
        DefinitionFiles{{"buildings/random.json", R"({"guid": "b.random", "$type": "RandomBuffBuildingData",
        "randomDescription": "A random blessing",
        "upgradeModuleHolder": [{"$type": "AddStatUnitBuildingUpgradeModule", "statType": "DAMAGE"}]})"}});
    ASSERT_TRUE(defs.loaded) << ToString(defs.database.Errors());
    const BuffBuildingData& card = defs.Get<BuffBuildingData>("b.random");
    const UnitStatMultipliers levels{{UnitStatType::DAMAGE, 0.5f}};
    EXPECT_THAT(card.GetDescriptionScaled(&levels), ElementsAre("A random blessing"));
    EXPECT_THAT(card.GetUpgradeDescriptionScaled(StandingBuilding(card), nullptr),
                ElementsAre("A random blessing"));
}

// Amounts are multiplied by the item count, so 5% becomes 15% for three items. The level-up line
// has no amount and stays as it is, and the debuff module without text is left out.
TEST(BuffCardLines, AResourceBuffCardScalesItsStatLinesByTheItemsItWouldSpend) {
    const CardsWithItems defs(
        {{"items/ore.json", R"({"guid": "item.ore", "title": "Ore"})"},
         {"buildings/smelt.json", R"({"guid": "b.smelt", "$type": "ResourceBuffBuildingData",
        "consumeInventoryItem": "item.ore", "upgradeModuleHolder": [
            {"$type": "MultiplyStatUnitBuildingUpgradeModule", "statType": "DAMAGE", "multiplier": 0.05},
            {"$type": "AddStatUnitBuildingUpgradeModule", "statType": "HP", "value": 0.668},
            {"$type": "AddStatAbilityBuildingUpgradeModule", "statType": "TARGETS_AMOUNT", "value": -0.5},
            {"$type": "MultiplyStatAbilityBuildingUpgradeModule", "statType": "ATTACK_SPEED", "percent": 0.1},
            {"$type": "LevelUpBuildingUpgradeModule"},
            {"$type": "AddDebuffAbilityBuildingUpgradeModule"}]})"}});
    ASSERT_TRUE(defs.loaded) << ToString(defs.database.Errors());
    const auto& card = defs.Get<ResourceBuffBuildingData>("b.smelt");
    // 3 x 0.668 = 2.004 is whole within 0.01; -1.5 keeps its own sign and its decimal.
    EXPECT_THAT(card.GetScaledDescription(3), ElementsAre("Consume 3 Ore", "ATK: +15%", "HP: +2",
                                                          "Targets: -1.5", "ATK Speed: +30%", "Level Up"));
    // Zero items still give a line for each stat, and -0.5 x 0 shows as +0, without a minus sign.
    EXPECT_THAT(card.GetScaledDescription(0), ElementsAre("Consume 0 Ore", "ATK: +0%", "HP: +0",
                                                          "Targets: +0", "ATK Speed: +0%", "Level Up"));
    // 0.668 is not within 0.01 of a whole number, so it is rounded to one decimal. Index 2 is the
    // HP line, after the cost and the ATK line.
    EXPECT_EQ(card.GetScaledDescription(1)[2], "HP: +0.7");
}

}  // namespace
}  // namespace quorvane::test
