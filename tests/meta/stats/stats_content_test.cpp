/*
 * Loads the authored game content and checks its stat records: the castle's configuration against
 * the stat descriptions, and the shared modifiers against the text they produce. The fixture
 * registers the record kinds, loads the content and keeps whether that went without relevant
 * errors; both tests assert that flag before they touch a record. Expectations are exact for the
 * named records but a lower bound for the number of modifiers, so added modifiers need not break
 * them.
 */
#include "defs/items/items_kinds.h"
#include "defs/stats/player_stat_config.h"
#include "defs/units/units_kinds.h"
#include "engine/content/check_content.h"
#include "engine/content/content_database.h"
#include "engine/gfx/rig_record.h"
#include "meta/stats/base_modifier.h"
#include "meta/stats/stats_kinds.h"

#include "defs/game_definitions.h"

#include <gtest/gtest.h>

#include <map>

namespace quorvane {
namespace {

class StatsContentTest : public ::testing::Test {
  protected:
    StatsContentTest() : game(kinds) {
        RegisterRigKinds(kinds);
        RegisterItemsKinds(kinds);
        RegisterUnitsKinds(kinds);
        RegisterStatsKinds(kinds);
        game.Load(QUORVANE_TEST_CONTENT);
        // gtest's ASSERT macros cannot be used in a constructor, so the outcome is kept for the
        // tests to assert.
        loaded = test::ErrorsBelowTheBattle(game).empty();
    }
    // Declared before game, which is constructed from it.
    KindRegistry kinds;
    ContentDatabase game;
    bool loaded = false;
};

TEST_F(StatsContentTest, TheCastleHasOneConfigurationWithADescribedDefaultForEveryStat) {
    ASSERT_TRUE(loaded) << ToString(game.Errors());
    ASSERT_EQ(game.All<PlayerStatConfig>().size(), 1u);
    ASSERT_EQ(game.All<PlayerStatInfoCollection>().size(), 1u);
    const PlayerStatConfig& config = *game.All<PlayerStatConfig>().front();
    const PlayerStatInfoCollection& infos = *game.All<PlayerStatInfoCollection>().front();
    EXPECT_GT(config.Stats().at(PlayerStatType::HEALTH_POINT), 0.0f);
    for (const auto& [type, value] : config.Stats()) {
        ASSERT_NE(infos.GetStatInfo(type), nullptr);
        EXPECT_FALSE(infos.GetStatInfo(type)->title.empty());
    }
    // Each configured stat was found among the infos above, so equal sizes rule out an info
    // without a configured value.
    EXPECT_EQ(infos.StatTypes().size(), config.Stats().size());
    const ContentReport report = CheckContent(QUORVANE_TEST_CONTENT, kinds);
    EXPECT_TRUE(test::ErrorsBelowTheBattle(report.errors).empty()) << report.ToString();
}

TEST_F(StatsContentTest, TheSharedModifiersDescribeThemselvesWithTheirTargetsTitles) {
    ASSERT_TRUE(loaded) << ToString(game.Errors());
    std::map<std::string, std::string, std::less<>> descriptions;
    for (const BaseModifier* modifier : game.All<BaseModifier>())
        descriptions[std::string(game.GuidOf(modifier))] = modifier->GetDescription();
    EXPECT_GE(descriptions.size(), 23u) << "one shared record of each kind, and the track's";
    // operator[] yields an empty text for a guid that was not loaded, so a missing record fails as
    // a mismatch.
    EXPECT_EQ(descriptions["modifier.archer_tower_damage"], "Archer Tower ATK: +4");
    EXPECT_EQ(descriptions["modifier.frost_shrine_stun"], "Frost Shrine Stun: +0.5s");
    EXPECT_EQ(descriptions["modifier.viking_amount"], "Viking Units: +1");
    EXPECT_EQ(descriptions["modifier.castle_armor"], "Castle Armor: +5%");
    EXPECT_EQ(descriptions["modifier.melee_damage"], "Melee Units ATK: +10%");
    EXPECT_EQ(descriptions["modifier.upcoming_hero_bonus"], "A new hero bonus (Soon)");
    for (const auto& [guid, text] : descriptions)
        EXPECT_NE(text.front(), ' ') << guid << " names no title";
}

}  // namespace
}  // namespace quorvane
