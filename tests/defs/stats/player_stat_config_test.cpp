/*
 * Reads player stat records from JSON text and checks what they return: a stat value scaled by
 * rarity and level, and display entries looked up by stat type. ReadRecord fills an object in
 * place, so its success is asserted before the object is queried.
 */
#include "defs/stats/player_stat_config.h"
#include "engine/content/record_binding.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

// RARE at level 1 gives 20 x 1.5 = 30. LEGENDARY at level 9 takes the last entry of both lists, 40
// x 2 = 80, and NONE at level -1 the first of both, 10 x 1.
TEST(UpgradablePlayerStatData, RarityValueTimesLevelMultiplierWithEachIndexClamped) {
    UpgradablePlayerStatData stat;
    ReadContext context;
    ASSERT_TRUE(ReadRecord(R"({"playerStatType": "ARMOR", "valueByRarity": [10, 20, 40],
                               "multiplierByLevel": [1, 1.5, 2]})",
                           stat, context));
    EXPECT_EQ(stat.GetPlayerStatType(), PlayerStatType::ARMOR);
    EXPECT_FLOAT_EQ(stat.GetStatValue(RarityType::COMMON, 0), 10.0f);
    EXPECT_FLOAT_EQ(stat.GetStatValue(RarityType::RARE, 1), 30.0f);
    EXPECT_FLOAT_EQ(stat.GetStatValue(RarityType::LEGENDARY, 9), 80.0f);  // both past their ends
    EXPECT_FLOAT_EQ(stat.GetStatValue(RarityType::NONE, -1), 10.0f);

    // Without a multiplier list there is no entry to clamp to, and the value is 0 rather than the
    // bare 10.
    UpgradablePlayerStatData noLevels;
    ASSERT_TRUE(ReadRecord(R"({"valueByRarity": [10]})", noLevels, context));
    EXPECT_EQ(noLevels.GetStatValue(RarityType::COMMON, 0), 0.0f);
}

TEST(PlayerStatInfoCollection, ListsItsStatsInOrderAndFindsEach) {
    PlayerStatInfoCollection infos;
    ReadContext context;
    ASSERT_TRUE(ReadRecord(R"({"stats": {"ARMOR": {"title": "Wall Armor", "power": 5},
                                        "HEALTH_POINT": {"title": "Castle HP"}}})",
                           infos, context));
    EXPECT_EQ(infos.StatTypes(),
              (std::vector<PlayerStatType>{PlayerStatType::ARMOR, PlayerStatType::HEALTH_POINT}));
    // Fatal on null, because the next check reads through the pointer.
    ASSERT_NE(infos.GetStatInfo(PlayerStatType::ARMOR), nullptr);
    EXPECT_EQ(infos.GetStatInfo(PlayerStatType::ARMOR)->power, 5.0f);
    EXPECT_EQ(infos.GetStatInfo(PlayerStatType::CASTLE_DAMAGE_REDUCTION_PERCENT), nullptr);
}

}  // namespace
}  // namespace quorvane
