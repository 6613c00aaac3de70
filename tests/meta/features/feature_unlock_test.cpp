/*
 * Tests the feature unlock system together with the player level, stage and chest systems, from a
 * met requirement to an unlocked feature. Progress in those systems puts a feature on the pending
 * list and announces it; UnlockFeature then takes it off, switches its linked system on, makes its
 * tutorial pending and stores its guid. Start loads the saved progress first and initialises the
 * features last. Saved guids and the debug unlock switch must be in place before that call.
 */
#include "defs/debug/debugger_config.h"
#include "defs/debug/debugger_system.h"
#include "meta/features/feature_unlock_processors.h"
#include "meta/features/feature_unlock_system.h"
#include "meta/player/player_level_system.h"
#include "meta/player/progression_world.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace quorvane::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class FakeTutorials final : public PendingTutorials {
  public:
    void AddPendingTutorial(const std::string& guid) override { pending.push_back(guid); }
    std::vector<std::string> pending;
};

// Stores the flag of each unlock call: false when start-up switches the system on, true when
// UnlockFeature does.
class FakeLinkedSystem final : public IFeatureUnlockSystem {
  public:
    void UnlockFeature(bool isFirstUnlock) override { unlocks.push_back(isFirstUnlock); }
    std::vector<bool> unlocks;
};

class FeatureUnlocks : public ProgressionTest {
  protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        ASSERT_NE(progression.features, nullptr);
        // Linked before a test calls Start, because Initialize already switches on the systems of
        // features that are open by then.
        features.AddLinkedSystem(progression.features->DailyRewardsFeature(), daily);
        features.AddLinkedSystem(progression.features->PatrolRewardsFeature(), patrol);
        features.AddLinkedSystem(progression.features->HeroFeature(), heroes);
        added = features.OnPendingUnlockFeatureAdded.Connect(
            [this](FeatureItem& item) { announced.push_back(item.Data().Guid()); });
    }
    // The records load, then the start-up steps run in their order.
    void Start(int levelIndex = 0) {
        level.LoadData(levelIndex, 0);
        stages.Initialize();
        chests.LoadData({}, {});
        chests.Initialize();
        // Runs last, since the rules compare their requirements with the level, stages and chests
        // as they stand at this moment.
        features.Initialize();
    }
    FeatureItem& Item(const std::string& name) { return *features.GetFeatureItem("feature." + name); }
    std::vector<std::string> Pending() const {
        std::vector<std::string> guids;
        for (const FeatureItem* item : features.GetPendingUnlockFeatures())
            guids.push_back(item->Data().Guid());
        return guids;
    }
    void LevelUpTo(int index) {
        // The experience is granted once up front, and the loop ends only when the index is
        // reached, so index must lie within what it can pay for. Features turn pending at
        // CompleteLevelUp, after the loop.
        level.AddExperience(10000);
        while (level.CurrentLevelIndex() < index)
            level.TryLevelUp();
        level.CompleteLevelUp();
    }

    DebuggerConfig debuggerConfig;
    DebuggerSystem debugger{debuggerConfig, false};
    FakeTutorials tutorials;
    FakeLinkedSystem daily, patrol, heroes;
    // The order of these members matters: the processors are given the systems declared above
    // them, so they are built after them and destroyed before.
    FeatureUnlockSystem features{*progression.features, debugger, tutorials};
    Event<> background;
    PlayerLevelSystem level{*progression.levels, rewards, background};
    FakeStageChestCohort cohort;
    StageChestSystem chests{stages, rewards, cohort};
    LevelFeatureUnlockProcessor levelProcessor{features, level};
    StageFeatureUnlockProcessor stageProcessor{features, stages};
    StageChestFeatureUnlockProcessor chestProcessor{features, *progression.features, chests};
    std::vector<std::string> announced;
    Connection added;
};

TEST_F(FeatureUnlocks, AFreshProfileHasOnlyTheOpenFeaturesAndSwitchesTheirSystemsOn) {
    Start();
    EXPECT_TRUE(Item("open").IsUnlocked());
    for (const char* name : {"level2", "level4", "stage0", "stage3", "chests", "disabled"})
        EXPECT_FALSE(Item(name).IsUnlocked()) << name;
    // The open feature's system gets false even on a fresh profile, since it is switched on by
    // start-up and not by UnlockFeature.
    EXPECT_THAT(daily.unlocks, ElementsAre(false));
    EXPECT_THAT(patrol.unlocks, IsEmpty());
    EXPECT_THAT(heroes.unlocks, IsEmpty());
    EXPECT_THAT(Pending(), IsEmpty());
    EXPECT_EQ(features.GetFeatureItem("feature.none"), nullptr);
    // In collection order.
    EXPECT_EQ(features.FeatureItems().begin()->first, "feature.open");
}

TEST_F(FeatureUnlocks, SavedGuidsUnlockAtStartEvenADisabledFeatureAndRestoreTheirSystems) {
    features.UnlockedFeatureGuids() = {"feature.level2", "feature.disabled"};
    Start(5);
    EXPECT_TRUE(Item("level2").IsUnlocked());
    EXPECT_TRUE(Item("disabled").IsUnlocked());
    EXPECT_THAT(patrol.unlocks, ElementsAre(false));
    EXPECT_THAT(heroes.unlocks, ElementsAre(false));
    // Level 5 passed level 4 too: only that one waits to be announced.
    EXPECT_THAT(Pending(), ElementsAre("feature.level4"));
}

