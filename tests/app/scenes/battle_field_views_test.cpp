// The battle scene as the game builds it: the danger glow follows the tracked unit counts, the result
// popup lists the damage the tracker kept, and random field points come from what the camera sees.

#include "app/project/project_run.h"
#include "battle/abilities/targets/target_provider.h"
#include "battle/abilities/targets/target_provider_factory.h"
#include "battle/battle.h"
#include "battle/environment/environment_bounds.h"
#include "battle/environment/screen_environment_bounds.h"
#include "battle/run/camera_state_controller.h"
#include "battle/run/gameplay_scene_navigation.h"
#include "battle/trackers/building_damage_tracker.h"
#include "battle/trackers/gameplay_dangerous_tracker.h"
#include "battle/units/base_unit.h"
#include "defs/abilities/ability_types.h"
#include "defs/buildings/base_building_data.h"
#include "defs/units/unit_data.h"
#include "engine/content/content_database.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/widgets/text.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

// Every test starts its own GameplayScene, so units spawned or damage tracked in one test never
// reach the next.
class BattleFieldViews : public testing::ProjectRun {
  protected:
    // The app is stepped before the scene is read, so the container exists and the scene has run a
    // little by the time a test looks at it. A fatal failure in SetUp makes gtest skip the test
    // body, so the tests may use the scene pointer without checking it.
    void SetUp() override {
        app = Start("GameplayScene");
        StepFor(*app, 1);
        scene = app->ActiveSceneContainer();
        ASSERT_NE(scene, nullptr);
    }
    // The result of Find is dereferenced unchecked, so the guid has to name a unit of the loaded
    // content.
    const UnitData& Unit(const char* guid) {
        return *app->Project().Resolve<ContentDatabase>().Find<UnitData>(guid);
    }
    Battle& TheBattle() { return scene->Resolve<Battle>(); }

    std::unique_ptr<Application> app;
    // Not owned: it belongs to the running app and has to be read again if a test restarts the app
    // or changes the scene.
    di::Container* scene = nullptr;
};

TEST_F(BattleFieldViews, TheGlowShowsExactlyWhileEnemiesStandAndThePlayerHasNoUnit) {
    Node* glow = app->ActiveScene().Find("UIGameplayScene/UIGameplayAlertGlow/Glow");
    ASSERT_NE(glow, nullptr);
    auto& tracker = scene->Resolve<GameplayDangerousTracker>();
    // With no units on the field the glow must be off, which makes the later true a real change.
    EXPECT_FALSE(glow->IsActiveSelf());

    // An enemy alone is the dangerous case. One frame is stepped before the check, so the tracker
    // and the glow may react in their update rather than inside SpawnUnit.
    ASSERT_NE(TheBattle().SpawnUnit(Unit("enemy.goblin"), {0, 0, 12}), nullptr);
    app->Step();
    EXPECT_TRUE(tracker.IsDangerous());
    EXPECT_TRUE(glow->IsActiveSelf());

    // The goblin was placed 10 units further along z and only one frame passes, so the glow goes
    // out because of the knight and not because the enemy died.
    ASSERT_NE(TheBattle().SpawnUnit(Unit("unit.knight"), {0, 0, 2}), nullptr);
    app->Step();
    EXPECT_FALSE(tracker.IsDangerous());
    EXPECT_FALSE(glow->IsActiveSelf());
}

