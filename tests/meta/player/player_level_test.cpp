/*
 * Exercises levelling from experience to granted rewards. AddExperience only stores experience,
 * TryLevelUp turns it into levels and collects their rewards, and ClaimRewards, CompleteLevelUp or
 * the background event grants what is still waiting. Experience can itself be a reward, so a grant
 * may feed back into the same level system and start another round. The fixture records the raised
 * events in order, and the table it uses asks 100, 150 and then 200 experience.
 */
#include "engine/base/log.h"
#include "meta/player/player_level_system.h"
#include "meta/player/progression_world.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace quorvane::test {
namespace {

using ::testing::ElementsAre;

class PlayerLevel : public ProgressionTest {
  protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        // Routes granted experience items back into the level system; without this the 400
        // experience paid for passing level 2 would never reach it.
        rewards.AddApplier<ExperienceItemData>(
            [this](const Reward& reward) { level.AddExperience(reward.Amount()); });
        // Loaded before the handlers are connected, so the load itself leaves nothing in events.
        level.LoadData(0, 0);
        connections += level.OnLevelChanged.Connect([this] { events.push_back("level"); });
        connections += level.OnExperienceChanged.Connect([this] { events.push_back("experience"); });
        connections += level.OnLevelUpCompleted.Connect([this] { events.push_back("completed"); });
    }

    // Declared before level, whose constructor takes a reference to it.
    Event<> background;
    PlayerLevelSystem level{*progression.levels, rewards, background};
    std::vector<std::string> events;
    // Declared last and so destroyed first, while the events vector and the level system its
    // handlers belong to still exist.
    Connections connections;
};

TEST_F(PlayerLevel, ExperienceForTwoLevelsLevelsTwiceAndMergesBothLevelsRewards) {
    // 320 - 100 - 150 leaves 70, which is short of the 200 that level index 2 asks, so one
    // TryLevelUp stops there.
    level.AddExperience(320);
    EXPECT_EQ(level.CurrentLevelIndex(), 0);  // experience alone never levels up
    EXPECT_TRUE(level.TryLevelUp());
    EXPECT_EQ(level.PreviousLevelIndex(), 0);
    EXPECT_EQ(level.CurrentLevelIndex(), 2);
    EXPECT_EQ(level.CurrentExperience(), 70);
    EXPECT_EQ(level.RequiredExperience(), 200);
    // One experience event for the single AddExperience, then a level event for each level passed;
    // TryLevelUp adds no experience event of its own.
    EXPECT_THAT(events, ElementsAre("experience", "level", "level"));
    EXPECT_THAT(Amounts(level.GetRewards()), ElementsAre(30, 1));  // coins 10 + 20, gems 1
    EXPECT_FALSE(level.TryLevelUp());
}

TEST_F(PlayerLevel, ExactExperienceLevelsWithNothingLeftAndTheBarRemembersItsFill) {
    level.AddExperience(50);
    EXPECT_FLOAT_EQ(level.PreviousExperienceProgress(), 0.0f);
    level.AddExperience(50);
    // The previous progress is the fill before the latest gain: 50 of 100.
    EXPECT_FLOAT_EQ(level.PreviousExperienceProgress(), 0.5f);
    EXPECT_TRUE(level.TryLevelUp());
    EXPECT_EQ(level.CurrentLevelIndex(), 1);
    EXPECT_EQ(level.CurrentExperience(), 0);
}

TEST_F(PlayerLevel, LevelsPastTheTableRepeatItsLastEntry) {
    // Index 7 lies past the three-entry table, so the last entry applies: 200 experience needed,
    // 400 experience paid. One more point on 199 is exactly enough.
    level.LoadData(7, 199);
    EXPECT_EQ(level.RequiredExperience(), 200);
    level.AddExperience(1);
    EXPECT_TRUE(level.TryLevelUp());
    EXPECT_EQ(level.CurrentLevelIndex(), 8);
    EXPECT_THAT(Amounts(level.GetRewards()), ElementsAre(400));
    // Comparing addresses shows that a negative level yields the first table entry itself, not an
    // equal copy.
    EXPECT_EQ(&progression.levels->GetDataByLevel(-3), &progression.levels->LevelUpDataByLevel().front());
}

TEST_F(PlayerLevel, RewardsWaitThroughASecondLevelUpAndAreClaimedOnce) {
    level.AddExperience(100);
    level.TryLevelUp();
    level.AddExperience(150);
    level.TryLevelUp();  // before the first popup claimed: the first level's rewards stay
    // Coins 10 from the first level and 20 from the second are merged; the gem comes from the
    // second.
    EXPECT_THAT(Amounts(level.GetRewards()), ElementsAre(30, 1));

    EXPECT_THAT(Amounts(level.ClaimRewards(RewardDisplayMode::NONE)), ElementsAre(30, 1));
    EXPECT_FALSE(level.HasUnclaimedRewards());
    // A claim empties the waiting list, so neither a repeated claim nor CompleteLevelUp pays
    // again, and just one transaction is tracked.
    EXPECT_TRUE(level.ClaimRewards(RewardDisplayMode::NONE).empty());
    level.CompleteLevelUp();
    EXPECT_EQ(Held("item.coins"), 30);
    EXPECT_EQ(Held("item.gems"), 1);
    ASSERT_EQ(analytics.tracked.size(), 1u);
    EXPECT_EQ(analytics.tracked[0].event.TransactionName, "claim_player_level_up");
    EXPECT_EQ(analytics.tracked[0].event.Placement, "player_level_up");
}

