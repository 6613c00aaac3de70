/*
 * Runs the real QuickPatrolSystem, which sells eight hours of patrol rewards for energy plus a
 * token, a watched video or an unlimited item. The tests check which of these is used, the three
 * cooldown slots that tokens and videos occupy, and the economy reports. A purchase answers
 * through a callback: at once for tokens and the item, but after the video for videos, so the
 * latter tests end it with video.Finish. Slots are ordinary cooldowns of the world, named by
 * SlotName, and therefore outlive the system.
 */
#include "meta/live_ops/live_ops_world.h"

#include <gtest/gtest.h>

namespace quorvane::test {
namespace {

class QuickPatrolTest : public ::testing::Test, public LiveOpsWorld {
  protected:
    void SetUp() override {
        stages.System().Initialize();
        stages.System().SetAvailableStageIndex(2);
        // A use costs 5 energy, so this pays for four.
        energy.SetAmount(20);
    }
    QuickPatrolSystem& Start() {
        quick = std::make_unique<QuickPatrolSystem>(
            QuickPatrolSystem::Collaborators{patrolConfig, energy, inventory, video, cooldowns, rewards,
                                             stages.System(), skipIts, cohortAdjuster});
        quick->Initialize();
        // Counted from after Initialize, so the tests see the changes they cause and not those of
        // the start.
        statusChanges = 0;
        status = quick->OnStatusChanged.Connect([this] { ++statusChanges; });
        return *quick;
    }
    // The purchase's answer, or nothing while it waits.
    std::optional<bool> Buy() {
        // Shared with the callback, because a video answers after this function has returned and
        // the callback must still have somewhere to write. An empty result means that the purchase
        // is still waiting.
        auto answer = std::make_shared<std::optional<bool>>();
        quick->Purchase([answer](bool success) { *answer = success; });
        return *answer;
    }
    bool Busy(int slot) const { return cooldowns.HasCooldown(QuickPatrolSystem::SlotName(slot)); }

