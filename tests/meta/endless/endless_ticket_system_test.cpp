#include "endless_fixture.h"

#include "meta/endless/endless_ticket_system.h"

#include <vector>

namespace quorvane::test {
namespace {

class EndlessTicketTest : public ::testing::Test {
  protected:
    EndlessTicketTest() {
        connection = tickets.OnAmountChanged.Connect([this](int amount) { amounts.push_back(amount); });
    }
    void SetUp() override { clock.SetLocal(2027, 3, 10, 12); }

    EndlessClock clock{DateTime::Never()};
    EndlessModeConfig config = ReadEndlessConfig(R"({"guid": "endless.test", "dailyTickets": 2})");
    EndlessTicketSystem tickets{config};
    std::vector<int> amounts;
    Connection connection;
};

TEST_F(EndlessTicketTest, ANewPlayerGetsTheAllowanceAndBoughtTicketsStayAboveIt) {
    tickets.Initialize();
    EXPECT_EQ(tickets.TicketAmount(), 2);
    EXPECT_EQ(tickets.LastGrantDate, *DateTime::FromDate(2027, 3, 10));
    EXPECT_TRUE(tickets.IsMaxTickets());

    tickets.AddAmount(3);
    EXPECT_EQ(tickets.TicketAmount(), 5);
    clock.SetLocal(2027, 3, 11, 8);
    tickets.Advance(1.0f);
    // Above the allowance nothing is added, but the day counts as granted.
    EXPECT_EQ(tickets.TicketAmount(), 5);
    EXPECT_EQ(tickets.LastGrantDate, *DateTime::FromDate(2027, 3, 11));
    EXPECT_EQ(amounts, (std::vector<int>{2, 5}));
}

TEST_F(EndlessTicketTest, OneTopUpADayUpToTheAllowanceHoweverLongTheAbsence) {
    tickets.SetAmount(1);
    tickets.LastGrantDate = *DateTime::FromDate(2027, 3, 1);
    tickets.Initialize();
    EXPECT_EQ(tickets.TicketAmount(), 2);
    tickets.SpendTicket();
    tickets.SpendTicket();
    tickets.SpendTicket();
    EXPECT_EQ(tickets.TicketAmount(), 0);
    EXPECT_FALSE(tickets.HasTickets());
    // The same day gives nothing more, and a part of a second runs no step.
    tickets.Advance(1.0f);
    clock.SetLocal(2027, 3, 11, 0, 0, 0);
    tickets.Advance(0.5f);
    EXPECT_EQ(tickets.TicketAmount(), 0);
    tickets.Advance(0.5f);
    EXPECT_EQ(tickets.TicketAmount(), 2);
    EXPECT_EQ(amounts, (std::vector<int>{1, 2, 1, 0, 0, 2}));
}

TEST_F(EndlessTicketTest, LocalMidnightTopsUpAcrossTheChangeToSummerTime) {
    tickets.Initialize();
    EXPECT_EQ(tickets.TimeUntilDailyReset(), TimeSpan(12, 0, 0));
    // 23:59:59 local on the day before the clocks go forward, everything spent.
    clock.SetLocal(2027, 3, 27, 23, 59, 59);
    tickets.Advance(1.0f);
    tickets.SetAmount(0);
    tickets.Advance(1.0f);
    EXPECT_EQ(tickets.TicketAmount(), 0);
    EXPECT_EQ(tickets.TimeUntilDailyReset(), TimeSpan(0, 0, 1));
    clock.clock.Advance(TimeSpan(0, 0, 1));
    tickets.Advance(1.0f);
    EXPECT_EQ(tickets.TicketAmount(), 2);
    EXPECT_EQ(tickets.LastGrantDate, *DateTime::FromDate(2027, 3, 28));
    // The clocks go forward at 02:00 tonight: 23 real hours to the next midnight.
    EXPECT_EQ(tickets.TimeUntilDailyReset(), TimeSpan(23, 0, 0));
    // Summer time has begun by the next day: its local midnight still tops up once.
    tickets.SetAmount(0);
    clock.SetLocal(2027, 3, 28, 23, 59, 59);
    tickets.Advance(1.0f);
    EXPECT_EQ(tickets.TicketAmount(), 0);
    clock.clock.Advance(TimeSpan(0, 0, 1));
    tickets.Advance(1.0f);
    EXPECT_EQ(tickets.TicketAmount(), 2);

    // A clock set back before the last grant gives nothing until that day has passed.
    tickets.SetAmount(0);
    clock.SetLocal(2027, 3, 20, 9);
    tickets.Advance(1.0f);
    EXPECT_EQ(tickets.TicketAmount(), 0);
    clock.SetLocal(2027, 3, 30, 0, 30);
    tickets.Advance(1.0f);
    EXPECT_EQ(tickets.TicketAmount(), 2);
}

}  // namespace
}  // namespace quorvane::test
