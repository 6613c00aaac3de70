/*
 * Checks how EndlessRunContext opens, advances and closes a run, and what EndlessRunRewardProvider
 * pays for a number of waves. The context test takes one object through three runs in a row and
 * gathers the end reasons from its event. The reward tests parse a config with Read first; Amounts
 * then builds a fresh provider over that config for each query, so nothing carries over between
 * wave counts.
 */
#include "endless_fixture.h"

#include "../economy/economy_fixture.h"
#include "meta/endless/endless_run_context.h"
#include "meta/endless/endless_run_reward_provider.h"

#include <limits>
#include <map>

namespace quorvane::test {
namespace {

TEST(EndlessRunContextTest, ARunBeginsCountsAndEndsOnceWithItsReason) {
    EndlessRunContext context;
    std::vector<EndlessRunEndReason> ended;
    const Connection connection = context.OnRunEnded().Connect([&](EndlessRunEndReason reason) {
        EXPECT_TRUE(context.IsEndlessRun()) << "the flag is cleared after the event";
        ended.push_back(reason);
    });

    // Cycle 3, attempt 2, and 12 waves as the best to beat; the wave count itself starts at 0.
    context.BeginRun(3, 2, 12);
    EXPECT_TRUE(context.IsEndlessRun());
    EXPECT_EQ(context.CycleNumber(), 3);
    EXPECT_EQ(context.RunAttempt(), 2);
    EXPECT_EQ(context.WaveReached(), 0);
    context.SetWaveReached(12);
    EXPECT_FALSE(context.IsNewRecord()) << "equalling the cycle's best is no record";
    context.SetWaveReached(13);
    EXPECT_TRUE(context.IsNewRecord());
    context.EndRun();

    context.BeginRun(3, 3, 13);
    // The mark only chooses the reason. The run stays open until EndRun raises the event.
    context.MarkSurrendered();
    context.EndRun();
    EXPECT_FALSE(context.IsEndlessRun());
    EXPECT_EQ(context.RunAttempt(), 3) << "the values stay until the next run";

    // A restored run starts undecided again, with the waves it had already won.
    context.RestoreRun(3, 3, 13, 7);
    EXPECT_EQ(context.WaveReached(), 7);
    context.EndRun();
    // Three entries for three EndRun calls: neither MarkSurrendered nor RestoreRun raises the
    // event, and the second run's surrender does not leak into the third.
    EXPECT_EQ(ended, (std::vector{EndlessRunEndReason::DEFEAT, EndlessRunEndReason::SURRENDER,
                                  EndlessRunEndReason::DEFEAT}));
}

class EndlessRunRewardTest : public ::testing::Test, public EconomyWorld {
  protected:
    void SetUp() override { ExpectContentLoaded(); }

    void Read(const std::string& json) {
        ReadContext context("endless/test.json", &content.kinds);
        ASSERT_TRUE(ReadRecord(json, config, context)) << json;
        content.database.Resolve(context);
    }
    // Amounts by item guid, and how many rewards there were.
    std::map<std::string, int> Amounts(int waves, std::size_t* count = nullptr) const {
        const Rewards granted = EndlessRunRewardProvider(config).GetRunRewards(waves);
        // The map holds one amount per guid, so a second reward for the same item would overwrite
        // the first unseen. The count, taken from the list itself, is what would show it.
        std::map<std::string, int> amounts;
        for (const auto& reward : granted)
            amounts[reward->InventoryItemData()->Guid()] = reward->Amount();
        if (count != nullptr)
            *count = granted.size();
        return amounts;
    }

    EndlessModeConfig config;
};

TEST_F(EndlessRunRewardTest, BaseRewardsGrowToTheBaseWaveThenEachWaveAddsAndTheCapHolds) {
    Read(R"({"guid": "endless.test", "runRewardSettings": {"baseRewardWave": 20,
      "baseRewards": [{"inventoryItemData": "item.coins", "amount": 100},
                      {"inventoryItemData": "item.gems", "amount": 5}],
      "rewardsPerExtraWave": [{"inventoryItemData": "item.coins", "amount": 2}],
      "maxRewards": [{"inventoryItemData": "item.coins", "amount": 150}]}})");
    // Coins traced: 10 of 20 waves give 100 * 10 / 20 = 50; 35 waves give 100 + 15 * 2 = 130; 60
    // waves would give 180 and are cut to 150. Gems have neither a per-wave row nor a cap and stay
    // at 5. At one wave 0.25 gems round to 0.
    struct Case {
        int waves;
        int coins;
        int gems;  // 0: none
    };
    // 2.5 gems at half the base wave round to the even neighbour.
    for (const Case& c :
         {Case{10, 50, 2}, Case{20, 100, 5}, Case{35, 130, 5}, Case{60, 150, 5}, Case{1, 5, 0}}) {
        std::size_t count = 0;
        const auto amounts = Amounts(c.waves, &count);
        EXPECT_EQ(amounts.at("item.coins"), c.coins) << c.waves << " waves";
        // An amount rounded to zero yields no reward, so the guid can be absent and a bare at()
        // would throw.
        EXPECT_EQ(amounts.contains("item.gems") ? amounts.at("item.gems") : 0, c.gems) << c.waves << " waves";
        // The base and the per-wave coins come back as one merged reward.
        EXPECT_EQ(count, c.gems > 0 ? 2u : 1u) << c.waves << " waves";
    }
    EXPECT_TRUE(Amounts(0).empty());
    EXPECT_TRUE(Amounts(-3).empty());
}

TEST_F(EndlessRunRewardTest, AnUncappedRunOfEveryWaveStaysWithinTheCounters) {
    Read(R"({"guid": "endless.test", "runRewardSettings": {"baseRewardWave": 1,
      "baseRewards": [{"inventoryItemData": "item.coins", "amount": 2000000000}],
      "rewardsPerExtraWave": [{"inventoryItemData": "item.coins", "amount": 1000},
                              {"inventoryItemData": "item.coins", "amount": 1000}]}})");
    // About 2.1 billion extra waves at 2000 coins each come to over 4 trillion, far beyond an int,
    // so the sum has to be clamped and must not wrap.
    const auto amounts = Amounts(std::numeric_limits<int>::max());
    EXPECT_EQ(amounts.at("item.coins"), std::numeric_limits<int>::max());
    // Both coin rows count for each of the 299 waves past the first: 2,000,598,000, still below
    // the int limit and therefore exact.
    EXPECT_EQ(Amounts(300).at("item.coins"), 2000000000 + 2 * 1000 * 299);
}

}  // namespace
}  // namespace quorvane::test
