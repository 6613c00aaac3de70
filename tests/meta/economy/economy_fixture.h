/*
 * Builds an economy that tests can drive step by step. EconomyContent registers the kinds and
 * loads the definitions, EconomyWorld constructs the systems on top of it, and EconomyTest adds
 * the check that loading worked. The fakes take the place of analytics, reward display, video ads,
 * the menu and chest draws: they store calls and callbacks, and the test decides when a callback
 * runs. Members depend on those declared before them, so their order matters.
 */
#pragma once
// The economy's systems built together over the test content in fixtures/, with a clock that moves only
// when told and stand-ins that record what the rules report, show and ask of the menu.

#include "defs/cards/unit_card_cohort_config.h"
#include "defs/items/items_kinds.h"
#include "defs/items/purchase_data.h"
#include "engine/base/clock.h"
#include "engine/content/content_database.h"
#include "engine/content/kind_registry.h"
#include "meta/economy/chest_opening.h"
#include "meta/economy/cooldown_system.h"
#include "meta/economy/economy_event.h"
#include "meta/economy/economy_kinds.h"
#include "meta/economy/energy_config.h"
#include "meta/economy/energy_system.h"
#include "meta/economy/inventory_system.h"
#include "meta/economy/purchase_counts_tracker.h"
#include "meta/economy/purchase_host.h"
#include "meta/economy/purchase_system.h"
#include "meta/economy/reward_presenter.h"
#include "meta/economy/reward_system.h"
#include "meta/economy/rewarded_video.h"
#include "meta/economy/skip_it_system.h"
#include "meta/offers/offer_data.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace quorvane::test {

struct TrackedEconomy {
    EconomyEvent event;
    // Stays empty when the event was reported without anything received.
    std::vector<std::pair<std::string, int>> received;  // guid and amount
};

// Brings all three ways of reporting into one list, so a test can check the order and number of
// transactions whichever overload was used.
class FakeEconomyAnalytics final : public EconomyAnalytics {
  public:
    void TrackEconomy(const EconomyEvent& event) override { tracked.push_back({event, {}}); }
    void TrackEconomy(const EconomyEvent& event, const Rewards& received) override {
        TrackedEconomy entry{event, {}};
        for (const auto& reward : received)
            entry.received.emplace_back(reward->InventoryItemData()->Guid(), reward->Amount());
        tracked.push_back(std::move(entry));
    }
    // A price is noted like rewards, by guid and amount, so both compare the same way.
    void TrackEconomy(const EconomyEvent& event, const Price& received) override {
        TrackedEconomy entry{event, {}};
        for (const PriceData& line : received)
            entry.received.emplace_back(line.Item()->Guid(), line.amount);
        tracked.push_back(std::move(entry));
    }
    std::string CurrentLocation() const override { return "shop"; }

    std::vector<TrackedEconomy> tracked;
};

// Holds flights and overlays until the test lands or closes them.
class FakeRewardPresenter final : public RewardPresenter {
  public:
    // Keeps the callback together with its rewards; nothing lands until LandAll.
    void ShowFloating(const Rewards& rewards, OnTargetReached onTargetReached) override {
        shown.push_back("floating");
        flights.push_back({rewards, std::move(onTargetReached)});
    }
    // There is room for one overlay: a later one replaces the rewards and the callback of the one
    // before.
    void ShowOverlay(const Rewards& rewards, OnClaimed onClaimed) override {
        shown.push_back("overlay");
        overlayRewards = rewards;
        overlayClaimed = std::move(onClaimed);
    }
    void ShowOverlaySpecial(const Rewards& rewards, OnClaimed onClaimed) override {
        shown.push_back("overlay_special");
        overlayRewards = rewards;
        overlayClaimed = std::move(onClaimed);
    }
    void ShowFloatingText(const Rewards&) override { shown.push_back("floating_text"); }

    // Calls back once for each reward of each flight, in the order they were shown, and then
    // forgets the flights.
    void LandAll() {
        for (auto& [rewards, landed] : flights)
            for (const auto& reward : rewards)
                landed(reward);
        flights.clear();
    }
    void CloseOverlay() {
        if (overlayClaimed)
            std::exchange(overlayClaimed, nullptr)();
    }

    std::vector<std::string> shown;
    std::vector<std::pair<Rewards, OnTargetReached>> flights;
    Rewards overlayRewards;
    OnClaimed overlayClaimed;
};

class FakeRewardedVideo final : public RewardedVideo {
  public:
    bool IsRewardedAdsReady() const override { return ready; }
    void ShowRewardedAds(const std::string& placement, const Rewards&,
                         std::function<void(bool)> done) override {
        placements.push_back(placement);
        onDone = std::move(done);
    }
    // Ends the video that was started last. One has to be running, since calling an empty
    // std::function throws.
    void Finish(bool success) { std::exchange(onDone, nullptr)(success); }
    // The flag changes before the event is raised, so a handler that asks for the state gets the
    // new one.
    void SetReady(bool isReady) {
        ready = isReady;
        OnRewardedStatusChanged();
    }

    bool ready = false;
    std::vector<std::string> placements;
    std::function<void(bool)> onDone;
};

