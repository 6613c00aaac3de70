/*
 * Checks how three sorts of buff card change a building's stats: a plain buff, a random one and
 * one paid for with an inventory item. CanTargetBuilding is the question asked beforehand and
 * ApplyToBuilding makes the change, working on the runtime and not on the building itself. The
 * board loads the cards, places buildings or makes loose runtimes, and holds the inventory that
 * the resource card spends.
 */
#include "battle/buildings/cards/buff_card_effects.h"
#include "battle/buildings/bonus_board.h"
#include "core/random/random_service.h"
#include "defs/buildings/action_card_data.h"

#include <gtest/gtest.h>

#include <set>

namespace quorvane::test {
namespace {

// The squad's starting stats come from SquadCard; the expected results imply a DAMAGE of 10 and an
// HP of 100. Of the buffs, shout is tied to b.squad. The middle module of dice aims at a DEATH
// ability, and the random test relies on it never being the one applied to the squad.
ContentFiles BuffCards() {
    return {SquadCard("b.squad"),
            SquadCard("b.other"),
            {"buildings/tower.json",
             R"({"guid": "b.tower", "$type": "TowerBuildingData", "towerData": "tower.t"})"},
            {"buildings/shout.json",
             R"({"guid": "b.shout", "$type": "BuffBuildingData", "targetType": "SPECIFIC_BUILDING",
                "specificBuildingData": "b.squad", "upgradeModuleHolder": [
                {"$type": "AddStatUnitBuildingUpgradeModule", "statType": "DAMAGE", "value": 2},
                {"$type": "MultiplyStatUnitBuildingUpgradeModule", "statType": "HP", "multiplier": 0.5}]})"},
            {"buildings/recruit.json",
             R"({"guid": "b.recruit", "$type": "BuffBuildingData", "upgradeModuleHolder": [
                {"$type": "AddStatUnitBuildingUpgradeModule", "statType": "UNITS_AMOUNT", "value": 2}]})"},
            {"buildings/dice.json",
             R"({"guid": "b.dice", "$type": "RandomBuffBuildingData", "upgradeModuleHolder": [
                {"$type": "AddStatUnitBuildingUpgradeModule", "statType": "DAMAGE", "value": 1},
                {"$type": "AddStatAbilityBuildingUpgradeModule", "targetAbility": "DEATH", "statType": "RADIUS"},
                {"$type": "AddStatUnitBuildingUpgradeModule", "statType": "HP", "value": 1}]})"},
            {"buildings/smelt.json", R"({"guid": "b.smelt", "$type": "ResourceBuffBuildingData",
                "consumeInventoryItem": "item.ore", "upgradeModuleHolder": [
                {"$type": "AddStatUnitBuildingUpgradeModule", "statType": "DAMAGE", "value": 2}]})"}};
}

template <class Card>
const Card& CardOf(const BonusBoard& board, const char* guid) {
    // The cast is to a reference, so a card of the wrong type throws at once instead of giving
    // null.
    return dynamic_cast<const Card&>(board.Card(guid));
}

TEST(BuffCardEffects, ABuffCardGrowsWithTheUnitCardsLevelAndActsOnlyWhereItChangesSomething) {
    BonusBoard board(BuffCards());
    const auto& shout = CardOf<BuffBuildingData>(board, "b.shout");
    BaseBuilding& squad = board.Place("b.squad", {2, 2});
    ApplyToBuilding(shout, squad.Runtime(), nullptr);
    // Without level multipliers the card applies its plain values: 10 + 2 = 12 for DAMAGE and 100
    // * (1 + 0.5) = 150 for HP.
    EXPECT_EQ(Final(squad.Runtime(), UnitStatType::DAMAGE), 12);
    EXPECT_EQ(Final(squad.Runtime(), UnitStatType::HP), 150);
    const UnitStatMultipliers levels{{UnitStatType::DAMAGE, 0.5f}};
    ApplyToBuilding(shout, squad.Runtime(), &levels);
    // The level multiplier scales what the card adds, not the whole stat: 2 * (1 + 0.5) = 3, and
    // 12 + 3 = 15.
    EXPECT_EQ(Final(squad.Runtime(), UnitStatType::DAMAGE), 15);

    EXPECT_TRUE(CanTargetBuilding(shout, squad));
    EXPECT_FALSE(CanTargetBuilding(shout, board.Place("b.other", {2, 3})));
    // 3 units of at most 5: one more +2 fills the squad, and then the card is refused.
    const auto& recruit = CardOf<BuffBuildingData>(board, "b.recruit");
    ASSERT_TRUE(CanTargetBuilding(recruit, squad));
    ApplyToBuilding(recruit, squad.Runtime(), nullptr);
    EXPECT_FALSE(CanTargetBuilding(recruit, squad));
}

TEST(BuffCardEffects, ARandomBuffAppliesOneModuleThatWouldChangeTheBuildingDrawnOnTheBoardsChannel) {
    BonusBoard board(BuffCards());
    const auto& dice = CardOf<BuffBuildingData>(board, "b.dice");
    const auto draws = [&] {
        // Seeding at the start of every series makes the draws repeatable, which the comparison of
        // two series at the end needs.
        RandomService::SetChannelSeed(RandomChannels::Building, 5);
        std::vector<std::string> picked;
        for (int play = 0; play < 30; ++play) {
            // A fresh runtime for each play keeps the stats at their starting values, so 11 or 101
            // shows a single application.
            auto runtime = board.Runtime("b.squad");
            ApplyToBuilding(dice, *runtime, nullptr);
            const bool damage = Final(*runtime, UnitStatType::DAMAGE) == 11;
            const bool health = Final(*runtime, UnitStatType::HP) == 101;
            // The two flags would also be equal if neither stat had changed, so drawing the DEATH
            // module fails here too.
            EXPECT_NE(damage, health);  // exactly one
            picked.push_back(damage ? "ATK" : "HP");
        }
        return picked;
    };
    const std::vector<std::string> first = draws();
    // Thirty plays have to bring up both usable modules, so a draw that sticks to one of them is
    // caught.
    EXPECT_EQ(std::set<std::string>(first.begin(), first.end()), (std::set<std::string>{"ATK", "HP"}));
    EXPECT_EQ(draws(), first);
}

TEST(BuffCardEffects, AResourceBuffSpendsTheWholeStockAndAppliesItsModulesOncePerItem) {
    BonusBoard board(BuffCards());
    const auto& smelt = CardOf<ResourceBuffBuildingData>(board, "b.smelt");
    BaseBuilding& squad = board.Place("b.squad", {2, 2});
    // Without an inventory to ask, the requirement counts as met; with an inventory that holds no
    // ore, the card is refused.
    EXPECT_TRUE(HasRequiredResource(smelt, nullptr));
    EXPECT_FALSE(CanTargetBuilding(smelt, squad, &board.inventory));
    board.inventory.SetAmount("item.ore", 4);
    ASSERT_TRUE(CanTargetBuilding(smelt, squad, &board.inventory));
    ApplyToBuilding(smelt, squad.Runtime(), board.inventory);
    // Four ore apply the +2 module four times: 10 + 4 * 2 = 18.
    EXPECT_EQ(Final(squad.Runtime(), UnitStatType::DAMAGE), 18);
    // The item can still be looked up after it is spent, with an amount of 0, and that amount no
    // longer meets the requirement.
    EXPECT_EQ(board.inventory.GetItem("item.ore")->Amount(), 0);
    EXPECT_FALSE(HasRequiredResource(smelt, &board.inventory));
}

}  // namespace
}  // namespace quorvane::test
