/*
 * Checks that modifiers load from JSON by their type name, resolve their targets by guid and
 * describe themselves in words, and that the registry knows the expected number of concrete kinds.
 * The first test goes through the shared definitions, the second through a bare registry.
 */
#include "engine/content/check_content.h"
#include "meta/stats/base_modifier.h"
#include "stat_definitions.h"

namespace quorvane::test {
namespace {

TEST(ModifierContent, ModifiersReadByTypeAndNameTheirTargetsByGuid) {
    StatDefinitions defs({
        {"modifiers/knight_hp.json",
         R"({"guid": "modifier.knight_hp", "$type": "TargetUnitMultiplyStatModifier", "unitData": "unit.knight",
             "statType": "HP", "value": 0.1})"},
        {"modifiers/melee.json",
         R"({"guid": "modifier.melee", "$type": "UnitGroupAbilityMultiplyStatModifier", "groupType": "MELEE",
             "statType": "ATTACK_SPEED", "percentageRise": 0.05})"},
        {"modifiers/castle.json",
         R"({"guid": "modifier.castle", "$type": "PlayerAddStatModifier", "playerStatType": "HEALTH_POINT",
             "value": 250})"},
        {"modifiers/bad.json",
         R"({"guid": "modifier.bad", "$type": "TowerAddStatModifier", "towerData": "tower.none", "value": 1})"},
    });
    // The unknown tower is the single error, reported with its file and field; the other three
    // files load untouched by it.
    EXPECT_EQ(ToString(defs.database.Errors()),
              "modifiers/bad.json: towerData: no content has the guid \"tower.none\"\n");
    // The bad modifier is still listed, with an empty name before the space in its text. The order
    // follows the file names and not the order in which the files were passed. Fractions read as
    // percentages, 0.1 as +10%.
    std::vector<std::string> descriptions;
    for (const BaseModifier* modifier : defs.database.All<BaseModifier>())
        descriptions.push_back(modifier->GetDescription());
    EXPECT_EQ(descriptions, (std::vector<std::string>{" ATK: +1", "Castle HP: +250", "Knight HP: +10%",
                                                      "Melee Units ATK Speed: +5%"}));
}

TEST(ModifierContent, EveryModifierKindIsRegistered) {
    KindRegistry kinds;
    RegisterStatsKinds(kinds);
    int concrete = 0;
    for (const Kind& kind : kinds.All())
        concrete += kind.IsA(typeid(BaseModifier)) && !kind.IsAbstract() ? 1 : 0;
    // Abstract bases are left out of the count, so adding or removing a concrete modifier kind
    // means changing this number.
    EXPECT_EQ(concrete, 23);
}

}  // namespace
}  // namespace quorvane::test
