/*
 * Checks how a stat's three layers combine into its final value: the base times one plus the sum
 * of the multipliers, plus the flat amount. Final values are handed out as references that follow
 * later changes, so the tests hold on to them and compare addresses as well as numbers. Changes to
 * the multipliers and the flat amount raise OnStatChanged, while setting a base or restoring saved
 * layers does not.
 */
#include "battle/buildings/tower_stats.h"

#include <gtest/gtest.h>

#include <vector>

namespace quorvane {
namespace {

TEST(TowerStats, AStatReadBeforeItIsSetIsPublishedAndFollowsLaterChanges) {
    TowerStats stats;
    StatValue& damage = stats.GetFinalStat(UnitStatType::DAMAGE, 0);
    EXPECT_FLOAT_EQ(damage.Value(), 0);
    EXPECT_EQ(damage.Title(), "ATK");
    stats.ChangeStatAdditive(UnitStatType::DAMAGE, 5);
    EXPECT_FLOAT_EQ(damage.Value(), 5);
    // The default of 99 is ignored because the stat already exists, and the same object comes
    // back.
    EXPECT_EQ(&stats.GetFinalStat(UnitStatType::DAMAGE, 99), &damage);
}

TEST(TowerStats, MultipliersAddUpAndScaleTheBaseBeforeTheFlatAmount) {
    TowerStats stats;
    std::vector<StatChangeEventArgs<UnitStatType>> events;
    auto connection = stats.OnStatChanged.Connect([&](const auto& args) { events.push_back(args); });
    stats.SetBaseStat(UnitStatType::HP, 100);
    stats.ChangeStatAdditive(UnitStatType::HP, 10);
    stats.ChangeStatMultipliers(UnitStatType::HP, 0.2f);
    // 100 * (1 + 0.2) + 10 = 130.
    EXPECT_FLOAT_EQ(stats.GetFinalStat(UnitStatType::HP, 0).Value(), 130);
    // Three calls but two events, since setting the base raises none. The delta is the change to
    // the layer, 0.2, not the 20 it adds to the final value.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_FLOAT_EQ(events[1].Delta(), 0.2f);
    EXPECT_EQ(events[1].ChangeType(), StatChangeType::MULTIPLY);
    EXPECT_EQ(events[0].ChangeType(), StatChangeType::ADD);

    // The multipliers arrive before there is a base and are kept for it. They add up to 0.2,
    // giving 10 * 1.2 = 12, where compounding them would give 12.1.
    stats.ChangeStatMultipliers(UnitStatType::DAMAGE, 0.1f);
    stats.ChangeStatMultipliers(UnitStatType::DAMAGE, 0.1f);
    stats.SetBaseStat(UnitStatType::DAMAGE, 10);
    EXPECT_FLOAT_EQ(stats.GetFinalStat(UnitStatType::DAMAGE, 0).Value(), 12);

    // Replacing the base keeps the other layers.
    stats.SetBaseStat(UnitStatType::HP, 200);
    // 200 * 1.2 + 10 = 250. The two further events counted below come from the damage multipliers.
    EXPECT_FLOAT_EQ(stats.GetFinalStat(UnitStatType::HP, 0).Value(), 250);
    EXPECT_EQ(events.size(), 4u);
}

TEST(TowerStats, AStatWithoutABaseIsItsFlatAmount) {
    TowerStats stats;
    stats.ChangeStatMultipliers(UnitStatType::SPEED, 0.5f);
    stats.ChangeStatAdditive(UnitStatType::SPEED, 3);
    EXPECT_FLOAT_EQ(stats.GetFinalStat(UnitStatType::SPEED, 0).Value(), 3);
    // Reading the missing base stores the default given, so this read changes the final value: 7 *
    // 1.5 + 3 = 13.5.
    EXPECT_FLOAT_EQ(stats.GetBaseStat(UnitStatType::SPEED, 7), 7);
    EXPECT_FLOAT_EQ(stats.GetFinalStat(UnitStatType::SPEED, 0).Value(), 13.5f);
}

TEST(TowerStats, ARestoreReproducesTheSavedValuesInTheSameObjectsWithoutEvents) {
    TowerStats saved;
    saved.SetBaseStat(UnitStatType::HP, 120);
    saved.ChangeStatMultipliers(UnitStatType::HP, 0.25f);
    saved.ChangeStatAdditive(UnitStatType::DAMAGE, 4);
    // The dictionaries are keyed by the stat's integer value, so a number cast to the enum has to
    // survive the round trip too.
    saved.SetBaseStat(static_cast<UnitStatType>(12345), 9);
    const auto base = saved.GetBaseStatsDictionary();
    const auto multipliers = saved.GetMultipliersDictionary();
    const auto additive = saved.GetAdditiveDictionary();

    TowerStats restored;
    // Both references are taken before the restore, with defaults unlike the saved state: health
    // must go from its default to 120 * 1.25 = 150, and speed, which is in none of the saved
    // layers, must drop to 0.
    StatValue& hp = restored.GetFinalStat(UnitStatType::HP, 50);
    StatValue& speed = restored.GetFinalStat(UnitStatType::SPEED, 8);
    int events = 0;
    auto connection = restored.OnStatChanged.Connect([&](const auto&) { ++events; });
    restored.RestoreState(base, multipliers, additive);

    EXPECT_EQ(&restored.GetFinalStat(UnitStatType::HP, 0), &hp);
    EXPECT_FLOAT_EQ(hp.Value(), saved.GetFinalStat(UnitStatType::HP, 0).Value());
    EXPECT_FLOAT_EQ(restored.GetFinalStat(UnitStatType::DAMAGE, 0).Value(), 4);
    EXPECT_FLOAT_EQ(speed.Value(), 0);
    EXPECT_FLOAT_EQ(restored.GetBaseStatsDictionary().at(12345), 9);
    EXPECT_EQ(events, 0);
}

}  // namespace
}  // namespace quorvane
