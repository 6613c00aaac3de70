/*
 * Exercises the small value types and helpers: a stat that reports its changes, a normalised
 * duration, weighted shares, a seeded shuffle, enum-to-integer map conversion and a wait for
 * several animations. Each test stands alone and keeps its state in locals, apart from the shuffle
 * test, which also seeds named channels through static calls on RandomService.
 */
#include "core/random/random_service.h"
#include "core/values/animation_completion_awaiter.h"
#include "core/values/list_shuffle.h"
#include "core/values/stat_maps.h"
#include "core/values/stat_value.h"
#include "core/values/time_data.h"
#include "core/values/weight_percent.h"

#include "engine/base/event.h"
#include "engine/platform/uniform_random.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

namespace quorvane {
namespace {

TEST(StatValueTest, OnlyRealChangesAreReported) {
    StatValue stat(5, "Damage");
    std::vector<float> seen;
    Connection connection =
        stat.OnValueChanged.Connect([&](StatValue& changed) { seen.push_back(changed.Value()); });
    // Setting the value already held raises no event and leaves the old value alone.
    stat.SetValue(5);
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(stat.OldValue(), 5);
    stat.SetValue(7);
    stat.SetValue(9);
    EXPECT_EQ(seen, (std::vector<float>{7, 9}));
    // The old value is the one just before the latest change, 7 before 9, not the starting 5.
    EXPECT_EQ(stat.OldValue(), 7);
    EXPECT_EQ(stat.Title(), "Damage");
}

TEST(TimeDataTest, MadeInCodeItIsNormalised) {
    struct Case {
        TimeData made;
        int hours, minutes, seconds;
    };
    // Overflow carries upwards: in 0:59:60 the seconds fill the minute, which then fills the hour.
    // A negative part is not borrowed from the hour: 130 seconds are 2 minutes 10, and -5 + 2
    // leaves -3 minutes.
    for (const Case& c :
         {Case{{0, 0, 90}, 0, 1, 30}, Case{{0, 59, 60}, 1, 0, 0}, Case{{1, -5, 130}, 1, -3, 10}}) {
        EXPECT_EQ(c.made.Hours(), c.hours);
        EXPECT_EQ(c.made.Minutes(), c.minutes);
        EXPECT_EQ(c.made.Seconds(), c.seconds);
    }
    EXPECT_FALSE(TimeData(0, 0, 0).HasCooldown());
    EXPECT_TRUE(TimeData(0, 0, 1).HasCooldown());
    EXPECT_EQ(TimeData(2, 3, 4).TotalSeconds(), 7384);
    EXPECT_EQ(TimeData(2, 3, 4).ToTimeSpan(), TimeSpan(2, 3, 4));
}

TEST(TimeDataTest, SubtractionKeepsWholeDaysAndStopsAtZero) {
    // Hours run past 24 without wrapping, so 30:00:00 less 4:30:00 stays 25:30:00.
    EXPECT_EQ(TimeData(30, 0, 0) - TimeData(4, 30, 0), TimeData(25, 30, 0));
    EXPECT_EQ(TimeData(49, 0, 5) - TimeData(0, 0, 10), TimeData(48, 59, 55));
    // The difference would be minus 60 seconds; it is held at zero.
    EXPECT_EQ(TimeData(0, 1, 0) - TimeData(0, 2, 0), TimeData(0, 0, 0));
}

struct Row : WeightPercentItem {
    explicit Row(float weight) { SetWeight(weight); }
};

TEST(WeightPercentTest, SharesAddUpInListOrder) {
    std::vector<Row> rows{Row(1), Row(1), Row(2)};
    // The weights total 4, giving shares of 0.25, 0.25 and 0.5, and running sums of 0.25, 0.5 and
    // 1.
    RecalculatePercent(rows);
    EXPECT_FLOAT_EQ(rows[0].Percent(), 0.25f);
    EXPECT_FLOAT_EQ(rows[2].Percent(), 0.5f);
    EXPECT_FLOAT_EQ(rows[1].CumulativePercent(), 0.5f);
    EXPECT_FLOAT_EQ(rows[2].CumulativePercent(), 1.0f);

    // The same function also accepts a list of pointers. With a total weight of zero the shares
    // must come out as 0, not as the NaN that dividing 0 by 0 would give.
    std::vector<std::unique_ptr<Row>> empty;
    empty.push_back(std::make_unique<Row>(0));
    empty.push_back(std::make_unique<Row>(0));
    RecalculatePercent(empty);
    EXPECT_EQ(empty[0]->Percent(), 0);
    EXPECT_EQ(empty[1]->CumulativePercent(), 0);
}

TEST(WeightPercentTest, ReadablePercentIsWholeAboveOneAndTwoDecimalsBelow) {
    // The weights total 200, so the shares are 0.5, 3.5, 0.02 and 95.98 percent. Whole percentages
    // are cut, not rounded: 3.5 reads as 3 and 95.98 as 95.
    std::vector<Row> rows{Row(1), Row(7), Row(0.04f), Row(191.96f)};
    RecalculatePercent(rows);
    EXPECT_EQ(rows[0].GetReadablePercent(), "0.50");
    EXPECT_EQ(rows[1].GetReadablePercent(), "3");
    EXPECT_EQ(rows[2].GetReadablePercent(), "0.02");
    EXPECT_EQ(rows[3].GetReadablePercent(), "95");
}

TEST(ShuffleTest, ASeededChannelGivesOneOrderAndAShortListDrawsNothing) {
    UniformRandom engine(3);
    RandomService random(&engine);
    auto shuffled = [] {
        // Seeding again restarts the channel, so both calls shuffle with the same draws.
        RandomService::SetChannelSeed("upgrade", 21);
        std::vector<int> list{1, 2, 3, 4, 5, 6, 7, 8};
        Shuffle(list, "upgrade");
        return list;
    };
    const std::vector<int> first = shuffled();
    EXPECT_EQ(shuffled(), first);
    EXPECT_NE(first, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    std::vector<int> sorted = first;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));

