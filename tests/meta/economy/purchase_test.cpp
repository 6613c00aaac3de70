/*
 * Runs purchases from the provider down to the granted reward, with the video, the host and the
 * presenter faked. A provider decides whether its purchase is available from its cooldown slots
 * and from what pays for it: held currency, a skip token or a ready video. A completed purchase is
 * counted, takes a free slot if it has a cooldown, and hands out its reward or has the host open a
 * chest. Tests change the holding, the video or the cooldowns and then look at the same provider
 * again.
 */
#include "economy_fixture.h"

#include "meta/economy/cooldown_listener.h"
#include "meta/economy/purchase_alert_system.h"
#include "meta/economy/purchase_providers.h"

namespace quorvane::test {
namespace {

// Adds the purchase side to the economy fixture, which supplies the inventory, cooldowns, rewards
// and analytics used here.
class PurchaseTest : public EconomyTest {
  protected:
    const PurchaseButtonConfig& Buttons() const {
        return *content.database.Find<PurchaseButtonConfig>("buttons.test");
    }
    const PurchaseCollection& Menu() const {
        return dynamic_cast<const PurchaseCollection&>(
            *content.database.Find<PurchaseList>("purchases.menu"));
    }
    BasePurchaseProvider& Provider(std::string_view guid) {
        return purchases.GetPurchaseProvider(content.Purchase(guid));
    }
    // The result of one purchase; nullopt while a video still plays.
    std::optional<bool> Buy(std::string_view guid) {
        std::optional<bool> result;
        Provider(guid).Purchase([&result](bool success) { result = success; });
        return result;
    }

    // Members are built in the order they are declared, so video has to come before factory, and
    // counts, factory and host before purchases, which is handed all three.
    FakeRewardedVideo video;
    FakePurchaseHost host;
    PurchaseCountsTracker counts;
    PurchaseProviderFactory factory{inventory, Buttons(), video, skipIt};
    PurchaseSystem purchases{Menu(), cooldowns, factory, rewards, analytics, counts, host};
};

TEST_F(PurchaseTest, EachPurchaseTakesTheNextSlotUntilAllCoolDown) {
    BasePurchaseProvider& provider = Provider("purchase.slots3");
    std::vector<bool> statuses;
    // Records the changes of availability only: the first two purchases leave a slot free and add
    // nothing, the third adds false.
    Connection connection =
        provider.OnStatusChanged.Connect([&](bool available) { statuses.push_back(available); });
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(provider.IsAvailable());
        EXPECT_EQ(Buy("purchase.slots3"), true);
        // The ticks of 1, 2 and 3 seconds leave 54, 55 and 57 seconds on the three slots. The
        // first slot's countdown uses the bare guid as its key, the next ones add _1 and _2.
        cooldowns.Tick(1.0 + i);  // the slots end at different times
    }
    EXPECT_TRUE(cooldowns.HasCooldown("purchase.slots3"));
    EXPECT_TRUE(cooldowns.HasCooldown("purchase.slots3_1"));
    EXPECT_TRUE(cooldowns.HasCooldown("purchase.slots3_2"));
    EXPECT_FALSE(provider.IsAvailable());
    EXPECT_EQ(statuses, std::vector<bool>{false});
    EXPECT_EQ(provider.MinCooldownTime(), TimeSpan(0, 0, 54));  // the first slot: 60 - 1 - 2 - 3
    EXPECT_EQ(provider.AvailableSlotsCount(), 0);
    EXPECT_EQ(Held("item.coins"), 30);

    // Every slot busy: a purchase still completes, with no cooldown.
    EXPECT_EQ(Buy("purchase.slots3"), true);
    EXPECT_EQ(Held("item.coins"), 40);
    EXPECT_EQ(counts.GetPurchaseCount(content.Purchase("purchase.slots3")), 4);

    // All three countdowns end inside this one tick, and still a single true is announced.
    cooldowns.Tick(60.0);
    EXPECT_TRUE(provider.IsAvailable());
    EXPECT_EQ(statuses, (std::vector<bool>{false, true}));
}

TEST_F(PurchaseTest, ASavedCountdownActivatesItsSlotWhenTheProviderIsMade) {
    // The countdown has to exist before the provider is first asked for, as it would after loading
    // a save. The video is ready, so only the cooldown can make the purchase unavailable.
    cooldowns.AddCooldown("purchase.video", 100.0);
    video.ready = true;
    BasePurchaseProvider& provider = Provider("purchase.video");
    EXPECT_FALSE(provider.IsAvailable());
    EXPECT_EQ(provider.MinCooldownTime(), TimeSpan(0, 1, 40));
}

TEST_F(PurchaseTest, APurchaseWithNoCooldownNeverUsesItsSlots) {
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Buy("purchase.free"), true);
    EXPECT_TRUE(Provider("purchase.free").IsAvailable());
    EXPECT_FALSE(cooldowns.HasCooldown("purchase.free"));
    EXPECT_TRUE(analytics.tracked.empty());  // free purchases report no economy event
}

