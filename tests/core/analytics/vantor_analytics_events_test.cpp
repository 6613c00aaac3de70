/*
 * Calls the event builder directly and compares the recorded calls with the expected names, ids
 * and JSON data. Each report carries the player's progress, and depending on the kind of event and
 * the current location it may add mission, gameplay or card data. Values read from the stage and
 * level fakes count from zero and are raised by one, while numbers passed as arguments are already
 * final. Progress and scores are sent as text with two decimals.
 */
#include "core/analytics/vantor_analytics_events.h"

#include "core/analytics/analytics_location.h"
#include "core/analytics/vantor_analytics_constants.h"
#include "core/fakes/fake_progress.h"
#include "core/fakes/recording_analytics.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

class VantorAnalyticsTest : public ::testing::Test {
  protected:
    VantorAnalyticsTest() {
        // Level index 6 and last available stage 11 appear as 7 and 12 in the expected progress
        // below.
        level.level = 6;
        stages.lastAvailable = 11;
    }

    testing::RecordingAnalytics sdk;
    AnalyticsUILocationTracker location;
    testing::FakeLevel level;
    testing::FakeStages stages;
    testing::FakeEndless endless;
    VantorAnalyticsEvents events{sdk, location, level, stages, endless};
    const Json progress = Json{{"progress_data", Json{{"user_level", 7}, {"main_mission_id", 12}}}};
};

TEST_F(VantorAnalyticsTest, StageMissionsNameTheModeStageAndAttempt) {
    // Stage 4 and attempt 2 are arguments here, so they are sent without adding one.
    events.TrackMissionCompleted(MissionMode::Hard, 4, 2);
    const Json& call = sdk.Last();
    EXPECT_EQ(call["event"], "mission_completed");
    EXPECT_EQ(call["type"], "hard");
    EXPECT_EQ(call["name"], "hard_4");
    EXPECT_EQ(call["id"], 4);
    EXPECT_EQ(call["attempt"], 2);
    EXPECT_EQ(call["gameplay"], true);
    EXPECT_EQ(call["reward"], nullptr);
    EXPECT_EQ(call["data"], progress);

    // 0.125 is exact in binary and therefore a true tie at two decimals. Rounding to even would
    // give "0.12".
    events.TrackMissionFailed(MissionMode::Normal, 12, 1, 0.125f);
    EXPECT_EQ(sdk.Last()["name"], "main_12");
    EXPECT_EQ(sdk.Last()["reason"], "hard_fail");
    EXPECT_EQ(sdk.Last()["data"]["gameplay_data"]["mission_progress"], "0.13") << "halves away from zero";
    EXPECT_EQ(sdk.Last()["data"]["progress_data"], progress["progress_data"]);
}

TEST_F(VantorAnalyticsTest, MonetisationReportsNameTheMissionOnlyDuringABattle) {
    // The location has not been set, so it is the main menu, and the data holds the progress and
    // nothing about a mission.
    events.TrackMonetisationClick(VantorAnalyticsConstants::NameInterstitialChoice,
                                  VantorAnalyticsConstants::TypeInterstitial);
    EXPECT_EQ(sdk.Last()["action"], "click");
    EXPECT_EQ(sdk.Last()["location"], "main_menu");
    EXPECT_EQ(sdk.Last()["type"], "interstitial");
    EXPECT_EQ(sdk.Last()["data"], progress);

    // In a battle the mission comes from the stage fake: index 2 gives "hard_3", and attempt 0 is
    // sent as 1.
    location.SetLocation(UIInteractionLocation::Gameplay);
    stages.selected = 2;
    stages.attempt = 0;
    stages.hard = true;
    stages.progress = 0.5f;
    events.TrackMonetisationImpression("shop");
    const Json& data = sdk.Last()["data"];
    // No type was passed, and it is sent as null instead of an empty text.
    EXPECT_EQ(sdk.Last()["type"], nullptr);
    EXPECT_EQ(data["mission_data"], (Json{{"mission_type", "hard"},
                                          {"mission_name", "hard_3"},
                                          {"mission_id", 3},
                                          {"mission_attempt", 1}}));
    EXPECT_EQ(data["gameplay_data"]["mission_progress"], "0.50");
    EXPECT_EQ(data["progress_data"], progress["progress_data"]);
    // Interstitials leave out the gameplay data even in the middle of a battle, unlike rewarded
    // videos.
    EXPECT_FALSE(events.BuildInterstitialAdditionalData().contains("gameplay_data"));

    // The hard stage set above is still selected, but a running endless mode takes precedence. The
    // cycle is used unchanged for the name, and wave 37 of a hundred gives "0.37".
    location.SetLocation(UIInteractionLocation::EndlessMode);
    endless.running = true;
    endless.cycle = 3;
    endless.runAttempt = 2;
    endless.wave = 37;
    const Json endlessData = events.BuildRewardedAdditionalData();
    EXPECT_EQ(endlessData["mission_data"]["mission_name"], "endless_3");
    EXPECT_EQ(endlessData["mission_data"]["mission_type"], "endless");
    EXPECT_EQ(endlessData["gameplay_data"]["mission_progress"], "0.37");

    // The location passed in wins over the tracked one, which is still the endless mode.
    events.TrackUiInteraction("patrol", VantorAnalyticsConstants::TypeMenuButton,
                              UIInteractionLocation::Shop);
    EXPECT_EQ(sdk.Last()["location"], "shop");
    EXPECT_EQ(sdk.Last()["data"], progress) << "interactions carry only the progress";
}

