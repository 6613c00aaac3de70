/*
 * Checks three things a battle sets up around its castle: the numbers the castle starts with, the
 * ray a touch or mouse casts over the field, and the layout a stage places in the scene. Stats
 * pass from config and equipment through the sheet into the battle's own stats, and from there
 * once into the castle, so each link is initialised after the one it reads. The ray tests share a
 * scene with a camera above the field and feed it pointer events; the layout tests compare the
 * scene's roots before and after loading.
 */
#include "battle/battle_fixture.h"
#include "battle/run/layout/gameplay_player_stats_system.h"
#include "battle/run/layout/input_raycast_service.h"
#include "battle/run/layout/level_layout_loader.h"
#include "battle/run/layout/player_gameplay_setup.h"
#include "battle/run/layout/player_stats.h"
#include "defs/stages/stage_data.h"
#include "defs/stages/stages_collection.h"
#include "engine/gfx/camera.h"
#include "engine/physics/shaped_colliders.h"
#include "engine/scene/node.h"
#include "engine/widgets/event_system.h"
#include "meta/stages/stage_system.h"
#include "meta/stats/stat_sheet_fixture.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace quorvane::test {
namespace {

TEST(PlayerStats, FinalIsBasePlusItsMultipliedShareAndChangesOnlyWhenItMoves) {
    PlayerStats stats;
    StatValue& health = stats.GetFinalStat(PlayerStatType::HEALTH_POINT, 1000);
    int changes = 0;
    Connection watching = health.OnValueChanged.Connect([&](StatValue&) { ++changes; });
    // The seed of 1000 serves as the base, so a multiplier of 0.25 gives 1000 + 250 = 1250.
    stats.ChangeStatMultipliers(PlayerStatType::HEALTH_POINT, 0.25f);
    EXPECT_FLOAT_EQ(health.Value(), 1250);
    EXPECT_EQ(changes, 1);
    // The base already is 1000, so the final value stays at 1250 and no change is signalled.
    stats.SetBaseStat(PlayerStatType::HEALTH_POINT, 1000);
    EXPECT_EQ(changes, 1);
    // The multiplied share follows the new base: 1200 + 0.25 * 1200 = 1500.
    stats.ChangeBaseStat(PlayerStatType::HEALTH_POINT, 200);
    EXPECT_FLOAT_EQ(health.Value(), 1500);
    // The default only seeds a stat that has no final value yet.
    EXPECT_EQ(&stats.GetFinalStat(PlayerStatType::HEALTH_POINT, 5), &health);
    EXPECT_FLOAT_EQ(stats.GetFinalStat(PlayerStatType::ARMOR, 0).Value(), 0);
}

class GameplayPlayerStatsTest : public StatSheetTest {};

TEST_F(GameplayPlayerStatsTest, TheBattleFollowsTheSheetFromStartOnEveryRefresh) {
    sheet.Initialize();
    GameplayPlayerStatsSystem battleStats(sheet);
    battleStats.Initialize();
    // This reference is read again after the refresh below, so the system has to update the value
    // in place rather than replace it.
    StatValue& health = battleStats.PlayerStats().GetFinalStat(PlayerStatType::HEALTH_POINT, 0);
    EXPECT_FLOAT_EQ(health.Value(), 1000);
    // A stat the sheet does not hold reads 0.
    EXPECT_FLOAT_EQ(
        battleStats.PlayerStats().GetFinalStat(PlayerStatType::CASTLE_DAMAGE_REDUCTION_PERCENT, 7).Value(),
        0);

    // The new list goes in before the signal is raised, because the refresh reads the equipment at
    // that moment: 1000 + 150 = 1150.
    equipment.equipped = {Equipped(PlayerStatType::HEALTH_POINT, 150)};
    equipment.changed();
    EXPECT_FLOAT_EQ(health.Value(), 1150);
}

// Takes the castle's place as the template argument of the setup, which needs nothing but this
// Initialize. Keeping each call lets a test check both the arguments and how often they came.
struct RecordedCastle {
    void Initialize(float hp, float armor, float reduction) { calls.push_back({hp, armor, reduction}); }
    std::vector<std::array<float, 3>> calls;
};

TEST_F(GameplayPlayerStatsTest, TheCastleIsSetUpOnceFromTheBattlesStats) {
    // The config has to be replaced before the sheet is initialised, so that it starts from 800
    // health instead of the usual 1000.
    config = PlayerStatConfig{{{PlayerStatType::HEALTH_POINT, 800.0f}, {PlayerStatType::ARMOR, 12.0f}}};
    sheet.Initialize();
    GameplayPlayerStatsSystem battleStats(sheet);
    battleStats.Initialize();
    RecordedCastle castle;
    BasicPlayerGameplaySetup<RecordedCastle> setup(castle, battleStats);
    setup.Initialize();
    ASSERT_EQ(castle.calls.size(), 1u);
    // The config names no damage reduction, so the third argument is 0.
    EXPECT_EQ(castle.calls[0], (std::array<float, 3>{800, 12, 0}));
    equipment.equipped = {Equipped(PlayerStatType::HEALTH_POINT, 100)};
    equipment.changed();
    // The extra 100 health reaches the battle's stats at most; the castle is not initialised a
    // second time.
    EXPECT_EQ(castle.calls.size(), 1u);
}

// A camera over the field as the battle has it, and a battle scene's colliders under it.
struct Field {
    // The event system is built from the battle's scene, so battle has to be declared before
    // events. The screen of 540 by 960 puts its centre at (270, 480), the point the ray tests use.
    Field() : events(battle.GetScene()) {
        Node& node = battle.GetScene().CreateNode("Camera");
        node.SetLocalPosition({0, 10, 0});
        camera = &node.AddComponent<Camera>();
        events.SetScreen({540, 960});
    }
    // The boxes are small enough that two of them 0.3 apart do not overlap, so a hit tells clearly
    // which one the ray met.
    Collider& Box(const glm::vec3& at) {
        Node& node = battle.GetScene().CreateNode("Box");
        node.SetLocalPosition(at);
        return node.AddComponent<BoxCollider>(glm::vec3(0.1f));
    }
    void Press(int finger, glm::vec2 at) { events.HandlePointer({finger, PointerPhase::Down, at}); }

