/*
 * Checks how tickets are spent, granted and won back against a clock that the tests set by hand.
 * Recovery is worked out from the clock, not from the argument of Tick, so a test moves the clock
 * first and then ticks. A restored player needs the last recovery time and the amount set before
 * Initialize, because that is where closed time is counted.
 */
#include "arena_fixture.h"

namespace quorvane::test {
namespace {

// A UTC time on one fixed day, so that the cases differ by hour and minute alone; the two must
// form a valid time.
DateTime At(int hour, int minute) {
    return *DateTime::FromDate(2026, 3, 14, hour, minute, 0, 0, DateTimeKind::Utc);
}

TEST_F(ArenaTest, ANewPlayerHasEveryTicketAndNoTime) {
    tickets.Initialize();
    EXPECT_EQ(tickets.TicketAmount(), 3);
    EXPECT_TRUE(tickets.IsMaxTickets());
    EXPECT_EQ(tickets.TimeToRecover(), TimeSpan{});
    EXPECT_EQ(tickets.LastRecoverTime(), Noon());
}

TEST_F(ArenaTest, SpendingAtTheMaximumStartsTheFirstPeriod) {
    tickets.Initialize();
    clock.Set(At(12, 0));
    // Nothing was recovering at the maximum, so the 30 minutes run from this spend: one second
    // later 29:59 remain, and at 12:30 the ticket is back.
    tickets.SpendTicket();
    EXPECT_EQ(tickets.TicketAmount(), 2);
    clock.Set(At(12, 0).AddSeconds(1));
    tickets.Tick(1);
    EXPECT_EQ(tickets.TimeToRecover(), TimeSpan::FromMinutes(29) + TimeSpan::FromSeconds(59));
    clock.Set(At(12, 30));
    tickets.Tick(1);
    EXPECT_EQ(tickets.TicketAmount(), 3);
}

struct RecoveryCase {
    int amount;
    DateTime lastRecover;
    DateTime start;
    int expectedAmount;
    DateTime expectedLastRecover;
    TimeSpan expectedTime;
};

// Periods that passed while the game was closed come back at the start, the part of one already run
// carried over.
TEST_F(ArenaTest, ClosedTimeIsCountedAtTheStart) {
    // In the first case 70 minutes hold two periods: 1 + 2 = 3, and the maximum leaves no time to
    // wait. In the second, 45 minutes give one ticket at 10:30 and leave 15 minutes. In the third
    // the clock is an hour before the last recovery, so the wait is 60 + 30 = 90 minutes.
    const RecoveryCase cases[] = {
        {1, At(10, 0), At(11, 10), 3, At(11, 0), {}},
        {0, At(10, 0), At(10, 45), 1, At(10, 30), TimeSpan::FromMinutes(15)},
        // A clock set back gives nothing, and a period or more to wait.
        {1, At(10, 0), At(9, 0), 1, At(10, 0), TimeSpan::FromMinutes(90)},
    };
    for (const RecoveryCase& c : cases) {
        ArenaTicketSystem restarted(config, clock);
        clock.Set(c.start);
        restarted.SetLastRecoverTime(c.lastRecover);
        restarted.SetAmount(c.amount);
        restarted.Initialize();
        EXPECT_EQ(restarted.TicketAmount(), c.expectedAmount);
        EXPECT_EQ(restarted.LastRecoverTime(), c.expectedLastRecover);
        EXPECT_EQ(restarted.TimeToRecover(), c.expectedTime);
    }
}

TEST_F(ArenaTest, GrantedTicketsGoPastTheMaximumAndStopTheRecovery) {
    tickets.Initialize();
    int shown = 0;
    Connection changed = tickets.OnAmountChanged.Connect([&](int amount) { shown = amount; });
    tickets.AddAmount(2);
    EXPECT_EQ(shown, 5);
    // From 5 to 4 is still above the maximum of 3, so this spend starts no period and five hours
    // add nothing.
    tickets.SpendTicket();
    clock.Set(Noon().AddHours(5));
    tickets.Tick(1);
    EXPECT_EQ(tickets.TicketAmount(), 4);
    EXPECT_EQ(tickets.TimeToRecover(), TimeSpan{});
    tickets.SetAmount(0);
    // With no ticket left a spend changes nothing; the amount never drops below 0.
    tickets.SpendTicket();
    EXPECT_EQ(tickets.TicketAmount(), 0);
}

}  // namespace
}  // namespace quorvane::test
