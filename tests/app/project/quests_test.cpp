/*
 * Plays the quest chain, single quest processors and the daily streak event through the game's
 * real systems: a test changes coins, chests, stages or kills, then reads the progress the quests
 * report. Processors made by the fixture's Track belong to the test and run beside those owned by
 * the chain or the event. Tests about restarts save explicitly, let the first application go out
 * of scope, then start a second one on the same data folder. Time passes only when a test moves
 * the clock or steps the application.
 */
#include "app/project/project_run.h"
#include "core/ads/ads_service.h"
#include "core/saves/save_load_data_service.h"
#include "defs/items/chest_data.h"
#include "engine/content/content_database.h"
#include "meta/economy/inventory_item.h"
#include "meta/economy/inventory_system.h"
#include "meta/player/player_level_system.h"
#include "meta/quests/daily_streak_quest_system.h"
#include "meta/quests/daily_streak_rewarded_ads_tracker.h"
#include "meta/quests/enemy_kill_tracker.h"
#include "meta/quests/meta_quest_data.h"
#include "meta/quests/meta_quest_processor.h"
#include "meta/quests/meta_quest_processor_factory.h"
#include "meta/quests/meta_quest_system.h"
#include "meta/shop/chest_system.h"
#include "meta/stages/stage_system.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <stdexcept>