TEST_F(PurchaseTest, APurchaseWithNoSlotsIsNeverAvailable) {
    BasePurchaseProvider& provider = Provider("purchase.no_slots");
    // With no slots there is none left free, so "all on cooldown" holds, and -1 stands for no slot
    // to take.
    EXPECT_TRUE(provider.AllSlotsOnCooldown());
    EXPECT_FALSE(provider.IsAvailable());
    EXPECT_EQ(provider.GetNextAvailableSlotIndex(), -1);
}

TEST_F(PurchaseTest, ACurrencyPurchasePaysReportsAndFollowsTheHolding) {
    BasePurchaseProvider& provider = Provider("purchase.currency");
    EXPECT_FALSE(provider.IsAvailable());
    EXPECT_EQ(provider.GetPriceText(), "<color=#EA0003>10</color>");
    // With no gems the purchase reports false and leaves no trace: no count, and the single event
    // checked at the end belongs to the later purchase.
    EXPECT_EQ(Buy("purchase.currency"), false);
    EXPECT_EQ(counts.GetPurchaseCount(content.Purchase("purchase.currency")), 0);

    inventory.SetAmount("item.gems", 15);
    EXPECT_TRUE(provider.IsAvailable());
    EXPECT_EQ(provider.GetPriceText(), "10");
    EXPECT_EQ(provider.GetButtonBackground().name, "ui/paid");
    EXPECT_EQ(provider.GetPriceIcon().name, "icons/gems");
    EXPECT_EQ(Buy("purchase.currency"), true);
    EXPECT_EQ(Held("item.gems"), 5);
    EXPECT_EQ(Held("item.coins"), 100);
    // 15 less 10 leaves 5, short of the next 10, so paying makes the purchase unavailable again.
    EXPECT_FALSE(provider.IsAvailable());
    ASSERT_EQ(analytics.tracked.size(), 1u);
    const TrackedEconomy& event = analytics.tracked[0];
    EXPECT_EQ(event.event.TransactionName, "coins_for_gems");
    EXPECT_EQ(event.event.Placement, "shop");
    ASSERT_EQ(event.event.Spent.size(), 1u);
    EXPECT_EQ(event.event.Spent[0].Item()->Guid(), "item.gems");
    EXPECT_EQ(event.event.Spent[0].amount, 10);
}

TEST_F(PurchaseTest, AHeldAmountPriceShowsHeldOverPriceAndAnnouncesChanges) {
    BasePurchaseProvider& provider = Provider("purchase.held");
    int priceChanges = 0;
    Connection connection = provider.OnPriceChanged.Connect([&] { ++priceChanges; });
    inventory.SetAmount("item.gems", 4);
    // The colour marks only the held part and only while it is below the price. Each of the two
    // changes to the holding raises one price change.
    EXPECT_EQ(provider.GetPriceText(), "<color=#EA0003>4</color>/10");
    inventory.SetAmount("item.gems", 12);
    EXPECT_EQ(provider.GetPriceText(), "12/10");
    EXPECT_EQ(priceChanges, 2);
}

TEST_F(PurchaseTest, ATokenIsSpentBeforeAVideoIsConsidered) {
    video.ready = true;
    // Both ways to pay are open here. The token goes first, no video is asked for, and the economy
    // event names the token as what was spent.
    inventory.SetAmount("item.skip_it", 2);
    EXPECT_EQ(Buy("purchase.video"), true);
    EXPECT_TRUE(video.placements.empty());
    EXPECT_EQ(skipIt.Amount(), 1);
    EXPECT_EQ(Held("item.gems"), 1);
    ASSERT_EQ(analytics.tracked.size(), 1u);
    EXPECT_EQ(analytics.tracked[0].event.Spent[0].Item()->Guid(), "item.skip_it");
    EXPECT_EQ(analytics.tracked[0].event.Spent[0].amount, 1);
}

TEST_F(PurchaseTest, AWatchedVideoCompletesWithoutAnEconomyEventAndASkippedOneCompletesNothing) {
    BasePurchaseProvider& provider = Provider("purchase.video");
    EXPECT_FALSE(provider.IsAvailable());
    EXPECT_EQ(provider.GetPriceText(), "Loading...");
    EXPECT_EQ(Buy("purchase.video"), false);  // nothing ready, nothing held

    video.SetReady(true);
    EXPECT_TRUE(provider.IsAvailable());
    EXPECT_EQ(provider.GetPriceText(), "Claim");
    // The result is kept in the test body because the callback runs later, inside Finish.
    std::optional<bool> result;
    provider.Purchase([&](bool success) { result = success; });
    EXPECT_EQ(video.placements, std::vector<std::string>{"gems_video"});
    // This asks whether the optional is empty, meaning no answer yet; after Finish(false) it holds
    // the value false.
    EXPECT_FALSE(result);
    video.Finish(false);
    EXPECT_EQ(result, false);
    EXPECT_EQ(Held("item.gems"), 0);

    // A skipped video used up no slot, so the same purchase can be tried again at once.
    provider.Purchase([&](bool success) { result = success; });
    video.Finish(true);
    EXPECT_EQ(result, true);
    EXPECT_EQ(Held("item.gems"), 1);
    EXPECT_TRUE(analytics.tracked.empty());
    EXPECT_FALSE(provider.IsAvailable());  // its one slot cools down
}

