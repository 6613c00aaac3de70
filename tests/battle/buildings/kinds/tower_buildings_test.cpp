/*
 * Checks how towers and ability-cast buildings get their ability and its stats from their card,
 * and how the updater shares out target searches among the listed towers. MakeTower and MakeCast
 * construct buildings without placing them on the grid, while ListTowers also adds them to the
 * repository that the updater reads. The updater tests call Initialize once the towers are listed,
 * then run frames and count the towers that hold a target.
 */
#include "battle/buildings/kinds/kinds_fixture.h"

#include "battle/abilities/ability.h"
#include "battle/abilities/ability_state_machine.h"
#include "battle/buildings/building_views.h"
#include "battle/buildings/kinds/ability_cast_building.h"
#include "battle/buildings/kinds/ability_cooldown_indicator.h"
#include "battle/buildings/kinds/tower_building.h"
#include "battle/buildings/kinds/tower_target_holder.h"
#include "battle/buildings/kinds/tower_update_iterator.h"
#include "battle/units/base_unit.h"
#include "core/values/stat_value.h"
#include "engine/base/log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace quorvane::test {
namespace {

class Towers : public ::testing::Test {
  protected:
    // These towers share the default slot position and the world origin, which does no harm here
    // because none of them is attached to a slot.
    TowerBuilding& MakeTower(const std::string& name, std::string_view card = "tower") {
        const auto& data = kinds.Card<TowerBuildingData>(card);
        auto& tower = kinds.Node<TowerBuilding>(name);
        tower.Construct(data, kinds.Runtime(data), kinds.Players(), kinds.Enemies(),
                        kinds.AbilityOf(data.TowerData()), kinds.battle.Battle().Abilities(),
                        UnitType::PLAYER);
        return tower;
    }
    AbilityCastBuilding& MakeCast(float healAmount) {
        const auto& data = kinds.Card<AbilityCastBuildingData>("cast");
        auto runtime = kinds.Runtime(data);
        // Heal has to be on the runtime before Construct, as that is when the building decides
        // whether its ability follows the stat. With 0 the stat is not set at all.
        if (healAmount > 0)
            runtime->TowerStats().SetBaseStat(UnitStatType::HEAL_AMOUNT, healAmount);
        auto& cast = kinds.Node<AbilityCastBuilding>("Cast");
        cast.Construct(data, std::move(runtime), kinds.Players(), kinds.Enemies(),
                       kinds.AbilityOf(data.TowerData()), kinds.battle.Battle().Abilities(),
                       UnitType::PLAYER);
        return cast;
    }
    // Counts a state other than the inactive one as active, so an ability waiting for a target or
    // for its cooldown passes as well.
    static bool IsActive(Ability& ability) {
        return ability.StateMachine().CurrentState() != &ability.StateMachine().InactiveState();
    }
    // One frame of the scene, then the updater, as the container ticks it.
    void Frame(float seconds = BattleScene::FrameSeconds) {
        // The updater was given the battle's clock, so the scene has to step first for Tick to see
        // this frame's time.
        kinds.battle.Step(seconds);
        updater.Tick();
    }
    // Reads the target holder without a null check, so the list may hold only towers whose card
    // has an ability.
    int Targeted(const std::vector<TowerBuilding*>& towers) const {
        return static_cast<int>(std::count_if(towers.begin(), towers.end(), [](TowerBuilding* tower) {
            return tower->TargetHolder()->CurrentTarget() != nullptr;
        }));
    }
    // The order of creation is also the order of listing; a later test expects the updater to
    // start at the first.
    std::vector<TowerBuilding*> ListTowers(int count) {
        std::vector<TowerBuilding*> towers;
        for (int i = 0; i < count; ++i) {
            towers.push_back(&MakeTower("Tower" + std::to_string(i)));
            kinds.repository.AddBuilding(*towers.back());
        }
        return towers;
    }