TEST_F(BattleFieldViews, TheResultPopupListsWhatTheDamageTrackerKept) {
    const auto* shaman =
        app->Project().Resolve<ContentDatabase>().Find<BaseBuildingData>("building.shaman_hut");
    ASSERT_NE(shaman, nullptr);
    // The amount is recorded before the popup opens, since the list is expected to show what was
    // kept by then. 1260 is 1.26 thousand, which the row rounds to one decimal as "+1.3K"; healing
    // appears in the DamageDealt text with a plus sign.
    scene->Resolve<BuildingDamageTracker>().TrackHealingDone(shaman, 1260);
    Node* popup = app->ActiveScene().Find("UIGameplayScene/Safe/UIGameplayEndPopup");
    ASSERT_NE(popup, nullptr);

    scene->Resolve<IGameplaySceneNavigation>().OpenDefeatPopup(0);
    StepFor(*app, 6);
    Node* stats = popup->Find("Summary/FightStats/UIBuildingDamageStatsView");
    ASSERT_NE(stats, nullptr);
    // Checked in the hierarchy, so a closed popup or a hidden parent fails the test even if the
    // view itself is switched on.
    ASSERT_TRUE(stats->IsActiveInHierarchy());
    Node* row = stats->Find("List/Content/UIBuildingDamageStatsItem");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Find("Name")->GetComponent<Text>()->GetText(), shaman->Name());
    EXPECT_EQ(row->Find("DamageDealt")->GetComponent<Text>()->GetText(), "+1.3K");
    EXPECT_FALSE(stats->Find("EmptyState")->IsActiveSelf());
}

TEST_F(BattleFieldViews, RandomFieldPointsLieOnTheGroundTheCameraSeesAndFollowItsMoves) {
    // Straight flyers keep to the scene's authored box, the other free flyers to the camera's view.
    const WorldBounds field = scene->Resolve<EnvironmentBounds>().Bounds();
    // Kept as a reference so that each later call of Bounds() gives the box of that moment; the
    // first box is copied further down for comparison.
    auto& screen = scene->Resolve<ScreenEnvironmentBounds>();
    Node& camera = *app->ActiveScene().Find("Camera");
    const glm::vec3 at = camera.WorldPosition();
    EXPECT_NEAR(screen.Bounds().center.x, at.x, 1e-4);
    EXPECT_NEAR(screen.Bounds().center.z, at.z, 1e-4);
    EXPECT_GT(screen.Bounds().extents.x, 1);
    EXPECT_GT(screen.Bounds().extents.z, 1);
    EXPECT_GT(field.extents.x, 1);
    EXPECT_NE(field.extents, screen.Bounds().extents) << "two boxes, not one passed as both";

    BaseUnit* knight = TheBattle().SpawnUnit(Unit("unit.knight"), {3, 0, -4});
    ASSERT_NE(knight, nullptr);
    ITargetProvider& random = TheBattle().TargetProviders().Get(TargetProviderType::RANDOM_POSITION);
    // A copy from before the camera moves. The random points are checked against it, and so is the
    // wider view at the end.
    const WorldBounds box = screen.Bounds();
    bool movedOffTheOwner = false;
    for (int i = 0; i < 50; ++i) {
        const glm::vec3 point = random.GetTargetPosition(*knight->MainAbility()).GetPosition();
        EXPECT_EQ(point.y, 0);
        // The point lies at height 0, so its y is replaced by the box's own centre: only x and z
        // decide whether it is inside.
        EXPECT_TRUE(box.Contains({point.x, box.center.y, point.z})) << point.x << ", " << point.z;
        // A provider that simply returned the knight's own position could pass the checks above;
        // one differing point out of fifty rules that out.
        movedOffTheOwner = movedOffTheOwner || point != knight->GetNode().WorldPosition();
    }
    EXPECT_TRUE(movedOffTheOwner);

    // The scene's container ticks the box along with the camera, as it moves over to the fight's view.
    bool there = false;
    // The switch takes several frames here, so the callback marks its end. The extra step
    // afterwards lets the box catch up with the camera's last move, whichever of the two is
    // updated first in a frame.
    scene->Resolve<ICameraStateController>().SwitchToState(CameraStateType::FIGHT, [&] { there = true; });
    ASSERT_TRUE(app->RunUntil([&] { return there; }));
    app->Step();
    EXPECT_GT(camera.WorldPosition().z, at.z);
    EXPECT_NEAR(screen.Bounds().center.z, camera.WorldPosition().z, 1e-4);
    EXPECT_GT(screen.Bounds().extents.z, box.extents.z) << "the fight's view is the wider one";
}

}  // namespace
}  // namespace quorvane
