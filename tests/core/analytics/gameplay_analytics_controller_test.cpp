/*
 * Raises the events of a battle scene through fakes and reads back the mission calls that the
 * controller sends by way of the real event builder. Waves, upgrade picks, mystery cards and run
 * ends each have their own source, while stage and endless state is read from shared fakes. State
 * has to be set before the event is raised, because the controller reads it at that moment.
 * Indices in the fakes count from zero and most reported numbers from one.
 */
#include "core/analytics/gameplay_analytics_controller.h"

#include "core/analytics/analytics_location.h"
#include "core/analytics/battle_progress.h"
#include "core/analytics/vantor_analytics_events.h"
#include "core/fakes/fake_progress.h"
#include "core/fakes/recording_analytics.h"
#include "engine/base/log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvane {
namespace {

// Plain fields stand behind the getters, so a test can change the scores between the start and the
// end of a wave.
struct FakeWaves final : IBattleWaves {
    int wave = 0, health = 100;
    float castle = 1;
    Event<> started, completed;
    int WaveIndex() const override { return wave; }
    int GetCurrentHealthPercent() const override { return health; }
    float CastleHealthFraction() const override { return castle; }
    Event<>& OnWaveStarted() override { return started; }
    Event<>& OnWaveCompleted() override { return completed; }
};

// Serves for both the level cards and the boss chest, which differ in the step name they are
// reported under.
struct FakePicks final : IUpgradePicks {
    std::vector<std::string> offered;
    Event<const std::string&> applied;
    Event<const std::string&>& OnUpgradeApplied() override { return applied; }
    std::vector<std::string> ActiveUpgradesSelection() const override { return offered; }
};

// A claim carries an index into the cards, so these must be filled before the event is raised.
struct FakeMysteryShop final : IMysteryCardShop {
    std::vector<std::string> cards;
    Event<int> claimed;
    Event<int>& OnCardClaimed() override { return claimed; }
    std::vector<std::string> GeneratedCards() const override { return cards; }
};

struct FakeRunEnd final : IEndlessRunEnd {
    Event<EndlessRunEndReason> ended;
    Event<EndlessRunEndReason>& OnRunEnded() override { return ended; }
};

class GameplayAnalyticsTest : public ::testing::Test {
  protected:
    GameplayAnalyticsTest() {
        location.SetLocation(UIInteractionLocation::Gameplay);
        // Selected index 3 is reported as stage 4, and one earlier attempt makes this the second:
        // the "4 2" at the end of the expected strings.
        stages.selected = 3;
        stages.attempt = 1;
    }
    std::vector<std::string> Events() const { return sdk.Events(); }
    // "type name id attempt" of a mission call.
    static std::string Mission(const Json& call) {
        return call["type"].get<std::string>() + " " + call["name"].get<std::string>() + " " +
               std::to_string(call["id"].get<int>()) + " " + std::to_string(call["attempt"].get<int>());
    }

