/*
 * Builds the whole set of systems that the live-ops tests share, as plain members that refer to
 * one another. Construction follows the declaration order: the content is loaded first, the config
 * references are looked up in it, and the systems are built on both. The constructor then starts
 * the A/B tests and the variants, fills the inventory and hooks the hero rewards to the fake.
 * Tests inherit from the world, add the system under test themselves and move time through Pass or
 * directly on the clock.
 */
#pragma once
// The daily rewards, the patrol and the quick patrol over the test content in fixtures/, with the
// economy's real systems, a clock and a time zone (UTC+2) that move only when told, a cohort that a test
// switches, and stand-ins that record what the heroes, notifications, videos and analytics are asked.

#include "core/fakes/fake_remote_config.h"
#include "core/notifications/local_notification_service.h"
#include "core/notifications/local_notifications.h"
#include "core/remote_config/ab_test_service.h"
#include "core/remote_config/card_pack_variant.h"
#include "core/time/time_service.h"
#include "defs/cards/unit_card_cohort_config.h"
#include "defs/items/items_kinds.h"
#include "engine/base/clock.h"
#include "engine/content/content_database.h"
#include "engine/content/kind_registry.h"
#include "engine/platform/file_system.h"
#include "engine/platform/preferences.h"
#include "engine/platform/temp_folder.h"
#include "engine/tween/tween_runner.h"
#include "meta/daily_rewards/daily_rewards_config.h"
#include "meta/daily_rewards/daily_rewards_system.h"
#include "meta/economy/cooldown_system.h"
#include "meta/economy/economy_fixture.h"
#include "meta/economy/economy_kinds.h"
#include "meta/economy/energy_config.h"
#include "meta/economy/energy_system.h"
#include "meta/economy/hero_reward_applier.h"
#include "meta/economy/inventory_system.h"
#include "meta/economy/reward_system.h"
#include "meta/economy/skip_it_system.h"
#include "meta/patrol/patrol_reward_cohort_adjuster.h"
#include "meta/patrol/patrol_rewards_config.h"
#include "meta/patrol/patrol_rewards_system.h"
#include "meta/patrol/quick_patrol_system.h"
#include "meta/stages/stage_world.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace quorvane::test {

class PlusTwoZone final : public TimeZone {
  public:
    // Ignores the date, so there is no daylight saving: local midnight falls at 22:00 UTC on every
    // day.
    TimeSpan UtcOffset(DateTime) const override { return TimeSpan(2, 0, 0); }
};

class FakeHeroUnlocks final : public HeroUnlocks {
  public:
    // Tells whether the guid names a hero at all, judged by its prefix. Whether the player has
    // that hero is a matter of `owned`.
    bool HasHero(std::string_view guid) const override { return guid.starts_with("item.hero_"); }
    // Ignores a hero that is already waiting or owned, so a repeated request leaves one entry, and
    // a test can suppress the queueing by filling `owned`.
    void AddPendingUnlock(std::string_view guid) override {
        if (std::find(pending.begin(), pending.end(), guid) == pending.end() &&
            std::find(owned.begin(), owned.end(), guid) == owned.end())
            pending.emplace_back(guid);
    }
    std::vector<std::string> pending;
    std::vector<std::string> owned;
};

// Writes each call as a short text in the order of arrival, so a test can compare the whole
// sequence. The rewards passed along are not recorded.
class FakeDailyRewardsAnalytics final : public DailyRewardsAnalytics {
  public:
    void TrackDailyRewardStarted(int day) override { events.push_back("started " + std::to_string(day)); }
    void TrackDailyRewardStep(int day, const Rewards&) override {
        events.push_back("step " + std::to_string(day));
    }
    void TrackDailyRewardCompleted(int day, const Rewards&) override {
        events.push_back("completed " + std::to_string(day));
    }
    std::vector<std::string> events;
};

inline std::filesystem::path LiveOpsFixtures() {
    // Goes up from the content folder to its parent and from there into the tests. The macro needs
    // a path without a trailing slash, since parent_path would otherwise strip just the slash.
    return std::filesystem::path(QUORVANE_TEST_CONTENT).parent_path() / "tests/meta/live_ops/fixtures";
}

// 2026-05-04 10:00 local (08:00 UTC).
inline DateTime LiveOpsMorning() {
    return *DateTime::FromDate(2026, 5, 4, 8, 0, 0, 0, DateTimeKind::Utc);
}