    RandomService::SetChannelSeed("boss_chest", 4);
    std::vector<int> one{9};
    Shuffle(one, "boss_chest");
    // A fresh generator with the same seed matches the channel's next number only if the
    // one-element shuffle used up no draw.
    SeededRandom untouched(4);
    EXPECT_EQ(RandomService::GetInt(0, 1000, "boss_chest"), untouched.Next(0, 1000));
}

enum class Stat { Hp = 0, Damage = 3, Speed = 7 };

TEST(StatMapsTest, IntegerKeysGoAndComeBackWithoutClearingTheTarget) {
    OrderedMap<Stat, float> stats;
    stats[Stat::Damage] = 4;
    stats[Stat::Hp] = 10;
    const OrderedMap<int, float> saved = ToIntKeyDictionary(stats);
    ASSERT_EQ(saved.size(), 2u);
    // OrderedMap keeps insertion order, so Damage (3) comes first although Hp has the lower key.
    EXPECT_EQ(saved.begin()->first, 3);
    EXPECT_EQ(saved.at(0), 10);

    std::map<Stat, float> target{{Stat::Speed, 2}, {Stat::Hp, 1}};
    // The saved entries are merged in: Hp is overwritten, Damage is added and Speed, which the
    // saved map lacks, keeps its 2.
    FromIntKeyDictionary(saved, target);
    EXPECT_EQ(target, (std::map<Stat, float>{{Stat::Hp, 10}, {Stat::Damage, 4}, {Stat::Speed, 2}}));
}

struct Animation {
    Event<> done;
    Connection connection;
};

TEST(AnimationCompletionAwaiterTest, RunsOnceAfterTheLastCompletion) {
    // The awaiter learns how to subscribe to and unsubscribe from an item through these two
    // callbacks, so the item type needs no common interface.
    AnimationCompletionAwaiter<Animation> awaiter(
        [](Animation& a, const std::function<void()>& handler) { a.connection = a.done.Connect(handler); },
        [](Animation& a) { a.connection.Disconnect(); });
    int calls = 0;
    // With nothing to wait for, the callback runs within the call itself.
    awaiter.WaitForAll({}, [&] { ++calls; });
    EXPECT_EQ(calls, 1);

    Animation a, b, c;
    awaiter.WaitForAll({&a, &b, &c}, [&] { ++calls; });
    a.done.Raise();
    b.done.Raise();
    EXPECT_EQ(calls, 1);
    c.done.Raise();
    EXPECT_EQ(calls, 2);
    // Once done it listens no more: a late completion runs nothing.
    a.done.Raise();
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(c.done.HasHandlers());

    awaiter.WaitForAll({&a, &b}, [&] { ++calls; });
    // Cleanup abandons the wait: the callback is dropped without being run, so later completions
    // leave the count at 2.
    awaiter.Cleanup();
    a.done.Raise();
    b.done.Raise();
    EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace quorvane
