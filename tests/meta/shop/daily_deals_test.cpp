/*
 * Runs the daily deals against fixture content and a clock the tests move by hand. The fixture
 * loads the content and builds the deals, then a test calls Initialize and compares the slot guids
 * with the deals built from them. Time arrives as a clock step followed by a tick, and purchases
 * arrive through the shared purchase counts.
 */
#include "core/random/random_service.h"
#include "core/time/time_service.h"
#include "defs/items/items_kinds.h"
#include "engine/base/clock.h"
#include "engine/content/content_database.h"
#include "engine/content/kind_registry.h"
#include "meta/cards/card_world.h"
#include "meta/economy/purchase_counts_tracker.h"
#include "meta/shop/daily_deals_system.h"
#include "meta/shop/shop_kinds.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace quorvane::test {
namespace {

std::filesystem::path ShopFixtures() {
    // The fixtures are found beside the content folder: /x/content gives
    // /x/tests/meta/shop/fixtures. With a trailing slash, parent_path() would strip the slash
    // alone.
    return std::filesystem::path(QUORVANE_TEST_CONTENT).parent_path() / "tests/meta/shop/fixtures";
}

// The deals over a clock that moves only when told: the video slot's pool has one deal, the cheap slot's
// two entries sell the same purchase, so the day after it is sold that slot stays empty.
class DailyDealsTest : public ::testing::Test {
  protected:
    DailyDealsTest() { world.Start(); }
    bool Load() {
        RegisterItemsKinds(kinds);
        RegisterShopKinds(kinds);
        database.Load(ShopFixtures());
        for (const ContentError& error : database.Errors())
            ADD_FAILURE() << error.ToString();
        return database.Find<DailyDealsConfig>("daily_deals.test") != nullptr;
    }
    const PurchaseData& Purchase(const char* guid) const { return *database.Find<PurchaseData>(guid); }
    void PassSeconds(double seconds) {
        clock.Advance(TimeSpan::FromSeconds(seconds));
        deals.Tick(seconds);
    }