    BattleScene battle;
    EventSystem events;
    Camera* camera = nullptr;
};

TEST(InputRaycastService, TheRayStartsFromTheFirstTouchOrElseTheMouse) {
    Field field;
    field.events.HandlePointer({0, PointerPhase::Move, {100, 200}});
    EXPECT_EQ(InputRaycastService::GetInputPosition(field.events), glm::vec2(100, 200));
    field.Press(1, {300, 400});
    field.Press(2, {50, 60});
    EXPECT_EQ(InputRaycastService::GetInputPosition(field.events), glm::vec2(300, 400));
    // With finger 1 lifted, the finger still down takes over; the mouse at (100, 200) counts only
    // when no touch is left.
    field.events.HandlePointer({1, PointerPhase::Up, {300, 400}});
    EXPECT_EQ(InputRaycastService::GetInputPosition(field.events), glm::vec2(50, 60));
}

TEST(InputRaycastService, EveryInputRayStartsAFewTenthsUpTheField) {
    Field field;
    field.events.HandlePointer({0, PointerPhase::Move, {270, 480}});
    // The plain ray through the same screen point is the reference, so the difference of the
    // origins is the shift alone. The equal directions show that the ray is moved and not tilted.
    const Ray own = InputRaycastService::ScreenPointToRay(*field.camera, {270, 480});
    const Ray input = InputRaycastService::GetInputRay(*field.camera, field.events);
    EXPECT_EQ(input.origin - own.origin, glm::vec3(0, 0, 0.3f));
    EXPECT_EQ(input.direction, own.direction);

    // Under the screen's centre lies the camera's centre; the ray meets what stands 0.3 further up.
    Collider& under = field.Box({0, 0, 0});
    Collider& ahead = field.Box({0, 0, 0.3f});
    PhysicsWorld& physics = *field.battle.GetScene().Service<PhysicsWorld>();
    RaycastHit hit;
    ASSERT_TRUE(InputRaycastService::Raycast(*field.camera, physics, field.events, kAllLayers, hit));
    EXPECT_EQ(hit.collider, &ahead);
    EXPECT_NE(hit.collider, &under);
    // A mask of 0 selects no layer, so the ray misses even the box it has just hit.
    EXPECT_FALSE(InputRaycastService::Raycast(*field.camera, physics, field.events, 0, hit));
}

TEST(LevelLayoutLoader, AStageWithoutALayoutPlacesNothing) {
    BattleScene battle;
    StageSystem stages(*GameContent().Find<StagesCollection>("stages.all"));
    StageData bare;
    stages.OverrideStageData(&bare);
    // The battle scene may have roots of its own, so the tests compare with the count before
    // loading and not with a fixed number.
    const std::size_t roots = battle.GetScene().RootCount();
    LevelLayoutLoader loader(stages, battle.GetScene());
    loader.Initialize();
    EXPECT_EQ(loader.Layout(), nullptr);
    EXPECT_EQ(battle.GetScene().RootCount(), roots);
}

TEST(LevelLayoutLoader, TheSelectedStagesThemeStandsOnceAtTheRootOfTheBattle) {
    BattleScene battle;
    StageSystem stages(*GameContent().Find<StagesCollection>("stages.all"));
    stages.OverrideStageData(GameContent().Find<StageData>("stage.stage_04"));
    const std::size_t roots = battle.GetScene().RootCount();
    LevelLayoutLoader loader(stages, battle.GetScene());
    loader.Initialize();
    ASSERT_NE(loader.Layout(), nullptr);
    EXPECT_EQ(loader.Layout()->Name(), "GraveyardLayout");
    EXPECT_EQ(loader.Layout()->Parent(), nullptr);
    // One more root, together with the missing parent, shows that the layout was placed exactly
    // once.
    EXPECT_EQ(battle.GetScene().RootCount(), roots + 1);
}

}  // namespace
}  // namespace quorvane::test
