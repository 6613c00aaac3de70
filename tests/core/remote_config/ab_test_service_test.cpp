/*
 * Runs the A/B test service over a fake remote config, a saved cache and hand-stepped timers, and
 * watches the cohort provider that sits on it. Values come from the cache at start, from a fetch
 * once it succeeds, or from a debug override, which beats both. Loading ends with the fetch's
 * answer or with a time-out, whichever comes first, and a later fetch still changes the cohort.
 * The last tests cover the fetch status text and the parsing of cohort names.
 */
#include "core/remote_config/ab_test_service.h"

#include "core/fakes/fake_remote_config.h"
#include "core/remote_config/card_pack_variant.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/platform/file_system.h"
#include "engine/platform/preferences.h"
#include "engine/platform/temp_folder.h"
#include "engine/tween/tween_runner.h"

#include <gtest/gtest.h>

#include <memory>

namespace quorvane {
namespace {

using testing::FakeRemoteConfig;
constexpr const char* Key = "qvx_gatcha_modifiers";

// One application start: a service over the saved cache, with the cohort provider on top.
struct Start {
    // The fake and the timers come before the service built over them, and the service before its
    // provider, since members are constructed in declaration order.
    FakeRemoteConfig remote;
    TweenRunner delays;
    ABTestService service;
    CardPackVariantProvider provider{service};
    int loaded = 0, fetched = 0, providerChanges = 0;
    std::vector<std::string> changedKeys;
    // Declared last and so destroyed first, ahead of the counters and the service that the
    // connected lambdas use.
    Connections connections;

