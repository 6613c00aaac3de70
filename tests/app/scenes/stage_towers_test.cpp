// The towers of a stage aim: in an auto-played first stage the archer tower that the strategy builds takes
// a target once the enemies come.

#include "app/application.h"
#include "app/auto_play.h"
#include "battle/buildings/building_repository.h"
#include "battle/buildings/kinds/tower_building.h"
#include "battle/buildings/kinds/tower_target_holder.h"
#include "engine/di/container.h"
#include "tools/autoplay/auto_play_session.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>

namespace quorvane {
namespace {

// The strategy builds and fights by itself while the test only watches, so a target found here
// comes from the tower's own aiming in a running fight.
TEST(StageTowers, ATowerOfTheBoardTakesATargetInTheFight) {
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("quorvane-stage-towers-" + std::to_string(getpid()));
    std::filesystem::remove_all(data);
    ApplicationSetup setup;
    setup.options.seed = 3;
    setup.options.dataDir = data.string();
    setup.options.autoplay = "default";
    setup.options.stage = 1;
    setup.contentFolder = QUORVANE_TEST_CONTENT;
    std::unique_ptr<AutoPlaySession> session;
    std::string problem;
    PrepareAutoPlay(setup, session, problem);
    ASSERT_TRUE(problem.empty()) << problem;
    Application app(setup);

    // Two flags, so that a failure tells a stage where no tower with a target holder stood from
    // one where a tower stood but found no target.
    bool sawTower = false, aimed = false;
    ASSERT_TRUE(app.RunUntil([&] {
        if (di::Container* scene = app.ActiveSceneContainer())
            if (auto* buildings = scene->TryResolve<BuildingRepository>())
                for (BaseBuilding* building : buildings->Buildings())
                    if (auto* tower = dynamic_cast<TowerBuilding*>(building);
                        tower != nullptr && tower->TargetHolder() != nullptr) {
                        sawTower = true;
                        // A target may be gone again by a later check, so one sighting is kept for
                        // good.
                        aimed = aimed || tower->TargetHolder()->CurrentTarget() != nullptr;
                    }
        session->AddGameTime(app.Time().delta);
        // The end of the session or 200 seconds of game time stops the run as well, and RunUntil
        // then succeeds without a target; the expectations below decide the test.
        return aimed || session->HasEnded() || session->GameSeconds() > 200;
    }));
    EXPECT_TRUE(sawTower);
    EXPECT_TRUE(aimed);
    std::filesystem::remove_all(data);
}

}  // namespace
}  // namespace quorvane
