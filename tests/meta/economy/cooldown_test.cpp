/*
 * Drives named countdowns by hand through Tick and checks what a listener of the same name hears.
 * Ticked time is gathered into steps of about a second, and only a step lowers the countdowns and
 * raises events. The manual clock plays no part in ticking; it matters when countdowns are saved
 * as end times and loaded again.
 */
#include "economy_fixture.h"

#include "meta/economy/cooldown_listener.h"

namespace quorvane::test {
namespace {

class CooldownTest : public ::testing::Test {
  protected:
    // Every event of the listener, as "time 2" or "active 1".
    void Watch(CooldownListener& watched) {
        connections += watched.OnTimeChanged.Connect([this](TimeSpan time) {
            events.push_back("time " + std::to_string(static_cast<int>(time.TotalSeconds())));
        });
        connections += watched.OnStatusChanged.Connect(
            [this](bool active) { events.push_back(std::string("active ") + (active ? "1" : "0")); });
    }

    ManualClock clock{Noon()};
    CooldownSystem cooldowns{clock};
    // The name is what ties it to a countdown, so tests add theirs under "daily" when it should
    // hear them.
    CooldownListener listener{"daily"};
    std::vector<std::string> events;
    // Declared last and so destroyed first, while the listener and the event list are still alive.
    Connections connections;
};

TEST_F(CooldownTest, ACountdownShowsWholeSecondsAndEndsInTheStepThatReachesZero) {
    Watch(listener);
    cooldowns.AddListener(listener);
    cooldowns.AddCooldown("daily", 2.4);
    cooldowns.Tick(1.0);
    cooldowns.Tick(1.0);
    EXPECT_TRUE(listener.IsActive());
    // The countdown goes 2.4, 1.4, 0.4 and then below zero. At 0.4 it already shows 0 but is still
    // active; this third step ends it with the status event alone.
    cooldowns.Tick(1.0);
    EXPECT_FALSE(listener.IsActive());
    EXPECT_FALSE(cooldowns.HasCooldown("daily"));
    EXPECT_EQ(events, (std::vector<std::string>{"time 2", "active 1", "time 1", "time 0", "active 0"}));
}

TEST_F(CooldownTest, HalvesRoundToEven) {
    listener.UpdateCooldown(2.5);
    // Rounding halves upwards would give 3 here and 4 below, so 2.5 is the case that tells the two
    // ways apart.
    EXPECT_EQ(listener.Time(), TimeSpan(0, 0, 2));
    listener.UpdateCooldown(3.5);
    EXPECT_EQ(listener.Time(), TimeSpan(0, 0, 4));
}

TEST_F(CooldownTest, AStepSubtractsEverythingAccumulatedAndCarriesNothingOver) {
    cooldowns.AddCooldown("daily", 10.0);
    // 62 frames make 0.992 s and trigger nothing; the 63rd reaches 1.008 s.
    for (int frame = 0; frame < 63; ++frame)
        cooldowns.Tick(0.016);
    // The step fires at about 1.008 s and takes all of it; the 0.0 s after it start a new second.
    EXPECT_NEAR(cooldowns.GetSeconds("daily"), 10.0 - 0.016 * 63, 1e-9);
    cooldowns.Tick(0.016);
    EXPECT_NEAR(cooldowns.GetSeconds("daily"), 10.0 - 0.016 * 63, 1e-9);
}

TEST_F(CooldownTest, AddingExtendsAndSettingReplaces) {
    cooldowns.AddCooldown("daily", 30.0);
    cooldowns.AddCooldown("daily", TimeSpan(0, 1, 0));
    // 30 seconds plus one minute.
    EXPECT_DOUBLE_EQ(cooldowns.GetSeconds("daily"), 90.0);
    cooldowns.SetCooldown("daily", 60.0);
    EXPECT_DOUBLE_EQ(cooldowns.GetSeconds("daily"), 60.0);
    cooldowns.AddCooldown("daily", TimeData{1, 2, 3});
    // 1 h 2 min 3 s is 3600 + 120 + 3 = 3723 seconds, added to the 60 that were set.
    EXPECT_DOUBLE_EQ(cooldowns.GetSeconds("daily"), 60.0 + 3723.0);
}

TEST_F(CooldownTest, AListenerRegisteredWhileItsCountdownRunsHearsAtOnce) {
    cooldowns.AddCooldown("daily", 5.0);
    Watch(listener);
    cooldowns.AddListener(listener);
    EXPECT_EQ(events, (std::vector<std::string>{"time 5", "active 1"}));
    cooldowns.RemoveListener(listener);
    cooldowns.Tick(10.0);
    EXPECT_EQ(events.size(), 2u);  // removed, it hears nothing; the countdown still ended
    EXPECT_FALSE(cooldowns.HasCooldown("daily"));
}

TEST_F(CooldownTest, OneStepOfTwentyHoursEndsWhatRanShorterAndKeepsTheRest) {
    cooldowns.AddCooldown("short", TimeSpan(4, 0, 0));
    cooldowns.AddCooldown("long", TimeSpan(48, 0, 0));
    // One long tick is a single step: 4 h are used up, and 48 h less 20 h leaves 28 h.
    cooldowns.Tick(20.0 * 3600);
    EXPECT_FALSE(cooldowns.HasCooldown("short"));
    EXPECT_DOUBLE_EQ(cooldowns.GetSeconds("long"), 28.0 * 3600);
}

TEST_F(CooldownTest, EndTimesSurviveARestartAndThoseInThePastAreGone) {
    cooldowns.AddCooldown("daily", 90.5);
    cooldowns.AddCooldown("done", 10.0);
    const OrderedMap<std::string, DateTime> saved = cooldowns.CooldownToRecoveryTime();
    EXPECT_EQ(saved.at("daily"), Noon() + TimeSpan::FromSeconds(90.5));

    // Only the clock moves, without a tick, as when the game is closed for 30 seconds.
    clock.Advance(TimeSpan(0, 0, 30));
    CooldownSystem restarted{clock};
    Watch(listener);
    // The listener was never added to the first system, so all it hears comes from the restarted
    // one.
    restarted.AddListener(listener);
    restarted.RecoveryTimeToCooldown(saved);
    // 90.5 s less the 30 s away is 60.5 s, shown as 60 because halves go to the even number. The
    // ten-second countdown ended 20 s before the load.
    EXPECT_NEAR(restarted.GetSeconds("daily"), 60.5, 1e-6);
    EXPECT_FALSE(restarted.HasCooldown("done"));
    // The load ends with a step of no time, which reports the running one again and ends the other.
    EXPECT_EQ(events, (std::vector<std::string>{"time 60", "active 1", "time 60"}));
}

}  // namespace
}  // namespace quorvane::test
