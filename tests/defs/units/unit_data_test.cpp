/*
 * Loads small hand-written unit, ability and debuff records and checks what the loaded objects
 * answer: their defaults, the references resolved between them, and the power figure computed from
 * a unit's stats and its main ability's attack speed. Each set of definitions is built first and
 * its load asserted, with the database's errors as the failure text, before a record is fetched by
 * guid. Guid generation is tested on a unit made without any content.
 */
#include "defs/units/unit_data.h"
#include "definitions_fixture.h"
#include "defs/abilities/ability_data.h"
#include "defs/abilities/debuff_data.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fmt/core.h>

#include <cctype>

namespace quorvane::test {
namespace {

// Lower-case hex in groups of 8-4-4-4-12, version 4 and the standard variant.
bool IsRandomGuid(const std::string& text) {
    // The length is checked first because the fixed positions read after the loop, 14 and 19, need
    // a full string.
    if (text.size() != 36)
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        // The first half demands a dash at exactly the four group borders and nowhere else. Other
        // characters must be hex digits, and capitals are refused separately because isxdigit
        // accepts them. The casts matter: the cctype functions are undefined for a negative char.
        if (dash != (text[i] == '-') || (!dash && !std::isxdigit(static_cast<unsigned char>(text[i]))) ||
            std::isupper(static_cast<unsigned char>(text[i])))
            return false;
    }
    // Position 14 opens the third group and holds the version. Position 19 opens the fourth, where
    // the standard variant fixes the top two bits as 10 and so leaves only 8, 9, a or b.
    return text[14] == '4' && std::string_view("89ab").find(text[19]) != std::string_view::npos;
}

TEST(UnitData, ABareRecordTakesTheDefinitionDefaults) {
    Definitions defs({{"units/bare.json", R"({"guid": "unit.bare"})"},
                      {"abilities/bare.json", R"({"guid": "ability.bare"})"}});
    ASSERT_TRUE(defs.loaded) << ToString(defs.database.Errors());
    const auto& unit = defs.Get<UnitData>("unit.bare");
    EXPECT_EQ(unit.UnitType(), UnitType::ENEMY);
    EXPECT_EQ(unit.RarityType(), RarityType::COMMON);
    EXPECT_EQ(unit.Experience(), 1);
    EXPECT_EQ(unit.Power(), 100);
    EXPECT_EQ(unit.CastleDamage(), 10.0f);
    EXPECT_EQ(unit.PullStrengthMultiplier(), 1.0f);
    EXPECT_EQ(unit.MinUnitsAmount(), 1);
    EXPECT_EQ(unit.MaxUnitsAmount(), 16);
    EXPECT_EQ(unit.TargetHolderType(), TargetHolderType::DEFAULT_MELEE);
    EXPECT_EQ(unit.MainAbility(), nullptr);
    // With no stats and no main ability the power is 0, and asking for it needs no null check by
    // the caller.
    EXPECT_EQ(unit.StatsPower(), 0);

    const auto& ability = defs.Get<AbilityData>("ability.bare");
    EXPECT_EQ(ability.AbilityCastType(), AbilityCastType::NONE);
    EXPECT_EQ(ability.RangeType(), RangeType::RANGE);
    EXPECT_EQ(ability.AbilitySpawnType(), AbilitySpawnType::SINGLE);
    EXPECT_TRUE(ability.ShowAnimation());
    EXPECT_FALSE(ability.CastSound().has_value());
    EXPECT_EQ(ability.GetFloatStat(AbilityStatType::DAMAGE), 0.0f);
}

TEST(UnitData, ReadsItsAbilitiesStatsAndPrioritiesByGuid) {
    Definitions defs({
        {"units/archer.json", R"({"guid": "unit.archer", "unitType": "PLAYER", "mainAbility": "ability.arrow",
            "deathAbility": "ability.arrow", "stats": {"HP": 50, "DAMAGE": 10, "UNITS_AMOUNT": 3},
            "targetPriorityOrder": ["unit.orc", "unit.archer"], "enemyCategory": "MINI_BOSS"})"},
        {"units/orc.json", R"({"guid": "unit.orc"})"},
        {"abilities/arrow.json", R"({"guid": "ability.arrow", "floatStats": {"ATTACK_SPEED": 0.8},
            "allyDeathActivationUnits": ["unit.orc"], "debuffs": ["debuff.stun"]})"},
        {"debuffs/stun.json", R"({"guid": "debuff.stun", "$type": "StunDebuffData", "applySize": false})"},
    });
    ASSERT_TRUE(defs.loaded) << ToString(defs.database.Errors());
    const auto& archer = defs.Get<UnitData>("unit.archer");
    const auto& arrow = defs.Get<AbilityData>("ability.arrow");
    // Addresses are compared, not contents: both fields naming the same guid must lead to the one
    // loaded record.
    EXPECT_EQ(archer.MainAbility(), &arrow);
    EXPECT_EQ(archer.DeathAbility(), &arrow);
    EXPECT_EQ(archer.SecondaryAbility(), nullptr);
    EXPECT_EQ(archer.GetStat(UnitStatType::UNITS_AMOUNT), 3.0f);
    EXPECT_EQ(archer.GetStat(UnitStatType::SPEED), 0.0f);
    // The authored order is kept: a map that sorted or hashed its keys would show here.
    std::vector<UnitStatType> keys;
    for (const auto& [stat, value] : archer.Stats())
        keys.push_back(stat);
    EXPECT_THAT(keys,
                ::testing::ElementsAre(UnitStatType::HP, UnitStatType::DAMAGE, UnitStatType::UNITS_AMOUNT));
    ASSERT_EQ(archer.TargetPriorityOrder().size(), 2u);
    // The orc's file comes after the archer's in the list, and the archer also names itself, so
    // references must resolve whatever the order of the records.
    EXPECT_EQ(archer.TargetPriorityOrder()[0].Get(), &defs.Get<UnitData>("unit.orc"));
    EXPECT_EQ(archer.EnemyCategory(), EnemyCategory::MINI_BOSS);
    EXPECT_EQ(archer.StatsPower(), 400);  // 10 x 50 x 0.8
    ASSERT_EQ(arrow.Debuffs().size(), 1u);
    EXPECT_FALSE(dynamic_cast<const StunDebuffData&>(*arrow.Debuffs()[0]).ApplySize());
    EXPECT_EQ(arrow.AllyDeathActivationUnits()[0].Get(), &defs.Get<UnitData>("unit.orc"));
}