TEST_F(PurchaseTest, TokensMakeAVideoPurchaseAvailableWithoutAVideo) {
    BasePurchaseProvider& provider = Provider("purchase.video");
    EXPECT_FALSE(provider.IsAvailable());
    // The token arrives through the grant path and not by a direct write, so the provider has to
    // pick up the change in the holding.
    rewards.ClaimReward({Make("item.skip_it", 1)}, RewardDisplayMode::NONE);
    EXPECT_TRUE(provider.IsAvailable());
}

TEST_F(PurchaseTest, AnOverlayPurchaseHoldsTheMenuQueueUntilTheOverlayIsClosed) {
    EXPECT_EQ(Buy("purchase.overlay"), true);
    EXPECT_EQ(host.pauses, 1);
    EXPECT_EQ(host.resumes, 0);
    // Buying has already succeeded and paused the queue; the resume waits for the player's side,
    // the closing of the overlay.
    presenter.CloseOverlay();
    EXPECT_EQ(host.resumes, 1);
}

TEST_F(PurchaseTest, AChestPurchaseNeverHoldsTheQueueWhateverItsDisplayMode) {
    EXPECT_EQ(Buy("purchase.chest_overlay"), true);
    EXPECT_EQ(host.pauses, 0);
    ASSERT_EQ(host.chests.size(), 1u);
    EXPECT_EQ(host.chests[0].chest->Guid(), "chest.wood");
    EXPECT_EQ(host.chests[0].amount, 2);
    EXPECT_FALSE(host.chests[0].economyEvent);
    // The presenter shows nothing for a chest, so no overlay would ever close and resume a paused
    // queue.
    EXPECT_TRUE(presenter.shown.empty());
}

TEST_F(PurchaseTest, ACohortAVideoChestOpensTheCohortsPackAmountWhenItListsTheChest) {
    // No video is ready, so each of the three purchases is paid with one token.
    inventory.SetAmount("item.skip_it", 3);
    host.cohortA = true;
    Buy("purchase.chest_video");  // not listed: the authored amount
    // Two conditions must hold for the pack amount: the host is in cohort A and it lists an amount
    // for the chest. The first purchase lacks the second, the last one lacks the first, and both
    // open 1.
    host.cohortPackAmount = 5;
    Buy("purchase.chest_video");
    host.cohortA = false;
    Buy("purchase.chest_video");  // listed, but another cohort
    ASSERT_EQ(host.chests.size(), 3u);
    EXPECT_EQ(host.chests[0].amount, 1);
    EXPECT_EQ(host.chests[1].amount, 5);
    EXPECT_EQ(host.chests[2].amount, 1);
    ASSERT_TRUE(host.chests[1].economyEvent);
    EXPECT_EQ(host.chests[1].economyEvent->TransactionName, "chest_video");
}

TEST_F(PurchaseTest, CountsIncludeTheEquivalentsOneLevelDeep) {
    Buy("purchase.old");
    Buy("purchase.old");
    // The two purchases of the old entry count for the renewed one, while its direct count stays
    // at 0.
    EXPECT_EQ(counts.GetPurchaseCount(content.Purchase("purchase.renewed")), 2);
    EXPECT_EQ(counts.GetDirectPurchaseCount(content.Purchase("purchase.renewed")), 0);
    // Loading replaces the counts, so empty data clears them.
    counts.LoadData({});
    EXPECT_EQ(counts.GetPurchaseCount(content.Purchase("purchase.old")), 0);
}

TEST_F(PurchaseTest, TheShopAlertFollowsTheAlertPurchases) {
    const auto& alerts = dynamic_cast<const PurchaseAlertCollection&>(
        *content.database.Find<PurchaseList>("purchases.alerts"));
    PurchaseAlertSystem alert(alerts, purchases);
    alert.Initialize();
    EXPECT_FALSE(alert.AlertPurchase());
    int changes = 0;
    Connection connection = alert.OnAlertPurchaseChanged.Connect([&] { ++changes; });
    inventory.SetAmount("item.gems", 10);
    video.SetReady(true);
    EXPECT_TRUE(alert.AlertPurchase());
    // The gems are gone but the video is still ready, so the alert stays up. It is raised once and
    // dropped once across the four changes, hence two announcements.
    inventory.SetAmount("item.gems", 0);
    EXPECT_TRUE(alert.AlertPurchase());
    video.SetReady(false);
    EXPECT_FALSE(alert.AlertPurchase());
    EXPECT_EQ(changes, 2);
}

TEST_F(PurchaseTest, DisposingTakesTheSlotsOffAndTheCountdownsGoOn) {
    Buy("purchase.slots3");
    purchases.Dispose();
    // The countdown lives in the cooldowns and not in the provider, so it runs out after Dispose,
    // and a provider asked for later finds its slot free.
    cooldowns.Tick(100.0);
    EXPECT_FALSE(cooldowns.HasCooldown("purchase.slots3"));
    EXPECT_TRUE(Provider("purchase.slots3").IsAvailable());
}

}  // namespace
}  // namespace quorvane::test