    // Connecting comes before LoadData and Initialize so that signals raised during the start
    // itself are counted too. The cache has to be in place before Initialize, as the service and
    // then the provider start from it.
    Start(Preferences& preferences, const RemoteConfigCache& cache) : service(remote, preferences, delays) {
        connections += service.OnLoaded.Connect([this] { ++loaded; });
        connections += service.OnFetched.Connect([this] { ++fetched; });
        connections +=
            service.OnVariantChanged.Connect([this](const std::string& key) { changedKeys.push_back(key); });
        connections += provider.OnVariantChanged.Connect([this] { ++providerChanges; });
        service.LoadData(cache);
        service.Initialize();
        provider.Initialize();
    }
    // Real seconds, in frames of a tenth.
    void Wait(float seconds) {
        // Only the second argument moves, so a time-out that fires here cannot depend on the first
        // one. Small frames let a test stop just short of the time-out.
        for (float waited = 0; waited < seconds; waited += 0.1f)
            delays.Step(0, 0.1f);
    }
};

class ABTestServiceTest : public ::testing::Test {
  protected:
    TempFolder folder;
    FileSystem files;
    Preferences preferences{files, folder.Path("preferences.json")};
};

TEST_F(ABTestServiceTest, ANewPlayerJoinsTheFetchedCohortAndKeepsItWithoutNetwork) {
    RemoteConfigCache saved;
    {
        // The block ends the first start before the next one begins; only the preferences and the
        // copied cache carry over, as between two runs of the application.
        Start start(preferences, {});
        EXPECT_EQ(start.provider.Variant(), CardPackVariant::Control);
        start.remote.SetRemote(Key, "qvx_new_modifiers");
        start.remote.Succeed();
        EXPECT_TRUE(start.service.IsLoaded());
        EXPECT_TRUE(start.service.IsFetched());
        EXPECT_EQ(start.provider.Variant(), CardPackVariant::CohortB);
        EXPECT_TRUE(start.provider.IsCohortB());
        EXPECT_EQ(start.changedKeys, std::vector<std::string>{Key});
        EXPECT_EQ(start.loaded, 1);
        EXPECT_EQ(start.fetched, 1);
        saved = start.service.GetRemoteConfigCache();
    }
    ASSERT_EQ(saved.at(Key), "qvx_new_modifiers");

    log::Capture capture;
    Start next(preferences, saved);
    EXPECT_EQ(next.provider.Variant(), CardPackVariant::CohortB) << "the cached cohort, before any fetch";
    // The provider may already have signalled while taking up the cached cohort, so the failed
    // fetch is measured against this count and not against zero.
    const int changesAtStart = next.providerChanges;
    next.remote.Fail("no network");
    EXPECT_TRUE(capture.Contains("[ABTestService] Remote config fetch failed: no network"));
    // A failed fetch also ends loading: IsLoaded means the wait is over, while IsFetched means
    // that remote values arrived.
    EXPECT_TRUE(next.service.IsLoaded());
    EXPECT_FALSE(next.service.IsFetched());
    EXPECT_EQ(next.provider.Variant(), CardPackVariant::CohortB);
    EXPECT_EQ(next.providerChanges, changesAtStart);
}

TEST_F(ABTestServiceTest, AnEmptyRemoteValueRemovesTheKeyAndFallsBackToControl) {
    Start start(preferences, {{Key, "qvx_new_gatcha"}});
    ASSERT_TRUE(start.provider.IsCohortA());
    // An empty value acts as a removal. The key still counts as changed, so the provider hears of
    // it and drops from cohort A to control, and a direct lookup gets the caller's fallback.
    start.remote.SetRemote(Key, "");
    start.remote.SetRemote("unchanged", "1");
    start.remote.Succeed();
    EXPECT_FALSE(start.service.GetRemoteConfigCache().contains(Key));
    EXPECT_EQ(start.changedKeys, (std::vector<std::string>{Key, "unchanged"}));
    EXPECT_EQ(start.provider.Variant(), CardPackVariant::Control);
    EXPECT_EQ(start.service.GetVariant(Key, "fallback"), "fallback");
}

TEST_F(ABTestServiceTest, OnlyNonEmptyRemoteValuesEnterTheCacheOrAnswer) {
    Start start(preferences, {});
    // Only the value set without an explicit source passes as remote. Default and Static values
    // are neither cached nor returned, even though their texts are not empty, so the cache ends up
    // with one entry.
    start.remote.SetRemote("default", "7", RemoteValueSource::Default);
    start.remote.SetRemote("static", "8", RemoteValueSource::Static);
    start.remote.SetRemote("same", "x");
    EXPECT_FALSE(start.service.HasRemoteValue("same")) << "nothing is remote before a fetch";
    start.remote.Succeed();
    std::string value;
    EXPECT_FALSE(start.service.TryGetVariant("default", value));
    EXPECT_FALSE(start.service.TryGetVariant("static", value));
    EXPECT_EQ(start.service.GetRemoteConfigCache().size(), 1u);
    EXPECT_TRUE(start.service.HasRemoteValue("same"));

    // A value equal to the cached one is no change.
    Start again(preferences, start.service.GetRemoteConfigCache());
    // The second service starts with x in its cache and fetches x again, so no key is announced.
    again.remote.SetRemote("same", "x");
    again.remote.Succeed();
    EXPECT_TRUE(again.changedKeys.empty());
}

TEST_F(ABTestServiceTest, LoadingEndsAtTheTimeOutAndALateFetchStillApplies) {
    Start start(preferences, {});
    // The two waits bracket the time-out: loading is still open after about 4.8 seconds and closed
    // after about half a second more.
    start.Wait(4.8f);
    EXPECT_FALSE(start.service.IsLoaded());
    start.Wait(0.5f);
    EXPECT_TRUE(start.service.IsLoaded());
    EXPECT_FALSE(start.service.IsFetched());
    EXPECT_EQ(start.loaded, 1);

    start.remote.SetRemote(Key, "qvx_new_gatcha");
    // The late answer raises OnFetched and updates the cohort, but must not raise OnLoaded a
    // second time.
    start.remote.Succeed();
    EXPECT_EQ(start.loaded, 1) << "loaded is raised once per start";
    EXPECT_EQ(start.fetched, 1);
    EXPECT_TRUE(start.provider.IsCohortA());
}

TEST_F(ABTestServiceTest, AFetchBeforeTheTimeOutCancelsIt) {
    Start start(preferences, {});
    start.remote.Succeed();
    // Six seconds lie well past the time-out. A timer left running would show up as a second
    // OnLoaded or as an active delay.
    start.Wait(6);
    EXPECT_EQ(start.loaded, 1);
    EXPECT_EQ(start.delays.ActiveCount(), 0u);
}

TEST_F(ABTestServiceTest, DebugOverridesHoldAgainstFetchesAndAreRestoredOnlyWhileCached) {
    RemoteConfigCache saved;
    {
        Start start(preferences, {});
        // The override is written into the cache as well as marked in the preferences. The
        // preferences hold just the key names, so the value survives a restart through the cache
        // alone.
        start.service.OverrideVariant(Key, "qvx_new_gatcha");
        start.service.OverrideVariant("other", "1");
        EXPECT_TRUE(start.provider.IsCohortA());
        // The names are joined with semicolons in sorted order, not in the order of the calls:
        // other was overridden second but stands first.
        EXPECT_EQ(preferences.GetString(ABTestService::DebugOverrideKeysPref), "other;qvx_gatcha_modifiers");
        start.remote.SetRemote(Key, "qvx_new_modifiers");
        start.remote.Succeed();
        EXPECT_TRUE(start.provider.IsCohortA()) << "a fetch does not move an overridden key";
        std::string value;
        ASSERT_TRUE(start.service.TryGetVariant(Key, value));
        EXPECT_EQ(value, "qvx_new_gatcha");
        saved = start.service.GetRemoteConfigCache();
    }
    // Dropping the entry leaves a name in the preferences without a value behind it, which is what
    // the next start has to discard.
    saved.erase("other");

    log::Capture capture;
    Start next(preferences, saved);
    EXPECT_TRUE(next.service.IsOverridden(Key));
    EXPECT_FALSE(next.service.IsOverridden("other")) << "a key the cache lacks is dropped";
    EXPECT_TRUE(capture.Contains("[ABTestService] Debug overrides restored: qvx_gatcha_modifiers"));
    EXPECT_FALSE(capture.Contains("other"));
    EXPECT_TRUE(next.provider.IsCohortA());
}

TEST_F(ABTestServiceTest, ACompletionAfterTheServiceIsGoneIsIgnored) {
    // Both outlive the service on purpose, so the pending fetch and the pending time-out can still
    // fire after its destruction.
    FakeRemoteConfig remote;
    TweenRunner delays;
    {
        ABTestService service(remote, preferences, delays);
        service.Initialize();
    }
    remote.Succeed();  // must not reach the destroyed service
    // Steps past the time-out as well, because its callback could reach the destroyed service just
    // like the fetch's answer. The test passes by getting through both calls.
    delays.Step(0, 6);
    SUCCEED();
}

TEST_F(ABTestServiceTest, FetchStatusNamesTheReasonAndTheThrottle) {
    Start start(preferences, {});
    // With the zone two hours ahead, 10:00:00 UTC plus 5 minutes 7 seconds is shown as 12:05:07
    // local time.
    const FixedTimeZone zone(TimeSpan(2, 0, 0));
    const DateTime now = DateTime::FromDate(2026, 12, 28, 10)->WithKind(DateTimeKind::Utc);
    EXPECT_EQ(start.service.FetchStatus(now, zone), "Success");
    start.remote.status = "Failure";
    start.remote.failureReason = 2;
    start.remote.throttledUntil = now + TimeSpan(0, 5, 7);
    EXPECT_EQ(start.service.FetchStatus(now, zone), "Failure (Throttled), throttled until 12:05:07");
    // A throttle that ended one second ago is left out, while the reason for the failure stays.
    start.remote.throttledUntil = now - TimeSpan(0, 0, 1);
    EXPECT_EQ(start.service.FetchStatus(now, zone), "Failure (Throttled)");
}

TEST(CardPackVariantParser, SpellsTheThreeCohorts) {
    struct Case {
        const char* text;
        CardPackVariant variant;
        const char* raw;
        const char* display;
    };
    // Matching is exact and case-sensitive, and whatever does not match becomes Control. Parsing
    // and spelling back is therefore no round trip for such texts: an empty string comes back as
    // control.
    for (const Case& c :
         {Case{"qvx_new_gatcha", CardPackVariant::CohortA, "qvx_new_gatcha", "Cohort A — New Gatcha"},
          Case{"qvx_new_modifiers", CardPackVariant::CohortB, "qvx_new_modifiers",
               "Cohort B — New Modifiers"},
          Case{"control", CardPackVariant::Control, "control", "Control"},
          Case{"", CardPackVariant::Control, "control", "Control"},
          Case{"QVX_NEW_GATCHA", CardPackVariant::Control, "control", "Control"}}) {
        EXPECT_EQ(CardPackVariantParser::Parse(c.text), c.variant) << c.text;
        EXPECT_EQ(CardPackVariantParser::ToRaw(c.variant), c.raw);
        EXPECT_EQ(CardPackVariantParser::ToDisplayName(c.variant), c.display);
    }
}

}  // namespace
}  // namespace quorvane