TEST_F(VantorAnalyticsTest, EndlessAndWaveMissions) {
    // The share of waves is capped: 150 gives "1.00" and not "1.50".
    events.TrackEndlessRunFailed(2, 1, 150);
    EXPECT_EQ(sdk.Last()["name"], "endless_2");
    EXPECT_EQ(sdk.Last()["data"]["gameplay_data"]["mission_progress"], "1.00");

    // The stage, 5, comes first and becomes the id; the wave, 3, becomes the name. The castle
    // health is expected as a percentage here, so 62.5 is not multiplied again.
    events.TrackWaveMissionCompleted(MissionMode::Hard, 5, 3, 2, 87, 62.5f);
    EXPECT_EQ(sdk.Last()["type"], "level_hard");
    EXPECT_EQ(sdk.Last()["name"], "3");
    EXPECT_EQ(sdk.Last()["id"], 5);
    EXPECT_EQ(sdk.Last()["data"]["gameplay_data"],
              (Json{{"reached_score", "87.00"}, {"castle_health", "62.50"}}));

    // From here on an endless run is active, which turns the type of a wave mission to
    // "level_endless" even though Hard is passed.
    endless.running = true;
    const Json cards{{"cards_data", Json{{"card_picked", "Fire"}, {"card_suggested", {"Fire", "Ice"}}}}};
    // The card data is merged next to the progress and does not replace it.
    events.TrackWaveMissionStep(MissionMode::Hard, 4, 12, 3, VantorAnalyticsConstants::StepLevelCard, &cards);
    EXPECT_EQ(sdk.Last()["type"], "level_endless") << "whatever the stage mode";
    EXPECT_EQ(sdk.Last()["step"], "level_card");
    EXPECT_EQ(sdk.Last()["data"]["cards_data"], cards["cards_data"]);
    EXPECT_TRUE(sdk.Last()["data"].contains("progress_data"));

    // Rank 17 and level 80 become the gameplay data. The reward keeps its name even when no items
    // are listed.
    events.TrackEndlessCycleCompleted(4, 2, 17, 80, std::nullopt);
    EXPECT_EQ(sdk.Last()["data"]["gameplay_data"], (Json{{"leaderboard_rank", 17}, {"max_level", 80}}));
    EXPECT_EQ(sdk.Last()["reward"], "endless_placement");

    // The day is sent as text, and the report is not marked as gameplay although the endless run
    // is still active.
    events.TrackDailyRewardStep(3, std::nullopt);
    EXPECT_EQ(sdk.Last()["type"], "live_ops");
    EXPECT_EQ(sdk.Last()["name"], "daily_reward");
    EXPECT_EQ(sdk.Last()["step"], "3");
    EXPECT_EQ(sdk.Last()["gameplay"], false);
}

TEST_F(VantorAnalyticsTest, ProductsSkipIgnoredAndMissingItems) {
    const AnalyticsItemInfo coins{false, "currency", "coins", AnalyticsProductType::VirtualCurrency};
    const AnalyticsItemInfo chest{false, "chest", "gold_chest", AnalyticsProductType::Item};
    // The leading true marks an item that is to be left out of reports.
    const AnalyticsItemInfo hidden{true, "hidden", "hidden", AnalyticsProductType::Item};

    // The ignored item and the null pointer are both skipped, but a list was given, so an empty
    // array is sent. Further down no list is given at all, and the result is null. The two cases
    // must stay distinct.
    events.TrackEconomy({"buy_chest", "shop", std::vector<AnalyticsItemAmount>{{&hidden, 5}, {nullptr, 2}}},
                        std::vector<AnalyticsItemAmount>{{&chest, 1}, {&coins, 50}});
    EXPECT_EQ(sdk.Last()["name"], "buy_chest");
    EXPECT_EQ(sdk.Last()["placement"], "shop");
    EXPECT_EQ(sdk.Last()["spent"], Json::array()) << "all ignored: an empty product, still sent";
    // The product type decides whether the name is stored under "item" or "currency", and the
    // order of the amounts is kept.
    EXPECT_EQ(sdk.Last()["received"], (Json{{{"item", "gold_chest"}, {"type", "chest"}, {"amount", 1}},
                                            {{"currency", "coins"}, {"type", "currency"}, {"amount", 50}}}));
    events.TrackEconomy({"free", "shop", std::nullopt});
    EXPECT_EQ(sdk.Last()["spent"], nullptr);
    EXPECT_EQ(sdk.Last()["received"], nullptr);

    // For an ignored item no call is made at all, so the count is compared and not the last call.
    const std::size_t before = sdk.calls.size();
    events.TrackInventoryBalance(hidden, 3);
    EXPECT_EQ(sdk.calls.size(), before);
    events.TrackInventoryBalance(chest, 3);
    EXPECT_EQ(sdk.Last()["event"], "item_balance");
    events.TrackInventoryBalance(coins, 40);
    EXPECT_EQ(sdk.Last()["event"], "currency_balance");
    EXPECT_EQ(sdk.Last()["balance"], 40);
}

TEST(VantorAnalyticsNames, AnalyticsNamesAreTrimmedLowerCaseWithUnderscores) {
    // Outer spaces are trimmed before the inner one becomes an underscore, and the empty part is
    // filled in as "unknown".
    EXPECT_EQ(VantorAnalyticsEvents::FormatCardUpgradePlacement(" Fire Mage ", ""),
              "card_upgrade_fire_mage_unknown");
    EXPECT_EQ(VantorAnalyticsEvents::ToAnalyticsName("  \t "), "unknown");
    // Each blank is replaced on its own, so a tab gives one underscore and two spaces give two.
    EXPECT_EQ(VantorAnalyticsEvents::ToAnalyticsName("Ice\tGolem  X"), "ice_golem__x");
    EXPECT_EQ(ToLowerString(UIInteractionLocation::EndlessMode), "endless_mode");
}

}  // namespace
}  // namespace quorvane
