/*
 * Exercises the layered stats of a unit: a base, a multiplier, a buff and an additive amount per
 * stat, combined into one final value, with a cap on the unit count. The fixture listens to
 * OnStatChanged from construction and records each change, so a test can check both the resulting
 * value and what was announced. Further tests cover locking a stat and carrying the saved layers
 * over to another object.
 */
#include "defs/units/unit_stats.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace quorvane::test {
namespace {

struct Reported {
    UnitStatType stat;
    std::string title;
    float delta;
    StatChangeType type;
    // Lets the gmock matchers compare whole entries. The floats are compared exactly, so the tests
    // use amounts that binary holds exactly.
    bool operator==(const Reported&) const = default;
};

class UnitStatsTest : public ::testing::Test {
  protected:
    UnitStatsTest() {
        // The handler copies the fields out of the event into a list of its own, so they can be
        // read after the call that raised it has returned.
        connection = stats.OnStatChanged.Connect([this](const StatChangeEventArgs<UnitStatType>& change) {
            reported.push_back({change.StatType(), change.Title(), change.Delta(), change.ChangeType()});
        });
    }
    // Base 7 with cap 5, so the final count is 5.
    void FullBuilding() {
        stats.SetMaxUnitsAmount(5);
        stats.SetBaseStat(UnitStatType::UNITS_AMOUNT, 7);
    }