    testing::RecordingAnalytics sdk;
    AnalyticsUILocationTracker location;
    testing::FakeLevel level;
    testing::FakeStages stages;
    testing::FakeEndless endless;
    VantorAnalyticsEvents vantor{sdk, location, level, stages, endless};
    FakeWaves waves;
    FakePicks upgrades, bossChest;
    FakeMysteryShop mysteryShop;
    FakeRunEnd runEnd;
    // Subscribes to the fakes as it is built and refers to them from then on, so it is declared
    // after them and destroyed before them.
    GameplayAnalyticsController controller{
        vantor, stages, endless, {waves, upgrades, bossChest, mysteryShop, runEnd}};
};

TEST_F(GameplayAnalyticsTest, EachWaveIsAMissionOfTheStageWithItsScoresAtTheEnd) {
    waves.wave = 4;
    waves.started.Raise();
    // Changed after the start, so the scores must be those at completion. The health is a
    // percentage already, while the castle is a fraction: 0.62 becomes "62.00".
    waves.health = 75;
    waves.castle = 0.62f;
    waves.completed.Raise();
    stages.finished.Raise(1);
    ASSERT_EQ(Events(), (std::vector<std::string>{"mission_started", "mission_completed"}))
        << "a win fails nothing";
    EXPECT_EQ(Mission(sdk.calls[0]), "level 5 4 2");
    EXPECT_EQ(sdk.calls[1]["data"]["gameplay_data"],
              (Json{{"reached_score", "75.00"}, {"castle_health", "62.00"}}));

    // The hard flag changes the type alone. A finish below 1 with a wave still open fails that
    // wave.
    stages.hard = true;
    waves.started.Raise();
    stages.finished.Raise(0.5f);
    EXPECT_EQ(sdk.Last()["event"], "mission_failed");
    EXPECT_EQ(Mission(sdk.Last()), "level_hard 5 4 2");
    EXPECT_EQ(sdk.Last()["reason"], "hard_fail");
}

TEST_F(GameplayAnalyticsTest, AnAbandonedStageIsNotReportedAsFailedAsWell) {
    waves.started.Raise();
    // An abandoned run raises both events, in this order. The first sets a flag that swallows the
    // finish after it, and the second finish shows that the flag has been used up.
    stages.abandoned.Raise(0.3f);
    stages.finished.Raise(0.3f);
    EXPECT_EQ(Events(), (std::vector<std::string>{"mission_started", "mission_abandoned"}));
    stages.finished.Raise(0.3f);
    EXPECT_EQ(sdk.Last()["event"], "mission_failed") << "the flag lasts for one run";
}

TEST_F(GameplayAnalyticsTest, PicksAreWaveStepsThatNameThePickAndWhatWasOffered) {
    waves.wave = 2;
    upgrades.offered = {"Sharp Arrows", "Iron Walls", "Haste"};
    upgrades.applied.Raise("Iron Walls");
    bossChest.applied.Raise("Fire Rune");
    // Index 1 picks "Archer". The two cards on the table are not reported as suggested, so that
    // list stays empty.
    mysteryShop.cards = {"Knight", "Archer"};
    mysteryShop.claimed.Raise(1);
    {
        log::Capture capture;
        // Index 2 lies past the two cards. It is logged and dropped, which leaves three calls.
        mysteryShop.claimed.Raise(2);
        EXPECT_TRUE(capture.Contains("not reported"));
    }
    ASSERT_EQ(sdk.calls.size(), 3u);
    const char* steps[] = {"level_card", "rune", "mystery_card"};
    const Json cards[] = {
        Json{{"card_picked", "Iron Walls"}, {"card_suggested", {"Sharp Arrows", "Iron Walls", "Haste"}}},
        Json{{"card_picked", "Fire Rune"}, {"card_suggested", Json::array()}},
        Json{{"card_picked", "Archer"}, {"card_suggested", Json::array()}}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(sdk.calls[i]["event"], "mission_step");
        EXPECT_EQ(sdk.calls[i]["step"], steps[i]);
        EXPECT_EQ(Mission(sdk.calls[i]), "level 3 4 2");
        EXPECT_EQ(sdk.calls[i]["data"]["cards_data"], cards[i]) << steps[i];
        EXPECT_TRUE(sdk.calls[i]["data"].contains("progress_data"));
    }
}

TEST_F(GameplayAnalyticsTest, AnEndlessRunReportsItsWavesByCycleAndHowItEnded) {
    // In an endless run the id is the cycle, here 3, and not stage 4. The run attempt is sent as
    // it is, while the wave is still raised by one: 150 gives "151".
    endless.running = true;
    endless.cycle = 3;
    endless.runAttempt = 2;
    waves.wave = 150;
    waves.started.Raise();
    EXPECT_EQ(Mission(sdk.Last()), "level_endless 151 3 2");
    // Each end closes two missions, first the run and then the open wave. With the wave start that
    // makes 1 + 2 + 2 = 5 calls. A defeat counts as failed, a surrender as abandoned.
    runEnd.ended.Raise(EndlessRunEndReason::DEFEAT);
    runEnd.ended.Raise(EndlessRunEndReason::SURRENDER);
    ASSERT_EQ(sdk.calls.size(), 5u);
    EXPECT_EQ(sdk.calls[1]["event"], "mission_failed");
    EXPECT_EQ(Mission(sdk.calls[1]), "endless endless_3 3 2");
    // Progress is a share of a hundred waves, capped at 1, so 150 waves read "1.00".
    EXPECT_EQ(sdk.calls[1]["data"]["gameplay_data"]["mission_progress"], "1.00");
    EXPECT_EQ(sdk.calls[2]["event"], "mission_failed");
    EXPECT_EQ(Mission(sdk.calls[2]), "level_endless 151 3 2");
    EXPECT_EQ(sdk.calls[3]["event"], "mission_abandoned");
    EXPECT_EQ(sdk.calls[3]["type"], "endless");
    EXPECT_EQ(sdk.calls[4]["event"], "mission_abandoned");
    EXPECT_EQ(sdk.calls[4]["type"], "level_endless");
}

TEST_F(GameplayAnalyticsTest, NothingIsReportedOnceTheSceneIsDisposed) {
    controller.Dispose();
    waves.started.Raise();
    waves.completed.Raise();
    stages.abandoned.Raise(0.1f);
    stages.finished.Raise(0.1f);
    upgrades.applied.Raise("Haste");
    bossChest.applied.Raise("Rune");
    // A valid card is in place, so the silence comes from Dispose and not from the range check.
    mysteryShop.cards = {"Knight"};
    mysteryShop.claimed.Raise(0);
    runEnd.ended.Raise(EndlessRunEndReason::DEFEAT);
    EXPECT_TRUE(sdk.calls.empty());
}

}  // namespace
}  // namespace quorvane
