/*
 * Loads small sets of hand-written content and checks two lookups over them: an enemy by guid in
 * the roster, and a unit's theme or its counterpart in the theme groups. The tests compare units
 * by address, so a lookup has to return the database's own record. The theme tests share one
 * fixture in which the croc stands in two groups, which makes the first listing and the last give
 * different answers.
 */
#include "battle/waves/enemy_config.h"
#include "battle/waves/unit_theme_equivalents_config.h"
#include "battle/waves/wave_content.h"
#include "defs/units/unit_data.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quorvane::test {
namespace {

TEST(EnemyRoster, AnswersByGuidWithTheLaterOfTwoEntries) {
    WaveContent content(
        {EnemyFile("goblin"),
         EnemyFile("orc"),
         {"units/orc_twin.json", R"({"guid": "enemy.orc_twin", "unitType": "ENEMY"})"},
         {"enemy_configs/r.json",
          R"({"guid": "roster", "enemies": ["enemy.goblin", "enemy.orc", null, "enemy.goblin"]})"}});
    ASSERT_TRUE(content.loaded) << ToString(content.database.Errors());
    const EnemyConfig& roster = content.Get<EnemyConfig>("roster");
    // The size counts entries as written, so the null and the repeated goblin are included: 4
    // entries for two distinct units.
    EXPECT_EQ(roster.Enemies().size(), 4u);
    EXPECT_EQ(roster.GetByGuid("enemy.orc"), &content.Get<UnitData>("enemy.orc"));
    EXPECT_EQ(roster.GetByGuid("enemy.goblin"), &content.Get<UnitData>("enemy.goblin"));
    EXPECT_EQ(roster.GetByGuid("enemy.orc_twin"), nullptr);  // a unit, but not on the roster
    // An empty guid finds nothing, even though the list holds a null entry.
    EXPECT_EQ(roster.GetByGuid(""), nullptr);
}

class ThemeEquivalents : public ::testing::Test {
  protected:
    ThemeEquivalents()
        : content({EnemyFile("goblin"),
                   EnemyFile("skeleton", "CEMETERY"),
                   EnemyFile("croc", "JUNGLE"),
                   EnemyFile("imp", "HELL"),
                   EnemyFile("scarab", "DESERT"),
                   EnemyFile("orc"),
                   // The croc stands for the jungle in the first group and, by mistake, the desert in the
                   // second: the first listing gives its theme, the last its equivalents.
                   {"unit_theme_equivalents/t.json", R"({"guid": "themes", "groups": [
                        {"default": "enemy.goblin", "cemetery": "enemy.skeleton", "jungle": "enemy.croc"},
                        {"desert": "enemy.croc", "hell": "enemy.imp", "stoneAge": "enemy.scarab"}]})"}}),
          themes(content.Get<UnitThemeEquivalentsConfig>("themes")) {
        // A constructor cannot use the ASSERT macros, which return from the function, so a failed
        // load is only recorded here.
        EXPECT_TRUE(content.loaded) << ToString(content.database.Errors());
    }
    const UnitData* Unit(const std::string& name) const { return &content.Get<UnitData>("enemy." + name); }

    // Must stay declared before themes: members are built in declaration order, and themes is
    // bound to a record inside content.
    WaveContent content;
    const UnitThemeEquivalentsConfig& themes;
};

TEST_F(ThemeEquivalents, TellTheThemeFromTheFirstGroupThatListsAUnit) {
    // ROME is none of the expected answers, so an output left unwritten would fail the first
    // comparison.
    UnitTheme theme = UnitTheme::ROME;
    EXPECT_TRUE(themes.TryGetTheme(Unit("skeleton"), theme));
    EXPECT_EQ(theme, UnitTheme::CEMETERY);
    EXPECT_TRUE(themes.TryGetTheme(Unit("croc"), theme));
    EXPECT_EQ(theme, UnitTheme::JUNGLE);
    EXPECT_TRUE(themes.TryGetTheme(Unit("scarab"), theme));
    EXPECT_EQ(theme, UnitTheme::STONEAGE);  // the slot decides, not the unit's own field

    // The orc is loaded but stands in no group, so it has no theme here even though its file gives
    // one.
    EXPECT_FALSE(themes.TryGetTheme(Unit("orc"), theme));
    EXPECT_FALSE(themes.TryGetTheme(nullptr, theme));
}

TEST_F(ThemeEquivalents, FindTheEquivalentInTheLastGroupThatListsAUnit) {
    const UnitData* result = nullptr;
    EXPECT_TRUE(themes.TryGetEquivalent(Unit("goblin"), UnitTheme::CEMETERY, result));
    EXPECT_EQ(result, Unit("skeleton"));
    EXPECT_TRUE(themes.TryGetEquivalent(Unit("croc"), UnitTheme::HELL, result));
    EXPECT_EQ(result, Unit("imp"));
    // The croc's equivalents are those of the second group, which has no cemetery entry.
    result = Unit("goblin");
    // The result starts as the goblin, which shows that a failed lookup overwrites it with null
    // instead of leaving an old unit behind.
    EXPECT_FALSE(themes.TryGetEquivalent(Unit("croc"), UnitTheme::CEMETERY, result));
    EXPECT_EQ(result, nullptr);
    // The goblin's group fills only default, cemetery and jungle, so a listed unit still fails for
    // an empty slot.
    EXPECT_FALSE(themes.TryGetEquivalent(Unit("goblin"), UnitTheme::HELL, result));
    EXPECT_FALSE(themes.TryGetEquivalent(nullptr, UnitTheme::DEFAULT, result));
    // A value outside the enum has to fail like an empty slot, not index past the group's entries.
    EXPECT_FALSE(themes.TryGetEquivalent(Unit("skeleton"), static_cast<UnitTheme>(42), result));
}

TEST_F(ThemeEquivalents, AGroupListsItsElevenEntriesInThemeOrder) {
    const auto units = themes.Groups()[1].AllUnits();
    ASSERT_EQ(units.size(), 11u);
    EXPECT_EQ(units[static_cast<int>(UnitTheme::DESERT)], Unit("croc"));
    EXPECT_EQ(units[static_cast<int>(UnitTheme::HELL)], Unit("imp"));
    EXPECT_EQ(units[static_cast<int>(UnitTheme::STONEAGE)], Unit("scarab"));
    // The second group names three units, so 11 - 3 = 8 slots stay null; they keep their place so
    // that a theme's value can serve as the index.
    EXPECT_EQ(std::count(units.begin(), units.end(), nullptr), 8);
    EXPECT_EQ(themes.Groups()[1].GetUnit(static_cast<UnitTheme>(-1)), nullptr);
}

}  // namespace
}  // namespace quorvane::test