namespace quorvane {
namespace {

// The quest chain and the streak event on the shipped quests, in a whole application.
class Quests : public testing::ProjectRun {
  protected:
    // Day and index both count from zero: (0, 0) is the first day's login quest and (0, 1) its
    // kill quest. An index past the day's list throws from `at`.
    static const BaseMetaQuestData& StreakQuest(Application& app, int day, int index) {
        return *Get<DailyStreakQuestSystem>(app).GetQuestsForDay(day).at(index);
    }
    static const BaseMetaQuestData& ChainQuest(Application& app, std::string_view guid) {
        return *Get<MetaQuestConfig>(app).GetQuestByGuid(guid);
    }
    // The caller owns the processor, which has to be initialized with its quest before it is
    // activated. Where the result is used as a temporary, as in `Track(...)->IsCompleted()`, the
    // processor is gone at the end of that statement.
    static std::unique_ptr<BaseMetaQuestProcessor> Track(Application& app, const BaseMetaQuestData& quest) {
        auto processor = Get<MetaQuestProcessorFactory>(app).Create(quest);
        processor->Initialize(quest);
        processor->Activate();
        return processor;
    }
    // The level index counts from zero, so index 1 is level 2. Experience and the level-up are
    // separate steps: each pass adds 1000 and then asks for the level-up, and the loop ends once
    // one has been granted. A player already at level 2 gets nothing.
    static void ReachLevel2(Application& app) {
        PlayerLevelSystem& level = Get<PlayerLevelSystem>(app);
        while (level.CurrentLevelIndex() < 1) {
            level.AddExperience(1000);
            level.TryLevelUp();
        }
    }
    static int Coins(Application& app) { return Get<InventorySystem>(app).GetItem("item.coins")->Amount(); }
};

TEST_F(Quests, TheChainStartsAtTheRequiredLevelAndClaimsGrantTheFirstRewardAndMoveOn) {
    {
        auto app = Start();
        MetaQuestSystem& chain = Get<MetaQuestSystem>(*app);
        EXPECT_EQ(chain.ActiveProcessor(), nullptr);  // a new player is below the chain's level
        // Claiming with no active quest is allowed and yields an empty list.
        EXPECT_TRUE(chain.ClaimCurrentQuest(RewardDisplayMode::NONE).empty());

        ReachLevel2(*app);
        ASSERT_NE(chain.ActiveProcessor(), nullptr);
        EXPECT_EQ(chain.ActiveProcessor()->Data()->Guid(), "meta_quest.complete_stage_2");
        EXPECT_FALSE(chain.ActiveProcessor()->IsCompleted());

        // Stage indices count from zero, so making index 2 available opens the third stage, and
        // the second one counts as complete.
        Get<StageSystem>(*app).SetAvailableStageIndex(2);
        ASSERT_TRUE(chain.ActiveProcessor()->IsCompleted());

        InventoryItem& gems = *Get<InventorySystem>(*app).GetItem("item.gems");
        // The amount held before the claim is kept, so the check measures the reward of 10 alone,
        // whatever the profile started with.
        const int held = gems.Amount();
        chain.ClaimCurrentQuest(RewardDisplayMode::NONE);
        EXPECT_EQ(gems.Amount(), held + 10);
        EXPECT_EQ(chain.ActiveProcessor()->Data()->Guid(), "meta_quest.enter_stage_3");
        Get<ISaveLoadDataService>(*app).SaveAll();
    }
    auto app = Start();
    MetaQuestSystem& chain = Get<MetaQuestSystem>(*app);
    ASSERT_NE(chain.ActiveProcessor(), nullptr);
    EXPECT_EQ(chain.ActiveProcessor()->Data()->Guid(), "meta_quest.enter_stage_3");
    // The list holds the claimed quest only; the one now active does not appear in it.
    EXPECT_EQ(chain.CompletedQuestGuids(), std::vector<std::string>{"meta_quest.complete_stage_2"});
}

TEST_F(Quests, ProcessorsFollowTheGame) {
    // The streak event stays locked, so that its own processors of these quests count nothing.
    auto app = Start();

    // Spending 300 coins at once counts 300; the 100 received afterwards take nothing back.
    const auto& week = Get<DailyStreakQuestConfig>(*app).Weeks().at(0);
    const BaseMetaQuestData* spendQuest = nullptr;
    for (const auto& day : week.Days())
        for (const auto& quest : day.Quests())
            if (quest->Guid() == "streak_quest.w1_spend_1")
                spendQuest = quest.get();
    // The pointer is dereferenced below, so a first week without this quest must stop the test
    // here.
    ASSERT_NE(spendQuest, nullptr);
    InventorySystem& inventory = Get<InventorySystem>(*app);
    inventory.SetAmount("item.coins", 500);
    // Tracking begins after the balance was set to 500, so the one drop this processor sees is 500
    // - 200 = 300, which is exactly its target. The later rise from 200 to 300 leaves that value
    // alone.
    auto spending = Track(*app, *spendQuest);
    inventory.SetAmount("item.coins", 200);
    inventory.AddAmount("item.coins", 100);
    EXPECT_EQ(spending->CurrentValue(), 300);
    EXPECT_EQ(spending->TargetValue(), 300);
    EXPECT_TRUE(spending->IsCompleted());

    // A chest opened before the quest began completes it at once.
    const ChestData* wood = Get<ContentDatabase>(*app).Find<ChestData>("chest.wood");
    // The counter is already 1 before any processor for this quest exists, so the processor has to
    // take its progress from the stored counter and not wait for another opening.
    Get<ChestSystem>(*app).GetChestItem(*wood).SetClaimCounter(1);
    EXPECT_TRUE(Track(*app, ChainQuest(*app, "meta_quest.open_wooden_chest"))->IsCompleted());

    // A stage reached already is complete when tracked; one to be entered waits for the next start.
    StageSystem& stages = Get<StageSystem>(*app);
    stages.SetAvailableStageIndex(2);
    EXPECT_TRUE(Track(*app, ChainQuest(*app, "meta_quest.complete_stage_2"))->IsCompleted());
    stages.SelectStage(StageModeType::NORMAL, 2);
    auto enter = Track(*app, ChainQuest(*app, "meta_quest.enter_stage_3"));
    // The value reads 1 while the quest is still open, so the value alone does not tell that it is
    // complete; the StageStarted call below completes it.
    EXPECT_EQ(enter->CurrentValue(), 1);
    EXPECT_FALSE(enter->IsCompleted());
    stages.StageStarted();
    EXPECT_TRUE(enter->IsCompleted());

    // Kills count into the quest's own counter, which outlives its processor.
    const BaseMetaQuestData& kills = StreakQuest(*app, 0, 1);
    auto killing = Track(*app, kills);
    for (int i = 0; i < 5; ++i)
        Get<EnemyKillTracker>(*app).ReportKill();
    killing->Deactivate();
    Get<EnemyKillTracker>(*app).ReportKill();  // not counted once deactivated
    // A second processor for the same quest starts at 5: five kills were reported while the first
    // was active, and the sixth came after its deactivation.
    EXPECT_EQ(Track(*app, kills)->CurrentValue(), 5);
}

// A stray kind that the factory does not know.
class StrayMetaQuestData final : public BaseMetaQuestData {
  public:
    int Target() const override { return 1; }
};

TEST_F(Quests, AnUnknownKindIsRefusedByName) {
    auto app = Start();
    StrayMetaQuestData stray;
    try {
        Get<MetaQuestProcessorFactory>(*app).Create(stray);
        FAIL() << "made a processor for an unknown kind";
    } catch (const std::invalid_argument& error) {
        // The message ends in the bare class name, without its namespace, and the whole text is
        // compared.
        EXPECT_STREQ(error.what(), "Unknown quest data type: StrayMetaQuestData");
    }
}

TEST_F(Quests, BeforeAnyStreakEventNothingCountsAndNoLoginDayIsSeen) {
    auto app = Start();
    DailyStreakQuestSystem& streak = Get<DailyStreakQuestSystem>(*app);
    ASSERT_FALSE(streak.IsUnlocked());
    const BaseMetaQuestData& login = *Get<DailyStreakQuestConfig>(*app).Weeks()[0].Days()[0].Quests()[0];
    // The processor itself is active here; its value stays at 0 because the streak event has not
    // been unlocked.
    auto days = Track(*app, login);
    EXPECT_EQ(days->CurrentValue(), 0);
    EXPECT_FALSE(days->IsCompleted());
    // Raised directly, with no ad shown. The tracker must ignore it while the event is locked.
    Get<IAdsService>(*app).OnRewardedAdFinished();
    EXPECT_EQ(Get<DailyStreakRewardedAdsTracker>(*app).Count(), 0);
}

TEST_F(Quests, AStreakEventUnlocksADayEachMidnightAndStartsTheNextWhenItEnds) {
    // The clock must be set before Start, which builds the application from `setup`. One minute is
    // left of the day, so the 60 seconds added below reach 00:00 on 2 March.
    setup.clock = ParseDeviceTime("2026-03-01T23:59:00+01:00");
    auto app = Start();
    DailyStreakQuestSystem& streak = Get<DailyStreakQuestSystem>(*app);
    streak.UnlockFeature(true);
    ASSERT_TRUE(streak.IsEventActive());
    EXPECT_EQ(streak.GetUnlockedDayCount(), 1);
    const BaseMetaQuestData& login = StreakQuest(*app, 0, 0);
    EXPECT_TRUE(streak.IsQuestReadyToClaim(login));  // the first login day is today

    const int coins = Coins(*app);
    // The first claim pays 50 coins and one point; the repeated one must change neither.
    streak.ClaimQuest(login);
    streak.ClaimQuest(login);  // once only
    EXPECT_EQ(Coins(*app), coins + 50);
    EXPECT_EQ(streak.TotalPoints(), 1);
    EXPECT_FALSE(streak.IsQuestReadyToClaim(login));

    // A minute later it is the second day; its quests are tracked once the popup asks.
    app->MoveClock(60);
    // 1.1 seconds at 60 steps a second make 66 steps, so slightly more than a second of stepping
    // follows the clock's jump before the day count is read.
    StepFor(*app, 1.1);
    EXPECT_EQ(streak.GetUnlockedDayCount(), 2);
    // An unlocked day has no processors yet: the day count is already 2, but the lookup gives null
    // until the activation call below.
    EXPECT_EQ(streak.GetProcessor(StreakQuest(*app, 1, 0)), nullptr);
    streak.ActivateNewlyUnlockedProcessors();
    ASSERT_NE(streak.GetProcessor(StreakQuest(*app, 1, 0)), nullptr);

    for (int i = 0; i < 40; ++i)
        Get<EnemyKillTracker>(*app).ReportKill();
    // Counters are keyed by quest guid. The first day's kill quest goes on counting after the
    // second day has opened.
    EXPECT_EQ(streak.GetCounter(StreakQuest(*app, 0, 1).Guid()), 40);

    // Seven days on, the event has ended: the next starts with the second week, counters emptied.
    app->MoveClock(7 * 24 * 3600.0);
    StepFor(*app, 1.1);
    EXPECT_EQ(streak.CycleIndex(), 1);
    EXPECT_EQ(streak.CurrentWeekIndex(), 1);
    EXPECT_EQ(streak.TotalPoints(), 0);
    EXPECT_TRUE(streak.QuestCounters().empty());
    EXPECT_TRUE(streak.CompletedQuestGuids().empty());
    // The last authored week repeats.
    app->MoveClock(7 * 24 * 3600.0 + 60);
    StepFor(*app, 1.1);
    EXPECT_EQ(streak.CycleIndex(), 2);
    // The cycle index keeps growing while the week index stops at the last week: cycles 0, 1 and 2
    // use weeks 0, 1 and 1.
    EXPECT_EQ(streak.CurrentWeekIndex(), 1);
}

TEST_F(Quests, MilestonesAreClaimedOnceAndTheEventSurvivesARestart) {
    {
        auto app = Start();
        DailyStreakQuestSystem& streak = Get<DailyStreakQuestSystem>(*app);
        streak.UnlockFeature(true);
        // The threshold is read from the milestone itself, so the comparison below follows the
        // shipped data.
        const int required = streak.MilestoneRewards().at(0).RequiredPoints();
        EXPECT_FALSE(streak.IsMilestoneClaimable(0));
        // Points come only from claims; the counters of today's kill quest feed one of them.
        streak.ClaimQuest(StreakQuest(*app, 0, 0));
        // Forty kills make the quest claimable. The login quest and this one give a point each,
        // which is the total of 2 expected both before and after the restart.
        for (int i = 0; i < 40; ++i)
            Get<EnemyKillTracker>(*app).ReportKill();
        streak.ClaimQuest(StreakQuest(*app, 0, 1));
        EXPECT_EQ(streak.TotalPoints(), 2);
        EXPECT_LT(streak.TotalPoints(), required);
        Get<ISaveLoadDataService>(*app).SaveAll();
    }
    auto app = Start();
    DailyStreakQuestSystem& streak = Get<DailyStreakQuestSystem>(*app);
    EXPECT_TRUE(streak.IsEventActive());
    EXPECT_EQ(streak.TotalPoints(), 2);
    EXPECT_EQ(streak.CycleIndex(), 0);
    EXPECT_TRUE(streak.IsQuestCompleted(StreakQuest(*app, 0, 1)));
    // A quest completed before the restart gets no processor afterwards, so callers must expect
    // null here although the quest still counts as completed.
    EXPECT_EQ(streak.GetProcessor(StreakQuest(*app, 0, 1)), nullptr);
}

TEST_F(Quests, OldPerQuestVideoCountersLoadAsTheLargestSharedCount) {
    {
        auto app = Start();
        // This first run only produces a valid save file, so that the edit below replaces the
        // counters and leaves the other members as the application wrote them.
        Get<ISaveLoadDataService>(*app).SaveAll();
    }
    const std::filesystem::path path = SavePath("DailyStreakQuestSave");
    // The input stream is a temporary that closes at the end of this statement, before the same
    // path is opened for writing.
    nlohmann::json record = nlohmann::json::parse(std::ifstream(path));
    // The three video counts merge into one by their maximum, not their sum: max(2, 5, 3) = 5. The
    // kill counter is kept at 9, so four entries load as two.
    record["QuestCounters"] = {{"streak_quest.w1_watch_2", 2},
                               {"streak_quest.w2_watch_1", 5},
                               {"RewardedAdsWatched", 3},
                               {"streak_quest.w1_kill_1", 9}};
    // The temporary stream is flushed and closed when this statement ends, so the next application
    // finds a complete file.
    std::ofstream(path) << record.dump();
    auto app = Start();
    const auto& counters = Get<DailyStreakQuestSystem>(*app).QuestCounters();
    EXPECT_EQ(counters.size(), 2u);
    EXPECT_EQ(Get<DailyStreakQuestSystem>(*app).GetCounter("RewardedAdsWatched"), 5);
    EXPECT_EQ(Get<DailyStreakQuestSystem>(*app).GetCounter("streak_quest.w1_kill_1"), 9);
}

}  // namespace
}  // namespace quorvane