TEST_F(PlayerLevel, APopupClosedBeforeItGrantedGrantsWhatIsLeftThenCompletes) {
    level.AddExperience(100);
    level.TryLevelUp();
    events.clear();
    level.CompleteLevelUp();
    EXPECT_EQ(Held("item.coins"), 10);
    EXPECT_FALSE(level.HasUnclaimedRewards());
    // The reward here is coins alone, yet closing still raises an experience event, and it comes
    // before completion is announced.
    EXPECT_THAT(events, ElementsAre("experience", "completed"));
}

TEST_F(PlayerLevel, GoingToTheBackgroundGrantsWhatIsLeftBeforeTheSave) {
    level.AddExperience(100);
    level.TryLevelUp();
    background();
    EXPECT_EQ(Held("item.coins"), 10);
    EXPECT_FALSE(level.HasUnclaimedRewards());
    // The second event finds nothing waiting, so the coins stay at 10.
    background();
    EXPECT_EQ(Held("item.coins"), 10);
}

TEST_F(PlayerLevel, AnExperienceRewardLevelsAgainAndItsRewardsWaitForTheirOwnPopup) {
    // Exactly enough to pass index 2 and reach 3 with nothing left over.
    level.LoadData(2, 200);
    ASSERT_TRUE(level.TryLevelUp());  // passing level 2 pays 400 experience
    // The menu checks after every experience change, as the popup's grant raises one.
    Connection menu = level.OnExperienceChanged.Connect([this] { level.TryLevelUp(); });
    // With FLOATING the experience is applied when the presenter lands it, so the level is still 3
    // after the claim.
    level.ClaimRewards(RewardDisplayMode::FLOATING);
    EXPECT_EQ(level.CurrentLevelIndex(), 3);
    // Landing adds 400 experience, and the handler above levels up inside that grant: 400 / 200 is
    // two levels, 3 to 5, which leaves 2 x 400 = 800 waiting.
    presenter.LandAll();
    EXPECT_EQ(level.CurrentLevelIndex(), 5);
    EXPECT_THAT(Amounts(level.GetRewards()), ElementsAre(800));
    // The first popup closes: it granted its own, so the next popup's rewards stay.
    level.CompleteLevelUp();
    EXPECT_THAT(Amounts(level.GetRewards()), ElementsAre(800));
    // The second popup closes early: its 800 experience is granted at once and reaches four more levels,
    // whose rewards wait for the popup after it.
    level.CompleteLevelUp();
    // 800 / 200 is four levels, 5 to 9, and 4 x 400 = 1600 waits in turn. CompleteLevelUp must not
    // grant these new rewards as well, or the chain would keep feeding itself.
    EXPECT_EQ(level.CurrentLevelIndex(), 9);
    EXPECT_THAT(Amounts(level.GetRewards()), ElementsAre(1600));
}

TEST_F(PlayerLevel, ALevelThatNeedsNoExperienceStopsTheLevelUp) {
    ProgressionContent& p = progression;
    p.Write(
        "zero/player_levels/zero.json",
        R"({"guid": "levels.zero", "levelUpDataByLevel": [{"experienceAmount": 100}, {"experienceAmount": 0}]})");
    // Stops the test if the extra table did not load, before the config looked up next is
    // dereferenced.
    ASSERT_TRUE(content.database.Load(std::filesystem::path(p._folder.Path("zero"))));
    const auto* zero = content.database.Find<PlayerLevelUpConfig>("levels.zero");
    PlayerLevelSystem broken(*zero, rewards, background);
    // 500 - 100 leaves 400 at index 1, whose requirement is 0. Subtracting zero would never use up
    // the rest, so levelling has to stop there instead of looping.
    broken.LoadData(0, 500);
    log::Capture capture;
    EXPECT_TRUE(broken.TryLevelUp());
    EXPECT_EQ(broken.CurrentLevelIndex(), 1);
    EXPECT_FALSE(broken.TryLevelUp());
    EXPECT_EQ(broken.CurrentLevelIndex(), 1);

    const std::vector<ContentError> errors = CheckPlayerRules(content.database);
    ASSERT_EQ(errors.size(), 1u);
    // The content check points at the array entry with the zero, so the mistake can be found in
    // the data before a player gets to that level.
    EXPECT_EQ(errors[0].path, "levelUpDataByLevel[1].experienceAmount");
}

}  // namespace
}  // namespace quorvane::test