    std::unique_ptr<QuickPatrolSystem> quick;
    int statusChanges = 0;
    Connection status;
};

TEST_F(QuickPatrolTest, AvailabilityFollowsEnergyTheItemTheSlotsTokensAndVideosInThatOrder) {
    QuickPatrolSystem& system = Start();
    EXPECT_FALSE(system.IsAvailable());
    video.SetReady(true);
    EXPECT_TRUE(system.IsAvailable());
    // The video becoming ready is announced once, without a purchase or a tick.
    EXPECT_EQ(statusChanges, 1);
    // Energy short: nothing helps, the unlimited item neither.
    energy.SetAmount(4);
    // The unlimited item replaces a token and a slot but not the energy: 4 is below the price of
    // 5, and 5 is enough.
    inventory.AddAmount("item.horn", 1);
    EXPECT_FALSE(system.IsAvailable());
    energy.SetAmount(5);
    EXPECT_TRUE(system.IsAvailable());
    // All slots busy: only the unlimited item goes on.
    for (int slot = 0; slot < 3; ++slot)
        cooldowns.AddCooldown(QuickPatrolSystem::SlotName(slot), 60.0);
    EXPECT_TRUE(system.IsAvailable());
    // The video is still ready and the energy suffices, so the busy slots alone make the patrol
    // unavailable here.
    inventory.RemoveAmount("item.horn", 1);
    EXPECT_FALSE(system.IsAvailable());
    EXPECT_EQ(system.AvailableSlotsCount(), 0);
}

TEST_F(QuickPatrolTest, TokenUsesTakeTheSlotsInOrderAndGrantEightHoursOfTheStageRates) {
    QuickPatrolSystem& system = Start();
    inventory.AddAmount("item.skip_it", 2);
    EXPECT_EQ(system.AvailableSlotsCount(), 3);
    // No video is ready, so the use is paid with a token and answered immediately.
    EXPECT_EQ(Buy(), std::optional<bool>(true));
    EXPECT_TRUE(Busy(0));
    EXPECT_EQ(QuickPatrolSystem::SlotName(1), "quick_patrol_cooldown_1");
    EXPECT_EQ(Buy(), std::optional<bool>(true));
    EXPECT_TRUE(Busy(1));
    EXPECT_FALSE(Busy(2));
    EXPECT_EQ(Held("item.skip_it"), 0);
    // Two uses at 5 each, out of 20.
    EXPECT_EQ(energy.EnergyAmount(), 10);
    // Eight hours at 20 coins and half a gem, shown in the overlay each time; the patrol is not touched.
    EXPECT_EQ(Held("item.coins"), 2 * 160);
    EXPECT_EQ(Held("item.gems"), 2 * 4);
    EXPECT_EQ(presenter.shown, (std::vector<std::string>{"overlay", "overlay"}));
    const TrackedEconomy& claim = economy.tracked.back();
    EXPECT_EQ(claim.event.TransactionName, "claim_quick_patrol");
    ASSERT_EQ(claim.event.Spent.size(), 1u);
    EXPECT_EQ(claim.event.Spent[0].Item()->Guid(), "item.skip_it");
}

TEST_F(QuickPatrolTest, AVideoUsePaysOnlyWhenWatchedAndReportsNoEconomyEvent) {
    QuickPatrolSystem& system = Start();
    video.SetReady(true);
    EXPECT_EQ(Buy(), std::nullopt);
    EXPECT_TRUE(system.IsPurchaseInProgress());
    // A second request while the video runs is refused.
    EXPECT_EQ(Buy(), std::optional<bool>(false));
    // An aborted video costs nothing: no slot, no energy and no reward. It also ends the purchase
    // in progress, so the next request is accepted.
    video.Finish(false);
    EXPECT_FALSE(Busy(0));
    EXPECT_EQ(energy.EnergyAmount(), 20);
    EXPECT_EQ(Held("item.coins"), 0);

    // Taken before the purchase, so the check at the end counts the reports of this use alone.
    const std::size_t reported = economy.tracked.size();
    // Written out instead of calling Buy, which returns before the video ends and would lose the
    // answer.
    auto answer = std::make_shared<std::optional<bool>>();
    system.Purchase([answer](bool success) { *answer = success; });
    EXPECT_EQ(video.placements.back(), "quick_patrol");
    video.Finish(true);
    EXPECT_EQ(*answer, std::optional<bool>(true));
    EXPECT_TRUE(Busy(0));
    EXPECT_EQ(Held("item.coins"), 160);
    // The energy spend is the only report.
    ASSERT_EQ(economy.tracked.size(), reported + 1);
    EXPECT_EQ(economy.tracked.back().event.TransactionName, "spend_quick_patrol");
}

TEST_F(QuickPatrolTest, TheUnlimitedItemLeavesTheSlotsAloneAndReportsNothingSpent) {
    QuickPatrolSystem& system = Start();
    inventory.AddAmount("item.horn", 1);
    // Four uses, one more than there are slots, take exactly the 20 energy. What stops a fifth is
    // the energy, as the slots are all free.
    for (int use = 0; use < 4; ++use)
        EXPECT_EQ(Buy(), std::optional<bool>(true));
    EXPECT_EQ(system.AvailableSlotsCount(), 3);
    EXPECT_EQ(energy.EnergyAmount(), 0);
    EXPECT_FALSE(system.IsAvailable());
    const TrackedEconomy& claim = economy.tracked.back();
    EXPECT_EQ(claim.event.TransactionName, "claim_quick_patrol");
    EXPECT_TRUE(claim.event.Spent.empty());
}

TEST_F(QuickPatrolTest, TheShortestSlotIsReportedEverySecondWhileAllAreBusy) {
    QuickPatrolSystem& system = Start();
    std::vector<TimeSpan> reported;
    Connection times = system.OnCooldownTimeChanged.Connect([&](TimeSpan left) { reported.push_back(left); });
    cooldowns.AddCooldown(QuickPatrolSystem::SlotName(0), 5 * 3600.0);
    cooldowns.AddCooldown(QuickPatrolSystem::SlotName(1), 2 * 3600.0);
    // Two of three slots are busy, so one can still be used and there is no waiting time to
    // report.
    EXPECT_TRUE(reported.empty());
    cooldowns.AddCooldown(QuickPatrolSystem::SlotName(2), 7 * 3600.0);
    EXPECT_EQ(system.MinCooldownTime(), TimeSpan(2, 0, 0));
    // Drops whatever was reported while the last slot was filled, so that what remains comes from
    // the ticks below.
    reported.clear();
    for (int second = 0; second < 3; ++second)
        Pass(TimeSpan(0, 0, 1));
    ASSERT_FALSE(reported.empty());
    // Three seconds off the two hours of slot 1, the shortest, although slot 0 was filled first.
    EXPECT_EQ(reported.back(), TimeSpan(1, 59, 57));
    // The slot comes back when its own countdown ends, and makes the quick patrol available again.
    inventory.AddAmount("item.skip_it", 1);
    // The token does not help while all three slots are busy.
    EXPECT_FALSE(system.IsAvailable());
    // Longer than the 1:59:57 left on slot 1 but shorter than the waits of the other two, so
    // exactly one slot is freed.
    Pass(TimeSpan(2, 0, 0));
    EXPECT_EQ(system.AvailableSlotsCount(), 1);
    EXPECT_TRUE(system.IsAvailable());
}

TEST_F(QuickPatrolTest, BusySlotsSurviveARestartAndTheSystemLetsGoOfItsListeners) {
    Start();
    inventory.AddAmount("item.skip_it", 1);
    Buy();
    const OrderedMap<std::string, DateTime> ends = cooldowns.CooldownToRecoveryTime();
    // Disposed and destroyed before the cooldowns are filled again, so the refill must not reach
    // the old system.
    quick->Dispose();
    quick.reset();
    cooldowns.RecoveryTimeToCooldown(ends);
    QuickPatrolSystem& again = Start();
    // The slot taken before the restart is still busy, which leaves two of the three.
    EXPECT_EQ(again.AvailableSlotsCount(), 2);
}

TEST_F(QuickPatrolTest, AClockTurnedBackNeverMakesASlotWaitLongerThanItsCooldown) {
    Start();
    inventory.AddAmount("item.skip_it", 1);
    Buy();
    const OrderedMap<std::string, DateTime> ends = cooldowns.CooldownToRecoveryTime();
    quick.reset();
    // The saved end is now three days and five hours ahead.
    clock.Advance(-TimeSpan(3, 0, 0, 0));
    cooldowns.RecoveryTimeToCooldown(ends);
    // The start cuts the wait back to the full five hours of a slot, counted from the new time;
    // the slot stays busy but is not freed.
    QuickPatrolSystem& again = Start();
    EXPECT_EQ(again.AvailableSlotsCount(), 2);
    EXPECT_NEAR(cooldowns.GetSeconds(QuickPatrolSystem::SlotName(0)), 5 * 3600, 1);
    // Years forward free it at once.
    Pass(TimeSpan::FromDays(3 * 365));
    EXPECT_EQ(again.AvailableSlotsCount(), 3);
}

}  // namespace
}  // namespace quorvane::test
