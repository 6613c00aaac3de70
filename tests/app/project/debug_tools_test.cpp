// The debug tools in the whole game: each scripted unlock action brings a fresh profile to its goal, the
// debug service holds the options of the scene that runs, and the options act on the real systems.

#include "app/project/project_run.h"
#include "battle/run/gameplay_state_machine.h"
#include "battle/run/states/defeat_state.h"
#include "battle/waves/wave_system.h"
#include "defs/cards/unit_card_item_data.h"
#include "defs/features/feature_unlock_config.h"
#include "engine/platform/platform.h"
#include "engine/platform/preferences.h"
#include "meta/arena/arena_ticket_system.h"
#include "meta/cards/unit_card_system.h"
#include "meta/endless/endless_mode_system.h"
#include "meta/endless/endless_ticket_system.h"
#include "meta/features/feature_item.h"
#include "meta/features/feature_unlock_system.h"
#include "meta/player/player_level_system.h"
#include "meta/stages/stage_system.h"
#include "meta/tutorials/menu_tutorial_system.h"
#include "tools/debug/debug_service.h"
#include "tools/debug/menu_state_debug_container.h"
#include "tools/debug/play_state_debug_containers.h"
#include "tools/debug/scripted_unlock_actions.h"
#include "tools/options/debug_options_panel.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace quorvane {
namespace {

// Each test begins in a game started by its own body, so a test must reach its goal from whatever
// that start holds. The helpers are static and take the application, because some tests destroy
// one game and start another.
class DebugTools : public testing::ProjectRun {
  protected:
    // A feature the system doesn't list counts as locked: the lookup gives null, and the null
    // check comes before the dereference. A missing feature therefore shows up as a failed
    // expectation, not a crash.
    static bool IsUnlocked(Application& app, const Ref<FeatureItemData>& feature) {
        const FeatureItem* item = Get<FeatureUnlockSystem>(app).GetFeatureItem(feature->Guid());
        return item != nullptr && item->IsUnlocked();
    }
    // This is a stage index and not a count, read anew at each call, so values taken before and
    // after an action can be compared.
    static int LastNormalStage(Application& app) {
        return Get<StageSystem>(app).GetModeData(StageModeType::NORMAL).LastAvailableIndex;
    }
    // Every feature open and no tutorial waiting, as each action leaves the profile.
    static void ExpectFeaturesOpenAndNoTutorial(Application& app) {
        // EXPECT lets the loop run on after a failure, so one run names every feature still locked
        // by its guid.
        for (const auto& [guid, item] : Get<FeatureUnlockSystem>(app).FeatureItems())
            EXPECT_TRUE(item->IsUnlocked()) << guid;
        EXPECT_TRUE(Get<MenuTutorialSystem>(app).GetPendingTutorials().empty());
    }
    // This asks just whether the folder exists. An emptied folder still counts as a saved game
    // here, which is why the wipe test also looks inside it.
    bool SavedGame() const { return std::filesystem::exists(DataFolder() / "Saves"); }
};

TEST_F(DebugTools, TheArenaActionOpensTheArenaWithFullTickets) {
    auto app = Start();
    const FeatureUnlockConfig& features = Get<FeatureUnlockConfig>(*app);
    // The feature has to start locked, or the check after the action would prove nothing.
    ASSERT_FALSE(IsUnlocked(*app, features.PvpArenaFeature()));
    Get<ArenaUnlockDebugAction>(*app).Execute();
    EXPECT_TRUE(IsUnlocked(*app, features.PvpArenaFeature()));
    // Strictly greater: the last available stage must lie beyond the feature's own stage index,
    // and reaching that index is not enough.
    EXPECT_GT(LastNormalStage(*app), features.PvpArenaFeature()->StageIndex());
    // Level indices start at zero in a fresh profile, so 24 is the twenty-fifth level.
    EXPECT_EQ(Get<PlayerLevelSystem>(*app).CurrentLevelIndex(), 24);
    EXPECT_TRUE(Get<ArenaTicketSystem>(*app).IsMaxTickets());
    ExpectFeaturesOpenAndNoTutorial(*app);
    EXPECT_TRUE(SavedGame());

    // A second run keeps the progress: the stages are not played again.
    const int stages = LastNormalStage(*app);
    Get<ArenaUnlockDebugAction>(*app).Execute();
    EXPECT_EQ(LastNormalStage(*app), stages);
}

TEST_F(DebugTools, TheEndlessActionOpensTheEndlessModeWithItsCycleRunning) {
    auto app = Start();
    ASSERT_FALSE(Get<EndlessModeSystem>(*app).IsUnlocked());
    Get<EndlessModeUnlockDebugAction>(*app).Execute();
    EXPECT_TRUE(Get<EndlessModeSystem>(*app).IsUnlocked());
    EXPECT_TRUE(Get<EndlessModeSystem>(*app).IsEventActive());
    // Reaching the target index is enough here, unlike the arena and hard mode checks, which want
    // a stage beyond the feature's own.
    EXPECT_GE(LastNormalStage(*app), EndlessModeUnlockDebugAction::TARGET_STAGE_INDEX);
    EXPECT_EQ(Get<PlayerLevelSystem>(*app).CurrentLevelIndex(), 14);
    EXPECT_TRUE(Get<EndlessTicketSystem>(*app).IsMaxTickets());
    ExpectFeaturesOpenAndNoTutorial(*app);
}

TEST_F(DebugTools, TheHardModeActionOpensTheHardModeAtLevelIndexEightFromAnyLevel) {
    auto app = Start();
    const FeatureUnlockConfig& features = Get<FeatureUnlockConfig>(*app);
    // The level starts above the goal on purpose: going from 20 to 8 shows that the action sets
    // the level and doesn't merely raise it.
    Get<PlayerLevelSystem>(*app).LoadData(20, 0);
    Get<HardModeUnlockDebugAction>(*app).Execute();
    EXPECT_TRUE(IsUnlocked(*app, features.HardModeFeature()));
    EXPECT_GT(LastNormalStage(*app), features.HardModeFeature()->StageIndex());
    EXPECT_EQ(Get<PlayerLevelSystem>(*app).CurrentLevelIndex(), 8);
    ExpectFeaturesOpenAndNoTutorial(*app);
}

TEST_F(DebugTools, TheLegendaryActionEarnsALegendaryCardOverAPerfectRun) {
    auto app = Start();
    // The lambda searches the unlocked cards at each call, so the same question can be asked
    // before and after the action.
    const auto legendaryUnlocked = [&] {
        for (const UnitCardItem* card : Get<UnitCardSystem>(*app).UnlockedItems())
            if (card->Data().Rarity() == RarityType::LEGENDARY)
                return true;
        return false;
    };
    ASSERT_FALSE(legendaryUnlocked());
    Get<LegendaryCardUnlockDebugAction>(*app).Execute();
    EXPECT_TRUE(legendaryUnlocked());
    // The action may end on different stages, so the test checks a range: above 0, which shows
    // that stages were played, and at most the length of the perfect run.
    EXPECT_LE(LastNormalStage(*app), LegendaryCardUnlockDebugAction::PERFECT_RUN_STAGES);
    EXPECT_GT(LastNormalStage(*app), 0);
    ExpectFeaturesOpenAndNoTutorial(*app);
}

// The menu registers its options; a stage run replaces them with its own, and its loss records the share
// of the waves asked for.
TEST_F(DebugTools, EachSceneRegistersItsOptionsAndAStageLossRecordsItsCompletion) {
    auto app = Start("MenuScene");
    DebugService& service = Get<DebugService>(*app);
    // The container's concrete type tells which scene registered it. The cast gives null both when
    // nothing is registered and when another scene's container is current.
    auto* menu = dynamic_cast<MenuStateDebugContainer*>(service.CurrentContainer());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(Get<DebugOptionsPanel>(*app).Container(), menu);
    EXPECT_TRUE(menu->Write("Money", 1234));
    EXPECT_EQ(menu->Read("Money"), 1234);
    // The write of 99 succeeds, yet the ticket system then holds 10: the option goes through the
    // system's own limit and doesn't force the raw number in.
    EXPECT_TRUE(menu->Write("EndlessTickets", 99));
    EXPECT_EQ(Get<EndlessTicketSystem>(*app).TicketAmount(), 10);
    // The first game must be gone before the second starts, since assigning straight over it would
    // build the new one while the old still ran. The service reference and the menu pointer are
    // dead from here on.
    app.reset();

    app = Start("AnimatedVantorLogoScene");
    StagePlayStateDebugContainer* stage = nullptr;
    // The wait also ends after 60 seconds of unscaled time, so a stage that never comes can't hang
    // the test. A timeout satisfies this condition too, and the null check below tells the two
    // apart.
    ASSERT_TRUE(app->RunUntil([&] {
        stage = dynamic_cast<StagePlayStateDebugContainer*>(Get<DebugService>(*app).CurrentContainer());
        return stage != nullptr || app->Time().unscaledTime > 60;
    }));
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(Get<DebugOptionsPanel>(*app).Container(), stage);
    StepFor(*app, 1);
    WaveSystem& waves = stage->Waves();
    ASSERT_TRUE(stage->Press("Lose_40_Percent"));
    EXPECT_TRUE(stage->StateMachine().IsState<DefeatState>());
    EXPECT_FLOAT_EQ(waves.TotalCompletionRate(), 0.4f);
    // The cast drops the fraction: 10 waves give index 4, and 12 waves give 4.8, which also
    // becomes 4.
    EXPECT_EQ(waves.WaveIndex(), static_cast<int>(static_cast<float>(waves.WavesAmount()) * 0.4f));
}

// The wipe leaves no save and no preference, and the quit it asks for writes none on the way out.
TEST_F(DebugTools, ClearAllDataLeavesNoSaveNoPreferenceAndQuits) {
    auto app = Start("MenuScene");
    app->GetPlatform().Prefs().SetInt("Some_Key", 3);
    auto* menu = dynamic_cast<MenuStateDebugContainer*>(Get<DebugService>(*app).CurrentContainer());
    ASSERT_NE(menu, nullptr);
    // The unlock is there to produce a save. Without one on disk beforehand, finding none after
    // the wipe would say nothing.
    ASSERT_TRUE(menu->Press("UnlockArena"));
    ASSERT_TRUE(SavedGame());
    ASSERT_TRUE(menu->Press("ClearAllData"));
    EXPECT_TRUE(app->GetPlatform().IsQuitRequested());
    // The game runs on for half a second after the quit request, so anything written late would be
    // caught by the checks below.
    StepFor(*app, 0.5);
    EXPECT_FALSE(app->GetPlatform().Prefs().HasKey("Some_Key"));
    const std::filesystem::path saves = DataFolder() / "Saves";
    // The wipe may remove the folder or leave it empty. The existence check must come first,
    // because is_empty throws on a missing path.
    EXPECT_TRUE(!std::filesystem::exists(saves) || std::filesystem::is_empty(saves));
}

}  // namespace
}  // namespace quorvane
