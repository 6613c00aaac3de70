/*
 * Checks buffs that switch on when a building enters FIGHT and run out on the battle clock. The
 * fixture builds one squad runtime, gives its tracker the board's clock and counts change events.
 * Tests then drive it through three inputs: IncreaseLevel grants the buffs, SetBuildingState
 * starts or stops a fight, and StepFor lets time pass. Results are read back as final stats, so
 * both the start and the removal of a buff show up as numbers.
 */
#include "battle/buildings/bonuses/fight_start_buff_tracker.h"
#include "battle/buildings/bonus_board.h"
#include "battle/buildings/modules/building_module_application.h"
#include "battle/combat/battle_clock.h"
#include "defs/buildings/effect_modules.h"

#include <gtest/gtest.h>

namespace quorvane::test {
namespace {

// A squad whose level-2 asset holds a long and a short buff of its ATK and its main ability's speed.
class FightStartBuffs : public ::testing::Test {
  protected:
    // The buffs sit in the level-2 asset, so a test has none until it calls IncreaseLevel or
    // applies one by hand.
    FightStartBuffs()
        : board(ContentFiles{SquadCard("b.squad", R"("level2LevelUp": {"upgradeModuleHolder": [
              {"$type": "FightStartBuffBuildingUpgradeModule", "duration": 5, "statMultiplier": 1,
               "unitStats": ["DAMAGE"], "abilityStats": ["ATTACK_SPEED"]},
              {"$type": "FightStartBuffBuildingUpgradeModule", "duration": 3, "statMultiplier": 0.5,
               "unitStats": ["DAMAGE"], "abilityStats": []}]})")}),
          runtime(board.Runtime("b.squad")),
          tracker(runtime->FightStartBuffTracker()) {
        tracker.SetClock(&board.battle.Battle().Clock());
        changes = tracker.OnActiveBuffsChanged.Connect([this] { ++changeEvents; });
    }
    // The index follows the order in the card: 0 is the 5-second buff, 1 the 3-second one. The
    // reference cast throws if the module is of another type.
    const FightStartBuffBuildingUpgradeModule& Buff(std::size_t index) const {
        return dynamic_cast<const FightStartBuffBuildingUpgradeModule&>(
            *board.Card("b.squad").Level2LevelUp()->UpgradeModuleHolder()[index]);
    }
    float Damage() { return Final(*runtime, UnitStatType::DAMAGE); }
    float Speed() {
        return runtime->GetAbility(AbilityTargetType::MAIN)
            ->AbilityStats()
            .GetFinalStat(AbilityStatType::ATTACK_SPEED, 0)
            .Value();
    }

    // Members are initialised in this order: the runtime is made from the board, and the tracker
    // reference is taken from the runtime.
    BonusBoard board;
    std::unique_ptr<BuildingRuntime> runtime;
    FightStartBuffTracker& tracker;
    int changeEvents = 0;
    Connection changes;
};

TEST_F(FightStartBuffs, EachBuffEndsWhenItsTimeIsUp) {
    runtime->IncreaseLevel();
    runtime->SetBuildingState(BuildingState::FIGHT);
    EXPECT_EQ(Damage(), 25);  // 10 x (1 + 1 + 0.5)
    EXPECT_EQ(Speed(), 2);
    // Both buffs start together and raise one change event, while each later expiry raises its
    // own.
    EXPECT_EQ(changeEvents, 1);
    board.battle.StepFor(3.1f);
    EXPECT_EQ(Damage(), 20);
    EXPECT_EQ(changeEvents, 2);
    board.battle.StepFor(2.0f);
    EXPECT_EQ(Damage(), 10);
    EXPECT_EQ(Speed(), 1);
    EXPECT_EQ(changeEvents, 3);
    EXPECT_FALSE(tracker.IsAnyBuffActive());
    // The next fight starts them all again.
    runtime->SetBuildingState(BuildingState::FIGHT);
    EXPECT_EQ(Damage(), 25);
}

TEST_F(FightStartBuffs, AFightThatStopsEndsEveryBuffAtOnceAndCancelsTheirExpiries) {
    runtime->IncreaseLevel();
    runtime->SetBuildingState(BuildingState::FIGHT);
    board.battle.StepFor(2.0f);
    runtime->SetBuildingState(BuildingState::BUILDING_PLACEMENT);
    EXPECT_EQ(Damage(), 10);
    EXPECT_EQ(changeEvents, 2);
    // This passes both original end times, 3 and 5 seconds, so an expiry left scheduled would show
    // up as a further event or a lower stat.
    board.battle.StepFor(4.0f);
    EXPECT_EQ(Damage(), 10);
    EXPECT_EQ(changeEvents, 2);
    // Nothing running: nothing to tell.
    runtime->SetBuildingState(BuildingState::DEFAULT);
    EXPECT_EQ(changeEvents, 2);
}

TEST_F(FightStartBuffs, AStartWithoutAStopNeverStacksABuff) {
    runtime->IncreaseLevel();
    runtime->SetBuildingState(BuildingState::FIGHT);
    runtime->SetBuildingState(BuildingState::FIGHT);
    // Stacking would give 10 x (1 + 1.5 + 1.5) = 40.
    EXPECT_EQ(Damage(), 25);
    EXPECT_EQ(tracker.ActiveBuffs().size(), 2u);
    board.battle.StepFor(5.1f);
    EXPECT_EQ(Damage(), 10);
}

TEST_F(FightStartBuffs, ABuffIsRegisteredOnceAndOneGainedInAFightWaitsForTheNext) {
    runtime->SetBuildingState(BuildingState::FIGHT);
    int added = 0;
    Connection adding = tracker.OnBuffAdded.Connect([&](BuildingRuntime&, const auto&) { ++added; });
    // The level was not raised, so this is the only buff: applied twice, announced once. ATK stays
    // 10 until a new fight starts, then becomes 10 x 1.5 = 15.
    ApplyModule(Buff(1), *runtime);
    ApplyModule(Buff(1), *runtime);
    EXPECT_EQ(added, 1);
    EXPECT_TRUE(tracker.Contains(Buff(1)));
    EXPECT_EQ(Damage(), 10);
    runtime->SetBuildingState(BuildingState::BUILDING_PLACEMENT);
    runtime->SetBuildingState(BuildingState::FIGHT);
    EXPECT_EQ(Damage(), 15);
}

// The module lists no unitStats, so only the ability's speed is buffed and the tower's own damage
// is left alone.
TEST_F(FightStartBuffs, ABuildingWithoutUnitsBuffsItsAbilityAlone) {
    BonusBoard towers(
        ContentFiles{{"buildings/tower.json", R"({"guid": "b.tower", "$type": "TowerBuildingData",
        "towerData": "tower.t", "level2LevelUp": {"upgradeModuleHolder": [
            {"$type": "FightStartBuffBuildingUpgradeModule", "abilityStats": ["ATTACK_SPEED"]}]}})"}});
    auto tower = towers.Runtime("b.tower");
    tower->IncreaseLevel();
    tower->SetBuildingState(BuildingState::FIGHT);
    EXPECT_EQ(tower->GetAbility(AbilityTargetType::MAIN)
                  ->AbilityStats()
                  .GetFinalStat(AbilityStatType::ATTACK_SPEED, 0)
                  .Value(),
              4);
    EXPECT_EQ(tower->TowerStats().GetFinalStat(UnitStatType::DAMAGE, 0).Value(), 20);
}

}  // namespace
}  // namespace quorvane::test