    KindRegistry kinds;
    ContentDatabase database{kinds};
    // Members initialise in declaration order, and this one is here to run Load() after the
    // database exists and before `config` looks up its record. Below `config`, the lookup would
    // meet an empty database and dereference null.
    bool loaded = Load();
    CardWorld world;
    // One minute before midnight: 90 seconds later it is 00:00:30, which leaves 23:59:30 to the
    // next refresh, more than the 23.9 hours (23:54) the first test asks for.
    ManualClock clock{*DateTime::FromDate(2026, 3, 10, 23, 59, 0, 0, DateTimeKind::Utc)};
    FixedTimeZone zone;
    TimeService time{clock, zone};
    PurchaseCountsTracker counts;
    const DailyDealsConfig& config = *database.Find<DailyDealsConfig>("daily_deals.test");
    DailyDealsSystem deals{config, counts, world.cards, world.variants};
};

TEST_F(DailyDealsTest, ASlotLeftEmptyStaysEmptyForTheDayAndSoldDealsStaySold) {
    deals.Initialize();
    ASSERT_EQ(deals.DayIndex(), 1);
    // The third guid is compared with itself, so this pins the first two slots and the count of
    // three but leaves the third slot's pick open.
    EXPECT_EQ(deals.DealGuids(),
              (std::vector<std::string>{"purchase.a", "purchase.b", deals.DealGuids()[2]}));

    int changes = 0;
    Connection changed = deals.OnDealsChanged.Connect([&changes] { ++changes; });
    PassSeconds(90);  // past midnight
    EXPECT_EQ(deals.DayIndex(), 2);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(deals.DealGuids()[0], "purchase.a") << "a pool of one offers its deal every day";
    EXPECT_EQ(deals.DealGuids()[1], "") << "every entry sold yesterday's purchase";
    // DealGuids keeps an entry for an empty slot while Deals drops it, so after the gap the same
    // index means different slots in the two lists.
    EXPECT_EQ(deals.Deals().size(), 2u) << "the empty slot is left out";
    EXPECT_GT(deals.TimeUntilRefresh(), TimeSpan::FromHours(23.9));

    counts.RegisterPurchase(Purchase("purchase.a"));
    counts.RegisterPurchase(Purchase("purchase.a"));
    EXPECT_EQ(changes, 2) << "buying the same deal again changes nothing";
    EXPECT_TRUE(deals.Deals()[0].IsPurchased);

    PassSeconds(1);
    PassSeconds(1);
    EXPECT_EQ(deals.DayIndex(), 2) << "the day's empty slot resolves, so the day is not rolled again";
    EXPECT_TRUE(deals.Deals()[0].IsPurchased);
}

TEST_F(DailyDealsTest, SavedDealsResolveOnTheirDayAndAreRolledWhenTheyNoLonger) {
    const DateTime today = TimeService::Now().Date();
    struct Case {
        const char* name;
        std::vector<std::string> guids;
        int dayIndex;
    };
    for (const Case& c : {Case{"an empty saved slot is an empty slot", {"purchase.a", "", "purchase.c"}, 3},
                          Case{"a deal no longer in its pool", {"purchase.a", "purchase.z", "purchase.c"}, 4},
                          Case{"two guids", {"purchase.a", "purchase.b"}, 4}}) {
        SCOPED_TRACE(c.name);
        DailyDealsSystem saved{config, counts, world.cards, world.variants};
        saved.LoadData(today, 3, c.guids, {}, {"purchase.a"});
        saved.Initialize();
        EXPECT_EQ(saved.DayIndex(), c.dayIndex);
        // Day 3 means the saved deals were kept and day 4 that they were rolled. The first slot's
        // pool has one deal, so a roll shows purchase.a again, and an unbought first deal proves
        // the bought set was cleared rather than the deal replaced.
        EXPECT_EQ(saved.Deals().front().IsPurchased, c.dayIndex == 3) << "a roll clears the bought set";
    }
}

TEST_F(DailyDealsTest, TheGrantIsACopyOfWhatTheDealShows) {
    deals.Initialize();
    const std::optional<Rewards> rewards = deals.TryGetRewards(Purchase("purchase.a"));
    ASSERT_TRUE(rewards.has_value());
    ASSERT_EQ(rewards->size(), 1u);
    // Different addresses, so changing the granted reward cannot alter the deal on show.
    EXPECT_NE(rewards->front().get(), deals.Deals().front().Rewards.front().get());
    EXPECT_EQ(rewards->front()->Amount(), 10);
    EXPECT_TRUE(deals.TryGetRewards(Purchase("purchase.b")).has_value())
        << "the cheap slot sells b on the first day";
}

TEST_F(DailyDealsTest, AMaterialDealSellsAnUnlockedCardsMaterialInTheCohortsAmount) {
    DailyDealsSystem material{*database.Find<DailyDealsConfig>("daily_deals.material"), counts, world.cards,
                              world.variants};
    material.Initialize();
    ASSERT_EQ(material.Deals().size(), 1u) << "a material deal with no card of a positive amount is left out";
    UnitCardItem* card = world.cards.GetItemByGuid(material.CardGuids()[0]);
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->IsUnlocked());
    EXPECT_EQ(material.CardGuids()[1], "");
    const Reward& reward = *material.Deals()[0].Rewards.front();
    EXPECT_EQ(reward.InventoryItemData(), world.cards.GetMaterial(*card));
    EXPECT_EQ(reward.Amount(), 7);

    // The cohort changes after Initialize with no new roll: the card stays, and both the shown and
    // the granted amount must follow the new cohort, found from the deal's entry and the card's
    // rarity.
    world.SetCohort(CardPackVariantParser::CohortA);
    const int expected = material.Deals()[0].Entry->GetCohortAMaterialAmount(card->Data().Rarity());
    EXPECT_EQ(material.CardGuids()[0], card->Data().Guid()) << "a card still offerable stays";
    EXPECT_EQ(material.Deals()[0].Rewards.front()->Amount(), expected);
    EXPECT_EQ(material.TryGetRewards(Purchase("purchase.a"))->front()->Amount(), expected);
}

}  // namespace
}  // namespace quorvane::test