    UnitStats stats;
    std::vector<Reported> reported;
    // Declared last and so destroyed first, before the list the handler writes to and the stats it
    // listens to.
    Connection connection;
};

TEST_F(UnitStatsTest, TheFinalValueCombinesTheLayers) {
    stats.SetBaseStat(UnitStatType::HP, 100);
    stats.ChangeStatMultipliers(UnitStatType::HP, 0.5f);
    stats.ChangeBuffMultiplier(UnitStatType::HP, 0.25f);
    stats.ChangeStatAdditive(UnitStatType::HP, 10);
    // The multiplier and the buff are added together before they scale the base: 100 x (1 + 0.5 +
    // 0.25) + 10 = 185. Compounding them would give 197.5. With the base raised to 120 the same
    // sum gives 220.
    EXPECT_EQ(stats.GetFinalStat(UnitStatType::HP, 0).Value(), 185.0f);
    stats.ChangeBaseStat(UnitStatType::HP, 20);
    EXPECT_EQ(stats.GetFinalStat(UnitStatType::HP, 0).Value(), 220.0f);
    // The buff and the base set tell no one; the others do, each with its kind of change.
    EXPECT_THAT(reported,
                ::testing::ElementsAre(Reported{UnitStatType::HP, "HP", 0.5f, StatChangeType::MULTIPLY},
                                       Reported{UnitStatType::HP, "HP", 10, StatChangeType::ADD},
                                       Reported{UnitStatType::HP, "HP", 20, StatChangeType::ADD}));
}

TEST_F(UnitStatsTest, TheFirstReadsDefaultBecomesTheBaseAndTheValueObjectStays) {
    StatValue& agro = stats.GetFinalStat(UnitStatType::AGRO_RANGE, 3);
    EXPECT_EQ(agro.Value(), 3.0f);
    EXPECT_EQ(agro.Title(), "Agro Range");
    // The default of 8 is ignored because the first read has already stored 3 as the base. The
    // address must match too, since callers hold on to the value object and subscribe to it.
    EXPECT_EQ(&stats.GetFinalStat(UnitStatType::AGRO_RANGE, 8), &agro);
    EXPECT_EQ(agro.Value(), 3.0f);
    EXPECT_EQ(stats.GetBaseStat(UnitStatType::SPEED, 2), 2.0f);
    EXPECT_EQ(stats.GetBaseStat(UnitStatType::SPEED, 4), 2.0f);
    int told = 0;
    const Connection watch = agro.OnValueChanged.Connect([&](StatValue&) { ++told; });
    stats.ChangeStatAdditive(UnitStatType::AGRO_RANGE, 1);
    EXPECT_EQ(agro.Value(), 4.0f);
    EXPECT_EQ(told, 1);
}

TEST_F(UnitStatsTest, TheUnitCountIsCappedAndReportsWhatReallyChanged) {
    FullBuilding();
    EXPECT_EQ(stats.GetFinalStat(UnitStatType::UNITS_AMOUNT, 0).Value(), 5.0f);
    stats.ChangeStatAdditive(UnitStatType::UNITS_AMOUNT, 1);
    ASSERT_EQ(reported.size(), 1u);
    // The uncapped count goes from 7 to 8 while the final count stays at 5, so the reported change
    // is 0 and not the 1 asked for. The hidden 8 shows once the cap is raised to 10.
    EXPECT_EQ(reported[0].delta, 0.0f);
    EXPECT_EQ(reported[0].title, "Units");
    stats.SetMaxUnitsAmount(10);
    EXPECT_EQ(stats.GetFinalStat(UnitStatType::UNITS_AMOUNT, 0).Value(), 8.0f);
}

TEST_F(UnitStatsTest, DecreasingTheFinalCountLowersTheUncappedCount) {
    FullBuilding();
    // The final 5 has to become 4. Taking 1 from the uncapped 7 would leave 6, which the cap would
    // still show as 5.
    stats.DecreaseFinalStat(UnitStatType::UNITS_AMOUNT, 1);
    EXPECT_EQ(stats.GetFinalStat(UnitStatType::UNITS_AMOUNT, 0).Value(), 4.0f);
    stats.SetMaxUnitsAmount(100);
    EXPECT_EQ(stats.GetFinalStat(UnitStatType::UNITS_AMOUNT, 0).Value(), 4.0f);  // the uncapped count is 4
}

TEST_F(UnitStatsTest, ALockedStatIgnoresChangesButNotABaseSet) {
    stats.SetBaseStat(UnitStatType::UNITS_AMOUNT, 3);
    // The cap is above every count used here, so what stays unchanged does so because of the lock
    // and not the cap.
    stats.SetMaxUnitsAmount(16);
    stats.LockStat(UnitStatType::UNITS_AMOUNT);
    stats.ChangeBaseStat(UnitStatType::UNITS_AMOUNT, 1);
    stats.ChangeStatMultipliers(UnitStatType::UNITS_AMOUNT, 1);
    stats.ChangeStatAdditive(UnitStatType::UNITS_AMOUNT, 1);
    stats.ChangeBuffMultiplier(UnitStatType::UNITS_AMOUNT, 1);
    EXPECT_EQ(stats.GetFinalStat(UnitStatType::UNITS_AMOUNT, 0).Value(), 3.0f);
    EXPECT_THAT(reported, ::testing::IsEmpty());
    stats.SetBaseStat(UnitStatType::UNITS_AMOUNT, 6);
    EXPECT_EQ(stats.GetFinalStat(UnitStatType::UNITS_AMOUNT, 0).Value(), 6.0f);
}

TEST_F(UnitStatsTest, ASnapshotRestoresTheSavedLayersByCode) {
    stats.SetBaseStat(UnitStatType::HP, 100);
    stats.ChangeStatMultipliers(UnitStatType::HP, 0.5f);
    stats.ChangeStatAdditive(UnitStatType::DAMAGE, 4);
    stats.ChangeBuffMultiplier(UnitStatType::HP, 1);
    const auto base = stats.GetBaseStatsDictionary();
    const auto multipliers = stats.GetMultipliersDictionary();
    const auto additive = stats.GetAdditiveDictionary();
    // The dictionaries are keyed by the stats' numeric codes, here 0 for HP and 50 for DAMAGE.
    EXPECT_EQ(base.at(0), 100.0f);
    EXPECT_EQ(additive.at(50), 4.0f);

    UnitStats restored;
    // Both references are taken before the restore, to show that it updates the value objects
    // already handed out.
    StatValue& hp = restored.GetFinalStat(UnitStatType::HP, 1);
    StatValue& speed = restored.GetFinalStat(UnitStatType::SPEED, 3);
    restored.ChangeBuffMultiplier(UnitStatType::HP, 1);
    restored.RestoreState(base, multipliers, additive);
    // 100 x (1 + 0.5 + 1) = 250: base and multiplier come from the snapshot, while the buff is the
    // one given to this object, as buffs are not part of the snapshot.
    EXPECT_EQ(hp.Value(), 250.0f);  // the buff stays
    // Only stats with a base are recalculated, so the saved additive of DAMAGE waits for its base, and
    // SPEED, absent from the snapshot, keeps its value.
    EXPECT_EQ(speed.Value(), 3.0f);
    // The restore replaces the bases as a whole, so the 3 stored for SPEED is gone and this read's
    // default of 0 takes its place.
    EXPECT_EQ(restored.GetBaseStat(UnitStatType::SPEED, 0), 0.0f);
    EXPECT_EQ(restored.GetFinalStat(UnitStatType::DAMAGE, 10).Value(), 14.0f);
}

}  // namespace
}  // namespace quorvane::test
