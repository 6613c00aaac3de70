// The rune debug system in an auto-played stage of cohort B: the card that unlocks the rune is raised to
// the rune's level, and with apply-immediately the rune is applied once its target stands on the board,
// so the target's squad grows.

#include "app/application.h"
#include "app/auto_play.h"
#include "battle/buildings/base_building.h"
#include "battle/buildings/building_repository.h"
#include "battle/minigames/boss_chest/boss_chest_upgrade_system.h"
#include "battle/run/gameplay_debug_settings.h"
#include "defs/upgrades/building_upgrades.h"
#include "engine/content/content_database.h"
#include "engine/di/container.h"
#include "meta/cards/unit_card_system.h"
#include "tools/autoplay/auto_play_session.h"
#include "tools/debug/rune_debug_system.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <map>

namespace quorvane {
namespace {

// Plays a real run with the rune set as debug target, and compares each target building's stats
// from before the rune with those after it.
TEST(RuneDebug, AppliesTheRuneOnceItsTargetStandsAndRaisesItsCard) {
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("quorvane-rune-debug-" + std::to_string(getpid()));
    std::filesystem::remove_all(data);
    ApplicationSetup setup;
    setup.options.seed = 4;
    setup.options.dataDir = data.string();
    setup.options.autoplay = "default";
    setup.options.stage = 1;
    setup.options.cohort = "b";
    setup.contentFolder = QUORVANE_TEST_CONTENT;
    std::unique_ptr<AutoPlaySession> session;
    std::string problem;
    // Fills the session and completes the setup, so it has to run before the application is built
    // from that setup. An empty problem means success.
    PrepareAutoPlay(setup, session, problem);
    ASSERT_TRUE(problem.empty()) << problem;
    Application app(setup);
    const auto* rune = dynamic_cast<const ModularBuildingUpgrade*>(
        app.Project().Resolve<ContentDatabase>().Find<BaseGameplayUpgrade>("rune_b.legion"));
    // Null if the content has no such rune or if it is of another kind, since the lookup goes
    // through the base type.
    ASSERT_NE(rune, nullptr);
    GameplayDebugSettings& settings = app.Project().Resolve<GameplayDebugSettings>();
    // Set before the first frame, so the debug system finds its target when the battle scene comes
    // up.
    settings.RuneDebugTarget = rune;
    settings.RuneDebugApplyImmediately = true;

    RuneDebugSystem* system = nullptr;
    std::map<const BaseBuilding*, std::string> before;
    ASSERT_TRUE(app.RunUntil([&] {
        di::Container* scene = app.ActiveSceneContainer();
        // The battle's container does not exist at first, so the system is looked for on every
        // pass until it is found, and then kept.
        if (system == nullptr && scene != nullptr)
            system = scene->TryResolve<RuneDebugSystem>();
        // The texts are overwritten on each pass until the rune is selected, so the last ones kept
        // are from just before it was applied.
        if (system != nullptr && !system->IsRuneSelected())
            for (const BaseBuilding* building : scene->Resolve<BuildingRepository>().Buildings())
                if (rune->CanTargetBuilding(&building->BuildingData()))
                    before[building] = RuneDebugSystem::StatsText(*building);
        // The session's clock is moved by hand here; without it the limit of 300 game seconds
        // would not advance through this loop.
        session->AddGameTime(app.Time().delta);
        return (system != nullptr && system->IsRuneSelected()) || session->HasEnded() ||
               session->GameSeconds() > 300;
    }));
    // The loop also ends when the session does or time runs out, so the reason is sorted out here.
    ASSERT_NE(system, nullptr);
    EXPECT_TRUE(system->IsActive());
    ASSERT_TRUE(system->IsRuneSelected());
    ASSERT_NE(system->RuneCardItem(), nullptr);
    EXPECT_EQ(system->RuneCardItem()->Data().Guid(), "unit_card.knight_barracks");
    EXPECT_GE(system->RuneCardItem()->Level(), 3);
    di::Container& scene = *app.ActiveSceneContainer();
    EXPECT_EQ(scene.Resolve<BossChestUpgradeSystem>().AppliedCounts().count(rune), 1u);
    // An empty map would let the loop below pass without comparing a single building.
    ASSERT_FALSE(before.empty());
    for (const auto& [building, text] : before) {
        EXPECT_NE(text, "");
        EXPECT_NE(RuneDebugSystem::StatsText(*building), text) << text;
    }
    std::filesystem::remove_all(data);
}

}  // namespace
}  // namespace quorvane
