/*
 * Drives energy with a clock the tests move by hand. Load puts an amount and a recovery time in
 * place and then runs Initialize, which catches up on the time away. Later recovery comes from
 * Tick, which goes by the clock, so a test advances the clock first and ticks after. In these
 * tests a period starts at 20 minutes and the maximum at 30.
 */
#include "economy_fixture.h"

namespace quorvane::test {
namespace {

class EnergyTest : public EconomyTest {
  protected:
    // A profile that last recovered `ago` before now, holding `amount`.
    void Load(int amount, TimeSpan ago) {
        // The state has to be set before Initialize, which with none set fills to 30 as on a first
        // start.
        energy.SetLastRecoverTime(clock.UtcNow() - ago);
        energy.SetAmount(amount);
        energy.Initialize();
    }
    TimeSpan SinceLastRecovery() const { return clock.UtcNow() - energy.LastRecoverTime(); }
};

TEST_F(EnergyTest, AFirstStartFillsToTheMaximumWithoutAnEconomyEvent) {
    energy.Initialize();
    EXPECT_EQ(energy.EnergyAmount(), 30);
    EXPECT_EQ(energy.LastRecoverTime(), clock.UtcNow());
    EXPECT_TRUE(analytics.tracked.empty());
}

TEST_F(EnergyTest, CatchingUpCountsWholePeriodsAndCarriesThePartOfOne) {
    // 70 minutes hold three whole periods, so 25 becomes 28. The recovery time moves on by 60
    // minutes and not to now, which keeps the other 10 counting towards the next point.
    Load(25, TimeSpan(0, 70, 0));  // period 20 minutes
    EXPECT_EQ(energy.EnergyAmount(), 28);
    EXPECT_EQ(SinceLastRecovery(), TimeSpan(0, 10, 0));
    EXPECT_EQ(energy.TimeToRecover(), TimeSpan(0, 10, 0));
    ASSERT_EQ(analytics.tracked.size(), 1u);
    EXPECT_EQ(analytics.tracked[0].event.TransactionName, "recover_energy");
    EXPECT_EQ(analytics.tracked[0].event.Placement, "energy");
    EXPECT_EQ(analytics.tracked[0].received, (std::vector<std::pair<std::string, int>>{{"item.energy", 3}}));
}

TEST_F(EnergyTest, PeriodsCutOffByTheMaximumAreConsumedAndASpendFromFullRestartsTheClock) {
    // Three periods have passed but one point fits; the other two are used up, so the recovery
    // time is now.
    Load(29, TimeSpan(0, 60, 0));
    EXPECT_EQ(energy.EnergyAmount(), 30);
    EXPECT_EQ(SinceLastRecovery(), TimeSpan());
    clock.Advance(TimeSpan(0, 45, 0));
    // Without the restart, the 45 minutes spent at the maximum would give two points back right
    // after this spend.
    energy.SpendBySession();
    EXPECT_EQ(energy.EnergyAmount(), 25);
    EXPECT_EQ(energy.LastRecoverTime(), clock.UtcNow());
    const TrackedEconomy& spend = analytics.tracked.back();
    EXPECT_EQ(spend.event.TransactionName, "spend_energy_fight");
    EXPECT_EQ(spend.event.Placement, "fight");
    ASSERT_EQ(spend.event.Spent.size(), 1u);
    EXPECT_EQ(spend.event.Spent[0].amount, 5);
}

TEST_F(EnergyTest, GrantsGoBeyondTheMaximumAndNothingRegeneratesThere) {
    Load(28, TimeSpan());
    energy.AddAmount(10);
    EXPECT_EQ(energy.EnergyAmount(), 38);
    const DateTime before = energy.LastRecoverTime();
    clock.Advance(TimeSpan(2, 0, 0));
    energy.Tick(1.0);
    EXPECT_EQ(energy.EnergyAmount(), 38);
    EXPECT_EQ(energy.LastRecoverTime(), before);
    // 38 less 5 is still above 30, yet the spend restarts the clock.
    energy.SpendAmount(5, "quick_patrol", "patrol");
    EXPECT_EQ(energy.LastRecoverTime(), clock.UtcNow());
    energy.SpendAmount(50, "quick_patrol", "patrol");
    EXPECT_EQ(energy.EnergyAmount(), 0);
    EXPECT_EQ(analytics.tracked.back().event.Spent[0].amount, 50);  // the full price, not what was held
}

TEST_F(EnergyTest, ACapacityExtensionRaisesTheMaximumAndTheAmount) {
    Load(12, TimeSpan());
    std::vector<int> maxima;
    Connection connection = energy.OnMaxAmountChanged.Connect([&](int max) { maxima.push_back(max); });
    rewards.ClaimReward({Make("item.energy_capacity", 5)}, RewardDisplayMode::NONE);
    EXPECT_EQ(energy.EnergyAmount(), 17);
    EXPECT_EQ(energy.MaxAmount(), 35);
    EXPECT_EQ(maxima, std::vector<int>{35});
}

TEST_F(EnergyTest, ThePeriodFollowsTheFurthestStageAtEveryCheck) {
    Load(10, TimeSpan());
    lastAvailableStage = 1;  // 30 minutes
    EXPECT_EQ(content.Energy().GetRecoverMinutes(-1), 20);
    EXPECT_EQ(content.Energy().GetRecoverMinutes(99), 60);  // clamped into the table
    // 25 minutes would be enough for a 20-minute period; staying at 10 shows that the 30-minute
    // one applies, and 5 more minutes complete it.
    clock.Advance(TimeSpan(0, 25, 0));
    energy.Tick(1.0);
    EXPECT_EQ(energy.EnergyAmount(), 10);
    clock.Advance(TimeSpan(0, 5, 0));
    energy.Tick(1.0);
    EXPECT_EQ(energy.EnergyAmount(), 11);
}

TEST_F(EnergyTest, OneTickOfTwentyHoursGivesWhatTwentyHoursGive) {
    Load(0, TimeSpan());
    clock.Advance(TimeSpan(20, 0, 0));
    energy.Tick(20.0 * 3600);
    EXPECT_EQ(energy.EnergyAmount(), 30);
    EXPECT_EQ(energy.TimeToRecover(), TimeSpan());
}

TEST_F(EnergyTest, LiveRecoveryArrivesAtTheFirstWholeSecondStepAfterThePeriod) {
    // Two seconds short of a period, so four half-second steps reach it. The limit of 10 ends the
    // loop if no point comes.
    Load(20, TimeSpan(0, 19, 58));
    int steps = 0;
    while (energy.EnergyAmount() == 20 && steps < 10) {
        clock.Advance(TimeSpan::FromSeconds(0.5));
        energy.Tick(0.5);
        ++steps;
    }
    EXPECT_EQ(energy.EnergyAmount(), 21);
    EXPECT_EQ(steps, 4);
}

TEST_F(EnergyTest, AClockSetBackGivesNothingAndALongerWait) {
    Load(10, TimeSpan());
    clock.Advance(-TimeSpan(0, 30, 0));
    energy.Tick(1.0);
    EXPECT_EQ(energy.EnergyAmount(), 10);
    // The elapsed time is minus 30 minutes, so the wait is 20 + 30.
    EXPECT_EQ(energy.TimeToRecover(), TimeSpan(0, 50, 0));
}

}  // namespace
}  // namespace quorvane::test