// The members hold references to their siblings, so each test works on its own world, and new
// members have to be placed after whatever they use.
class LiveOpsWorld {
  public:
    LiveOpsWorld() {
        // The variant provider reads from the A/B test service, so the service is started first.
        abTests.Initialize();
        variants.Initialize();
        inventory.Load(Get<InventoryCollection>("inventory.test"), {});
        // Routes hero rewards to the fake, which is how a claimed hero ends up in
        // `heroes.pending`.
        AddHeroRewardApplier(rewards, heroes);
    }

    template <class T>
    const T& Get(const std::string& guid) const {
        const T* found = database.Find<T>(guid);
        EXPECT_NE(found, nullptr) << guid;
        return *found;
    }
    const InventoryItemData* Item(const std::string& guid) const {
        return database.Find<InventoryItemData>(guid);
    }
    int Held(const std::string& guid) const { return inventory.GetItem(guid)->Amount(); }
    void SetCohortA() {
        // Overrides the variant in the service that `variants` reads, so systems that are already
        // running see the cohort at their next lookup.
        abTests.OverrideVariant(std::string(CardPackVariantParser::Key),
                                std::string(CardPackVariantParser::CohortA));
    }
    // Whole seconds of wall-clock time, as the frames would bring them, cooldowns first.
    void Pass(TimeSpan span, PatrolRewardsSystem* patrol = nullptr) {
        // The clock moves before the countdowns, so whatever reacts to an ended cooldown already
        // reads the new time. Calling clock.Advance alone stands for a closed game, in which no
        // frames tick.
        clock.Advance(span);
        cooldowns.Tick(span.TotalSeconds());
        if (patrol != nullptr)
            patrol->Advance(span.TotalSeconds());
    }
    // The amount of each reward by item guid.
    static std::map<std::string, int> Amounts(const Rewards& rewards) {
        // Adds up entries of the same item, so the result does not depend on how a reward list is
        // split or ordered: coins of 15 and 20 compare as 35.
        std::map<std::string, int> amounts;
        for (const auto& reward : rewards)
            amounts[reward->InventoryItemData()->Guid()] += reward->Amount();
        return amounts;
    }

    KindRegistry kinds;
    ContentDatabase database{kinds};
    // Its initializer does the loading, at this point of the member order: after `kinds` and
    // `database`, which Load uses, and before the references below, which look their configs up.
    // The value itself carries no result.
    bool loaded = Load();
    const DailyRewardsConfig& dailyConfig = Get<DailyRewardsConfig>("daily_rewards.test");
    const PatrolRewardsConfig& patrolConfig = Get<PatrolRewardsConfig>("patrol_rewards.test");
    const UnitCardCohortConfig& cohortConfig = Get<UnitCardCohortConfig>("cards.cohort_a");
    const EnergyConfig& energyConfig = Get<EnergyConfig>("energy.test");

    ManualClock clock{LiveOpsMorning()};
    PlusTwoZone zone;
    TimeService time{clock, zone};
    TempFolder folder;
    FileSystem files;
    // Kept in the temporary folder, so a variant saved by one test does not reach another.
    Preferences preferences{files, folder.Path("preferences.json")};
    testing::FakeRemoteConfig remote;
    TweenRunner delays;
    ABTestService abTests{remote, preferences, delays};
    CardPackVariantProvider variants{abTests};
    StageWorld stages;

    FakeEconomyAnalytics economy;
    FakeRewardPresenter presenter;
    InventorySystem inventory;
    EnergySystem energy{energyConfig, inventory, economy, clock, [] { return 0; }};
    RewardSystem rewards{inventory, energy, energyConfig, economy, presenter};
    CooldownSystem cooldowns{clock};
    SkipItSystem skipIts{Item("item.skip_it"), inventory};
    FakeRewardedVideo video;
    FakeHeroUnlocks heroes;
    LoggedLocalNotifications notificationsDevice;
    // Comes before the notification service, which is handed a reference to it.
    Event<bool> focusChanged;
    LocalNotificationService notifications{notificationsDevice, focusChanged};
    FakeDailyRewardsAnalytics dailyAnalytics;
    PatrolRewardCohortAdjuster cohortAdjuster{variants};

  private:
    bool Load() {
        // Registration has to precede the load, as the database needs the kinds to read the
        // records.
        RegisterItemsKinds(kinds);
        RegisterEconomyKinds(kinds);
        RegisterCardsKinds(kinds);
        RegisterDailyRewardsKinds(kinds);
        RegisterPatrolKinds(kinds);
        database.Load(LiveOpsFixtures());
        for (const ContentError& error : database.Errors())
            ADD_FAILURE() << error.ToString();
        // Content errors are reported as test failures above, so this is true in either case and
        // serves to initialize `loaded`.
        return true;
    }
};

}  // namespace quorvane::test