    KindsBattle kinds;
    TowerUpdateIterator updater{kinds.repository, kinds.battle.Battle().Clock()};
};

// Keeps what the tower passes in. Both fields start empty, so a value found there shows that the
// call was made.
class FakeRing final : public Component, public IAbilityCooldownIndicator {
  public:
    void Initialize(Ability& followed) override { ability = &followed; }
    void SetEnabled(bool on) override { enabled = on; }
    Ability* ability = nullptr;
    bool enabled = false;
};

class RingViews final : public IBuildingViewsFactory {
  public:
    void AddViews(quorvane::Node& node) override { ring = &node.AddComponent<FakeRing>(); }
    FakeRing* ring = nullptr;
};

TEST_F(Towers, ATowerFollowsTheCooldownRingItsViewsSlotAddsAfterTheTowerCameAlive) {
    RingViews views;
    Scene& scene = kinds.battle.GetScene();
    // The factory has to be registered before the slot component is added, because adding it is
    // what calls AddViews.
    scene.Services().Set<IBuildingViewsFactory>(&views);
    const auto& data = kinds.Card<TowerBuildingData>("tower");
    auto& tower = kinds.Node<TowerBuilding>("Tower");
    tower.GetNode().AddChild("Views").AddComponent<BuildingViewsSlot>();
    // views is local to the test while the scene belongs to the fixture and lives on, so the
    // pointer is taken back as soon as the slot has used it.
    scene.Services().Set<IBuildingViewsFactory>(nullptr);
    ASSERT_NE(views.ring, nullptr);
    tower.Construct(data, kinds.Runtime(data), kinds.Players(), kinds.Enemies(),
                    kinds.AbilityOf(data.TowerData()), kinds.battle.Battle().Abilities(), UnitType::PLAYER);
    ASSERT_NE(tower.MainAbility(), nullptr);
    EXPECT_EQ(views.ring->ability, tower.MainAbility());
    tower.SetBuildingState(BuildingState::FIGHT);
    EXPECT_TRUE(views.ring->enabled);
    tower.SetBuildingState(BuildingState::BUILDING_PLACEMENT);
    EXPECT_FALSE(views.ring->enabled);
}

TEST_F(Towers, ATowerFiresItsOwnAbilityAtTheEnemySideOnlyWhileTheBoardFights) {
    TowerBuilding& tower = MakeTower("Tower");
    ASSERT_NE(tower.MainAbility(), nullptr);
    EXPECT_EQ(&tower.TargetHolder()->EnemyRepository(), &kinds.Enemies());
    EXPECT_EQ(tower.Runtime().MainSharedAbility(), tower.SharedAbility());
    // The ability has no damage of its own: it takes the tower's and follows it.
    StatValue& damage = tower.SharedAbility()->AbilityStats().GetFinalStat(AbilityStatType::DAMAGE, 0);
    EXPECT_FLOAT_EQ(damage.Value(), 14);
    // The tower's 14 plus 6 gives 20, read through the reference taken before the change, so the
    // ability's stat itself has moved.
    tower.TowerStats().ChangeStatAdditive(UnitStatType::DAMAGE, 6);
    EXPECT_FLOAT_EQ(damage.Value(), 20);

    EXPECT_FALSE(IsActive(*tower.MainAbility()));
    tower.SetBuildingState(BuildingState::FIGHT);
    EXPECT_TRUE(IsActive(*tower.MainAbility()));
    tower.SetBuildingState(BuildingState::BUILDING_PLACEMENT);
    EXPECT_FALSE(IsActive(*tower.MainAbility()));
}

TEST_F(Towers, ATowerCardWithoutAnAbilityStandsWithoutOne) {
    TowerBuilding& tower = MakeTower("Bare", "bare_tower");
    EXPECT_EQ(tower.MainAbility(), nullptr);
    EXPECT_EQ(tower.TargetHolder(), nullptr);
    // There is no ability to start, reset or step, so this passes if none of the three calls trips
    // over the null pointer.
    tower.SetBuildingState(BuildingState::FIGHT);
    tower.ResetAbilityCooldown();
    kinds.battle.Step();
}

TEST_F(Towers, AnAbilityCastBuildingAimsAtItsOwnSideAndHealsOnlyWhenItHadHealAtConstruction) {
    AbilityCastBuilding& healer = MakeCast(3);
    // Construct gets the same repositories in the same order as for a tower, yet here the holder
    // searches the players' side.
    EXPECT_EQ(&healer.TargetHolder()->EnemyRepository(), &kinds.Players());
    StatValue& heal = healer.SharedAbility()->AbilityStats().GetFinalStat(AbilityStatType::HEAL_AMOUNT, 0);
    EXPECT_FLOAT_EQ(heal.Value(), 3);
    healer.TowerStats().ChangeStatAdditive(UnitStatType::HEAL_AMOUNT, 2);
    EXPECT_FLOAT_EQ(heal.Value(), 5);

    AbilityCastBuilding& plain = MakeCast(0);
    StatValue& none = plain.SharedAbility()->AbilityStats().GetFinalStat(AbilityStatType::HEAL_AMOUNT, 0);
    // Heal added after construction reaches the tower's stats but not the ability, since no link
    // was made; the healer above went from 3 to 5 because it started with some.
    plain.TowerStats().ChangeStatAdditive(UnitStatType::HEAL_AMOUNT, 4);
    EXPECT_FLOAT_EQ(none.Value(), 0);
}

TEST_F(Towers, FourTowersAreReTargetedOneByOneAboutEveryFifteenFrames) {
    kinds.Spawn("u.grunt", {0, 0, 3});
    const std::vector<TowerBuilding*> towers = ListTowers(4);
    updater.Initialize();
    // Four towers are due one every fifteen frames. At 14 frames none has been visited, at 16 the
    // first has, and at 62 so has the fourth, which is due at 60. The spare frames absorb rounding
    // in the summed time.
    for (int frame = 0; frame < 14; ++frame)
        Frame();
    EXPECT_EQ(Targeted(towers), 0);
    Frame();
    Frame();
    EXPECT_EQ(Targeted(towers), 1);
    for (int frame = 0; frame < 46; ++frame)
        Frame();
    EXPECT_EQ(Targeted(towers), 4);
}

TEST_F(Towers, ALongFrameVisitsEachTowerOnceAndCarriesTheRest) {
    kinds.Spawn("u.grunt", {0, 0, 3});
    const std::vector<TowerBuilding*> towers = ListTowers(3);
    updater.Initialize();
    // A full round of three steps takes one second, a third for each tower. One tick stops after
    // that round, so of the 2 seconds given 1 is carried over instead of visiting the towers
    // twice.
    Frame(2.0f);
    EXPECT_EQ(Targeted(towers), 3);
    EXPECT_NEAR(updater.CarriedTime(), 1.0f, 1e-4f);
}

TEST_F(Towers, TheCircleMovesPastARemovedTowerAndStopsWhenItIsEmpty) {
    const std::vector<TowerBuilding*> towers = ListTowers(2);
    updater.Initialize();
    ASSERT_EQ(updater.Current(), towers[0]);
    // Listing a tower again must not give it a second turn, and the repeated removal below must
    // not take out its neighbour.
    kinds.repository.AddBuilding(*towers[0]);
    EXPECT_EQ(updater.Count(), 2u);
    kinds.repository.RemoveBuilding(*towers[0]);
    kinds.repository.RemoveBuilding(*towers[0]);
    EXPECT_EQ(updater.Current(), towers[1]);
    EXPECT_EQ(updater.Count(), 1u);
    kinds.repository.RemoveBuilding(*towers[1]);
    EXPECT_EQ(updater.Current(), nullptr);
    EXPECT_FLOAT_EQ(updater.StepTime(), 0);
    // Nobody is listed and the step is zero, so this tick has to return without a visit.
    Frame();
}

TEST_F(Towers, ATowerWithoutATargetHolderIsReportedAndPassedOver) {
    kinds.Spawn("u.grunt", {0, 0, 3});
    log::Capture capture;
    // Listed ahead of the armed tower, so the updater meets the one without a holder first. The
    // log capture is already open by then and catches the report.
    TowerBuilding& bare = MakeTower("Bare", "bare_tower");
    kinds.repository.AddBuilding(bare);
    const std::vector<TowerBuilding*> armed = ListTowers(1);
    updater.Initialize();
    EXPECT_TRUE(capture.Contains("has no target holder"));
    // Seventy frames are more than a full round of sixty, so the armed tower is reached even if
    // the bare one takes up a turn.
    for (int frame = 0; frame < 70; ++frame)
        Frame();
    EXPECT_EQ(Targeted(armed), 1);
}

}  // namespace
}  // namespace quorvane::test
