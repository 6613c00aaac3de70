// The battle's debug settings switched on in the whole game. A development run (--dev) applies them as the
// stage starts: the game speed with its frame rate and physics step, the camera's moves made at once, the
// rune aid following its rune, and the forced stage's own debug settings (its heroes at their levels and
// their cards, the extra cards, the cards' level, the player upgrades counted as bought). The same
// settings in a run without the flag change nothing.

#include "app/application.h"
#include "battle/run/camera_state_controller.h"
#include "battle/run/gameplay_debug_settings.h"
#include "battle/run/gameplay_state_machine.h"
#include "core/time/time_service.h"
#include "defs/stages/stage_data.h"
#include "defs/upgrades/base_gameplay_upgrade.h"
#include "engine/content/content_database.h"
#include "engine/di/container.h"
#include "engine/loop/loop.h"
#include "meta/cards/hero_system.h"
#include "meta/cards/unit_card_system.h"
#include "meta/player/player_upgrades_system.h"
#include "meta/stages/stage_system.h"
#include "tools/debug/rune_debug_system.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <unistd.h>
#include <filesystem>
#include <fstream>

namespace quorvane {
namespace {

// The second stage as shipped, with debug settings that field two heroes and raise every card.
void WriteDebugStage(const std::filesystem::path& folder) {
    // Everything but the guid and the debug settings stays as shipped. If the file cannot be
    // opened, the parser throws on the empty input and the test fails here instead of running on a
    // hollow stage.
    std::ifstream shipped(std::filesystem::path(QUORVANE_TEST_CONTENT) / "stages/stage_01.json");
    nlohmann::json stage = nlohmann::json::parse(shipped);
    // A guid of its own lets this stage stand beside the shipped one in the content database and
    // be found without ambiguity.
    stage["guid"] = "stage.debug_overrides";
    stage["debugStageSettings"] = nlohmann::json::parse(R"({
        "unitOverrides": [{"unitCollectibleData": "hero.knight", "level": 2},
                          {"unitCollectibleData": "hero.frost", "level": 1}],
        "extraUnitCards": ["unit_card.mage_tower"],
        "unitCardLevel": 3,
        "playerUpgradeIndex": 2,
        "useUnitPowerMultipliersAndPlayerUpgrades": true})");
    std::filesystem::create_directories(folder / "stages");
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // the content folder is loaded.
    std::ofstream(folder / "stages/debug_overrides.json") << stage.dump(2);
}

TEST(DevelopmentRun, TheBattleDebugSystemsActOnlyInADevelopmentRun) {
    // The process id keeps test processes that run at the same time out of each other's folder.
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("quorvane-development-run-" + std::to_string(getpid()));
    // Both passes use identical settings and differ only in the flag, so any difference in the
    // results comes from it.
    for (const bool dev : {true, false}) {
        SCOPED_TRACE(dev ? "with --dev" : "without --dev");
        // Emptied before each pass; otherwise heroes, cards or other progress saved by the
        // development run could show up in the plain one.
        std::filesystem::remove_all(root);
        WriteDebugStage(root / "extra");
        ApplicationSetup setup;
        setup.options.headless = true;
        setup.options.seed = 4;
        setup.options.dataDir = (root / "data").string();
        setup.options.scene = "GameplayScene";
        setup.options.cohort = "b";
        setup.options.dev = dev;
        setup.contentFolder = QUORVANE_TEST_CONTENT;
        // Runs while the application is being set up, before the stage starts and reads the
        // settings. ASSERT macros return from the lambda alone, which is why it must return
        // nothing.
        setup.bindMore = [&root](di::Container& project) {
            ContentDatabase& content = project.Resolve<ContentDatabase>();
            // The extra folder has to be loaded before the stage is looked up below, as the debug
            // stage exists nowhere else.
            ASSERT_TRUE(content.Load(root / "extra"));
            GameplayDebugSettings& settings = project.Resolve<GameplayDebugSettings>();
            settings.IsDebugMode = true;
            settings.DebugTimeScale = 2;
            settings.UseOverrideStage = true;
            settings.StageData = content.Find<StageData>("stage.debug_overrides");
            settings.RuneDebugTarget = content.Find<BaseGameplayUpgrade>("rune_b.legion");
            ASSERT_NE(settings.StageData, nullptr);
            ASSERT_NE(settings.RuneDebugTarget, nullptr);
        };
        Application app(setup);
        // Waits for the state machine to have entered a state, not just for the scene, because the
        // overrides are applied as the stage starts. The checks run in this order so that nothing
        // is resolved from a missing container.
        ASSERT_TRUE(app.RunUntil([&] {
            di::Container* scene = app.ActiveSceneContainer();
            return scene != nullptr && scene->TryResolve<GameplayStateMachine>() != nullptr &&
                   scene->Resolve<GameplayStateMachine>().CurrentState() != nullptr;
        }));
        di::Container& scene = *app.ActiveSceneContainer();
        const GameplayDebugSettings& settings = app.Project().Resolve<GameplayDebugSettings>();
        const Loop& loop = app.Project().Resolve<Loop>();

        // The setup never touches SkipAnimations, so a true value here was set by the development
        // run itself.
        EXPECT_EQ(settings.SkipAnimations, dev);
        EXPECT_FLOAT_EQ(TimeService::TimeScale(), dev ? 2.0f : 1.0f);
        // Both values go with the time scale of 2: the frame rate doubles from 60 to 120 and the
        // physics step halves from 0.02 to 0.01.
        EXPECT_EQ(loop.TargetFrameRate(), dev ? 120 : 60);
        EXPECT_FLOAT_EQ(loop.FixedDelta(), dev ? 0.01f : 0.02f);
        // Compared by address: the override has to be the very stage object from the settings, and
        // null when the flag is off.
        EXPECT_EQ(app.Project().Resolve<StageSystem>().StageDataOverride(),
                  dev ? settings.StageData : nullptr);
        // No frame is stepped between the call and the check, so the flag is true only if the
        // switch finished inside the call itself. A normal run still has its camera on the way.
        bool switched = false;
        scene.Resolve<ICameraStateController>().SwitchToState(CameraStateType::FIGHT,
                                                              [&] { switched = true; });
        EXPECT_EQ(switched, dev) << "a debug battle's camera switches at once";
        EXPECT_EQ(scene.Resolve<RuneDebugSystem>().IsActive(), dev);

        const HeroSystem& heroes = app.Project().Resolve<HeroSystem>();
        std::vector<std::string> active;
        for (const HeroItem* hero : heroes.ActiveHeroes())
            active.push_back(hero->Data().Guid());
        const UnitCardSystem& cards = app.Project().Resolve<UnitCardSystem>();
        // The item is dereferenced unchecked, so the guid must belong to a card of the content,
        // locked or not.
        const auto unlocked = [&cards](const char* guid) { return cards.GetItemByGuid(guid)->IsUnlocked(); };
        if (dev) {
            // The order counts too: the heroes must stand as the stage's overrides list them.
            EXPECT_EQ(active, (std::vector<std::string>{"hero.knight", "hero.frost"}));
            EXPECT_EQ(heroes.GetItemByGuid("hero.knight")->Level(), 2);
            EXPECT_TRUE(unlocked("unit_card.rampart")) << "the card that comes with the frost hero";
            EXPECT_TRUE(unlocked("unit_card.mage_tower")) << "the stage's extra card";
            // At least 3 rather than exactly 3, so a card that is already higher does not fail the
            // test.
            for (const UnitCardItem* card : cards.GetActiveItems())
                EXPECT_GE(card->Level(), 3) << card->Data().Guid();
            EXPECT_FALSE(app.Project().Resolve<PlayerUpgradesSystem>().OverrideModifiers().empty());
        } else {
            // The plain run may field any other line-up; only the forced pair is ruled out.
            EXPECT_NE(active, (std::vector<std::string>{"hero.knight", "hero.frost"}));
            EXPECT_FALSE(unlocked("unit_card.rampart"));
            EXPECT_FALSE(unlocked("unit_card.mage_tower"));
            EXPECT_TRUE(app.Project().Resolve<PlayerUpgradesSystem>().OverrideModifiers().empty());
        }
    }
    // The application of the last pass was destroyed with the loop body, so nothing writes to the
    // folder any more.
    std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace quorvane