// Counts pauses and resumes separately, so a test can tell whether the menu queue was released as
// often as it was held.
class FakePurchaseHost final : public PurchaseHost {
  public:
    void OpenChest(const ChestPurchaseHolder& holder) override { chests.push_back(holder); }
    void PauseMenuQueue() override { ++pauses; }
    void ResumeMenuQueue() override { ++resumes; }
    bool IsCardPackCohortA() const override { return cohortA; }
    std::optional<int> AdsCardPackAmount(const ChestData&) const override { return cohortPackAmount; }

    std::vector<ChestPurchaseHolder> chests;
    int pauses = 0;
    int resumes = 0;
    bool cohortA = false;
    // Empty means that there is no amount from a cohort.
    std::optional<int> cohortPackAmount;
};

// Draws what the test scripted, in order; every card's material is the one given.
class FakeChestCards final : public ChestCards {
  public:
    ChestRewardItem OpenChest(const ChestData& chest) override {
        opened.push_back(chest.Guid());
        // Once the script has run out, a default item is returned, so a test may open more chests
        // than it scripted.
        ChestRewardItem item = draws.empty() ? ChestRewardItem{} : draws.front();
        if (!draws.empty())
            draws.erase(draws.begin());
        return item;
    }
    const InventoryItemData* MaterialOf(const UnitCardItemData&) const override { return material; }
    // Only notes the guid; no card changes its state.
    void UnlockItem(const UnitCardItemData& card) override { unlocked.push_back(card.Guid()); }

    std::vector<ChestRewardItem> draws;
    const InventoryItemData* material = nullptr;
    std::vector<std::string> opened, unlocked;
};

inline std::filesystem::path EconomyFixtures() {
    // Starts from the folder that holds the game content, so it does not depend on the working
    // directory.
    return std::filesystem::path(QUORVANE_TEST_CONTENT).parent_path() / "tests/meta/economy/fixtures";
}

struct EconomyContent {
    // The database is given the registry while it is still empty; the kinds are added in the body,
    // before the load that uses them.
    EconomyContent() : database(kinds) {
        RegisterItemsKinds(kinds);
        RegisterEconomyKinds(kinds);
        RegisterCardsKinds(kinds);
        RegisterOffersKinds(kinds);
        loaded = database.Load(EconomyFixtures());
    }
    // Returns the result of the lookup as a pointer, unlike the accessors that return references:
    // those dereference it and need a guid that exists.
    const InventoryItemData* Item(std::string_view guid) const {
        return database.Find<InventoryItemData>(guid);
    }
    const PurchaseData& Purchase(std::string_view guid) const { return *database.Find<PurchaseData>(guid); }
    const InventoryCollection& Catalogue() const {
        return *database.Find<InventoryCollection>("inventory.test");
    }
    const EnergyConfig& Energy() const { return *database.Find<EnergyConfig>("energy.test"); }
    const UnitCardItemData* Card(std::string_view guid) const {
        return database.Find<UnitCardItemData>(guid);
    }

    // Declared before the database, whose constructor takes it.
    KindRegistry kinds;
    ContentDatabase database;
    bool loaded = false;
};

// A fixed moment in UTC, so results do not depend on the day or time zone of the machine.
inline DateTime Noon() {
    return *DateTime::FromDate(2026, 3, 14, 12, 0, 0, 0, DateTimeKind::Utc);
}

// The economy's systems over its test content, with a clock that moves only when told: what the rule tests
// and the view tests both stand on.
struct EconomyWorld {
    EconomyWorld() {
        inventory.Load(content.Catalogue(), {});
        // Cleared after the load, so a dirty inventory in a test means that the test changed it.
        inventory.ClearDirty();
    }
    // For SetUp: the content loaded, and without errors.
    void ExpectContentLoaded() const {
        ASSERT_TRUE(content.loaded);
        // Each load error becomes a failure of its own, so one run lists them all.
        for (const auto& error : content.database.Errors())
            ADD_FAILURE() << error.ToString();
    }
    // The guid has to be known to the loaded catalogue, as the result is dereferenced.
    int Held(std::string_view guid) const { return inventory.GetItem(guid)->Amount(); }
    std::shared_ptr<Reward> Make(std::string_view guid, int amount) const {
        return std::make_shared<Reward>(content.Item(guid), amount);
    }

    EconomyContent content;
    ManualClock clock{Noon()};
    FakeEconomyAnalytics analytics;
    FakeRewardPresenter presenter;
    InventorySystem inventory;
    int lastAvailableStage = 0;
    // The stage is read through a function, so a test can change lastAvailableStage later and the
    // energy system sees it at its next call. The lambda holds the address of this world, which
    // therefore has to stay where it was built.
    EnergySystem energy{content.Energy(), inventory, analytics, clock, [this] { return lastAvailableStage; }};
    // Takes the energy system and the presenter, so both come first.
    RewardSystem rewards{inventory, energy, content.Energy(), analytics, presenter};
    CooldownSystem cooldowns{clock};
    SkipItSystem skipIt{content.Item("item.skip_it"), inventory};
};

class EconomyTest : public ::testing::Test, public EconomyWorld {
  protected:
    // A fatal failure in SetUp makes the test framework skip the test body, so no test runs on
    // content that did not load.
    void SetUp() override { ExpectContentLoaded(); }
};

}  // namespace quorvane::test