TEST_F(FeatureUnlocks, LevelFeaturesBecomePendingOnceTheLevelUpCompletes) {
    Start();
    level.AddExperience(10000);
    level.TryLevelUp();
    EXPECT_THAT(Pending(), IsEmpty());  // the popup has not closed yet
    level.CompleteLevelUp();
    EXPECT_THAT(Pending(), ElementsAre("feature.level2", "feature.level4"));
    EXPECT_THAT(announced, ElementsAre("feature.level2", "feature.level4"));
    // Pending twice is announced once.
    features.AddPendingUnlockFeature(Item("level2"));
    EXPECT_EQ(announced.size(), 2u);
}

TEST_F(FeatureUnlocks, UnlockingSwitchesTheSystemOnMakesTheTutorialPendingAndAppendsTheGuid) {
    Start();
    LevelUpTo(2);
    int statusChanges = 0;
    Connection watching =
        Item("level2").OnFeatureItemStatusChanged.Connect([&](const FeatureItem&) { ++statusChanges; });
    features.UnlockFeature(Item("level2"));
    EXPECT_TRUE(Item("level2").IsUnlocked());
    EXPECT_THAT(patrol.unlocks, ElementsAre(true));
    EXPECT_THAT(tutorials.pending, ElementsAre("feature.level2"));
    EXPECT_THAT(features.UnlockedFeatureGuids(), ElementsAre("feature.level2"));
    EXPECT_THAT(Pending(), ElementsAre("feature.level4"));
    EXPECT_EQ(statusChanges, 1);

    // Again: no status change, but the rest runs again.
    features.UnlockFeature(Item("level2"));
    EXPECT_EQ(statusChanges, 1);
    EXPECT_THAT(patrol.unlocks, ElementsAre(true, true));
    EXPECT_THAT(features.UnlockedFeatureGuids(), ElementsAre("feature.level2", "feature.level2"));

    // With tutorials ignored, unlocking level4 adds no third entry; the two present come from the
    // repeated level2 unlock.
    debugger.SetTutorialIgnore(true);
    features.UnlockFeature(Item("level4"));
    EXPECT_THAT(tutorials.pending, ElementsAre("feature.level2", "feature.level2"));
}

TEST_F(FeatureUnlocks, CompletingAStageMakesItsFeaturesPending) {
    Start();
    Finish(0.5f, 0.0f);
    EXPECT_THAT(Pending(), IsEmpty());
    // Stage 0 won: its first tier unlocks, then stage 1 becomes the furthest.
    Finish(1.0f, 0.0f);
    EXPECT_THAT(Pending(), ElementsAre("feature.chests", "feature.stage0"));
}

TEST_F(FeatureUnlocks, TheStageChestFeatureWaitsForAnUnclaimedTierAndStopsOnceUnlocked) {
    // The saved 0.3 for stage 0 is enough for an unclaimed chest tier, so the chest feature is
    // pending straight from Start.
    stages.LoadData(0, {}, StageValueMap{{0, 0.3f}}, {}, 0, {}, {}, {});
    Start();
    EXPECT_THAT(Pending(), ElementsAre("feature.chests"));
    features.UnlockFeature(Item("chests"));
    chests.ClaimAllRewards(StageModeType::NORMAL, 0, RewardDisplayMode::NONE);
    // Stage 0 is selected for the winning run. That run makes the stage feature pending, while the
    // unlocked chest feature does not return.
    stages.SetSelectedStageIndex(0);
    Finish(1.0f, 1.0f);
    EXPECT_THAT(Pending(), ElementsAre("feature.stage0"));
}

TEST_F(FeatureUnlocks, TheDebugSwitchUnlocksEverythingAndLeavesNothingPending) {
    debugger.SetFeatureUnlocked(true);
    // Level index 9 would meet the level requirements, yet the list stays empty because the switch
    // unlocks the features during Initialize. The systems therefore get false, as on a restore.
    Start(9);
    for (const auto& [guid, item] : features.FeatureItems())
        EXPECT_TRUE(item->IsUnlocked()) << guid;
    EXPECT_THAT(daily.unlocks, ElementsAre(false));
    EXPECT_THAT(patrol.unlocks, ElementsAre(false));
    EXPECT_THAT(heroes.unlocks, ElementsAre(false));
    EXPECT_THAT(Pending(), IsEmpty());
}

TEST_F(FeatureUnlocks, ASecondStartBuildsTheItemsAndRulesAnew) {
    Start();
    Finish(1.0f, 0.0f);
    // Starting again rebuilds the pending list from present progress, so the stage feature now
    // precedes the chests, the reverse of the order in which a live win adds them. The level-up
    // below shows that the new rules listen too.
    features.Initialize();
    EXPECT_THAT(Pending(), ElementsAre("feature.stage0", "feature.chests"));
    LevelUpTo(2);
    EXPECT_THAT(Pending(),
                ElementsAre("feature.stage0", "feature.chests", "feature.level2", "feature.level4"));
}

}  // namespace
}  // namespace quorvane::test