TEST(UnitData, StatsPowerRoundsTheAuthoredProductHalfToEven) {
    struct Case {
        float damage, hp, attackSpeed;
        int power;
    };
    // The ties show the rounding: 2.5 goes down to 2 and 3.5 up to 4, and 7 x 3 x 0.5 = 10.5 gives
    // 10. Rounding halves away from zero would give 3 and 11 for the first and fourth cases.
    for (const Case& c : {Case{2.5f, 1, 1, 2}, Case{3.5f, 1, 1, 4}, Case{12, 120, 1, 1440},
                          Case{7, 3, 0.5f, 10}, Case{0, 100, 1, 0}}) {
        // The doubled braces are fmt's escape for literal JSON braces; the single pairs take the
        // numbers.
        Definitions defs(
            {{"units/u.json", fmt::format(R"({{"guid": "u", "mainAbility": "a",
                              "stats": {{"DAMAGE": {}, "HP": {}}}}})",
                                          c.damage, c.hp)},
             {"abilities/a.json",
              fmt::format(R"({{"guid": "a", "floatStats": {{"ATTACK_SPEED": {}}}}})", c.attackSpeed)}});
        ASSERT_TRUE(defs.loaded) << ToString(defs.database.Errors());
        EXPECT_EQ(defs.Get<UnitData>("u").StatsPower(), c.power)
            << c.damage << " " << c.hp << " " << c.attackSpeed;
    }
}

TEST(UnitData, GenerateGuidGivesANewRandomGuidEachTime) {
    UnitData unit;
    unit.GenerateGuid();
    // Kept as a copy, so the second call cannot change the text it is compared with.
    const std::string first = unit.Guid();
    unit.GenerateGuid();
    EXPECT_TRUE(IsRandomGuid(first)) << first;
    EXPECT_TRUE(IsRandomGuid(unit.Guid())) << unit.Guid();
    EXPECT_NE(first, unit.Guid());
    unit.SetTheme(UnitTheme::JAPAN);
    EXPECT_EQ(unit.Theme(), UnitTheme::JAPAN);
}

}  // namespace
}  // namespace quorvane::test
