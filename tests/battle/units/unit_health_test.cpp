/*
 * Drives units through a small battle built from inline definitions and checks how their health
 * changes and how a health bar displays it. Damage goes in as an object that the unit updates
 * while it takes the hit, so the tests read the outcome both from that object and from the unit's
 * health points. Maximum health comes from the stats of a shared unit, which can change while the
 * unit lives, and pooling lets one unit object serve several shared units in turn. The bar tests
 * cover an indicator with its own slider and text, and one whose parts come from a factory
 * registered as a scene service.
 */
#include "battle/battle_definitions.h"
#include "battle/combat/damage.h"
#include "battle/units/shared_unit.h"
#include "battle/units/shared_unit_factory.h"
#include "battle/units/unit_health_point_indicator.h"
#include "battle/units/unit_pool_manager.h"
#include "core/values/stat_value.h"
#include "engine/scene/node.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"

#include <gtest/gtest.h>

namespace quorvane::test {
namespace {

// The result has to be kept in a named variable when a test wants the outcome, since TakeDamage
// writes FinalValue and ActualDamage back into it. No source is given, so nothing is credited with
// the hit.
Damage Hit(float value, RangeType range = RangeType::MELEE) {
    return Damage(value, value, glm::vec3(0.0f), nullptr, range, DamageType::DEFAULT);
}

class UnitHealth : public ::testing::Test {
  protected:
    // The expected numbers below all follow from these two definitions: 200 HP with a quarter off
    // ranged hits, and 30 HP with a tenth of the maximum regenerated per second.
    UnitHealth()
        : world({UnitFile("unit.a", "PLAYER", "\"HP\": 200, \"RANGE_DAMAGE_REDUCTION_PERCENT\": 0.25"),
                 UnitFile("unit.b", "PLAYER", "\"HP\": 30, \"REGENERATION_PERCENT\": 0.1")}) {}
    BattleWithDefinitions world;
};

TEST_F(UnitHealth, AHitRunsTheRangedReductionTheExtraDamageAndTheDamageReductionInThatOrder) {
    BaseUnit& unit = world.Spawn("unit.a", {0, 0, 0});
    // This is a share added on top of the hit, so 0.2 means times 1.2, whereas the reduction below
    // takes its share away.
    unit.HealthPoints().ExtraDamageMultiplier = 0.2f;
    unit.HealthPoints().SetDamageReductionPercent(0.5f);
    // The range type matters: a melee hit would skip the 25 percent ranged reduction and end at 60
    // instead of 45.
    Damage ranged = Hit(100, RangeType::RANGE);
    unit.TakeDamage(ranged);
    EXPECT_FLOAT_EQ(ranged.FinalValue, 45);  // 100 -> 75 -> 90 -> 45
    EXPECT_FLOAT_EQ(ranged.ActualDamage, 45);
    EXPECT_FLOAT_EQ(unit.HealthPoints().CurrentHealthPoints(), 155);
}

TEST_F(UnitHealth, ALethalHitTakesWhatIsLeftSignalsDeathOnceAndTheNextHitOfTheFrameIsIgnored) {
    BaseUnit& unit = world.Spawn("unit.b", {0, 0, 0});
    int deaths = 0;
    Connection died = unit.OnDied().Connect([&] { ++deaths; });
    Damage lethal = Hit(100);
    unit.TakeDamage(lethal);
    // ActualDamage is capped by the health that was left, 30 of the 100 dealt.
    EXPECT_FLOAT_EQ(lethal.ActualDamage, 30);
    // No step runs between the two hits, so this one meets a unit that has died but is still in
    // the same frame.
    Damage late = Hit(100);
    unit.TakeDamage(late);
    EXPECT_FLOAT_EQ(late.ActualDamage, 0);
    EXPECT_EQ(deaths, 1);
    EXPECT_FALSE(unit.IsReady());
}

TEST_F(UnitHealth, TheWaveMultiplierKeepsTheHealthShareAndRegenerationRestoresAShareOfTheMaximumPerSecond) {
    BaseUnit& unit = world.Spawn("unit.b", {0, 0, 0});
    // Leaves 15 of 30, so doubling the maximum to 60 must give 30 to keep the half share.
    Damage half = Hit(15);
    unit.TakeDamage(half);
    unit.ApplyHealthMultiplier(2);
    EXPECT_FLOAT_EQ(unit.HealthPoints().CurrentHealthPoints(), 30);
    EXPECT_FLOAT_EQ(unit.HealthPoints().MaxHealthPoints(), 60);
    // Regeneration counts from the multiplied maximum: 3 points here, where the unscaled 30 would
    // give 1.5.
    unit.HealthPoints().Tick(0.5f);  // 0.1 x 60 x 0.5
    EXPECT_FLOAT_EQ(unit.HealthPoints().CurrentHealthPoints(), 33);
}

TEST_F(UnitHealth, AGrowingHpStatKeepsALivingUnitsShare) {
    BaseUnit& unit = world.Spawn("unit.a", {0, 0, 0});
    Damage half = Hit(100);
    unit.TakeDamage(half);
    // The amount is added to the base stat, not set: 200 + 200 makes a maximum of 400, and the
    // half share becomes 200.
    unit.SharedUnit()->UnitStats().ChangeBaseStat(UnitStatType::HP, 200);
    EXPECT_FLOAT_EQ(unit.HealthPoints().CurrentHealthPoints(), 200);
    EXPECT_FLOAT_EQ(unit.HealthPoints().MaxHealthPoints(), 400);
}

// A pooled unit used again follows only its new shared unit: the earlier life's HP and speed no longer
// rescale it, and it does not keep the earlier wave's multipliers.
TEST_F(UnitHealth, AUnitUsedAgainFollowsOnlyItsNewSharedUnitAndStartsFromNeutralMultipliers) {
    Battle& battle = world.battle.Battle();
    const UnitData& data = world.Unit("unit.a");
    // Two shared units from the same data, each with its own stats, so a change to one shows which
    // of them the pooled unit follows.
    auto first = battle.PlayerUnitFactory().Create(data);
    auto second = battle.PlayerUnitFactory().Create(data);

    BaseUnit* unit = battle.UnitPools().Get(data, {0, 0, 0});
    unit->Init(*first);
    unit->ApplyHealthMultiplier(3);
    unit->ApplyDamageMultiplier(2);
    unit->ApplyCastleDamageMultiplier(4);
    unit->ReturnToPool();

    BaseUnit* again = battle.UnitPools().Get(data, {0, 0, 0});
    // The rest proves something only if the pool hands back the very same object.
    ASSERT_EQ(again, unit);
    again->Init(*second);
    EXPECT_FLOAT_EQ(again->HealthPoints().MaxHealthPoints(), 200);
    EXPECT_FLOAT_EQ(again->DamageMultiplier, 1);
    EXPECT_FLOAT_EQ(again->CastleDamageMultiplier, 1);

    // Leaves 150 of 200. A unit below full health shows a stray rescale in both its current and
    // its maximum value.
    Damage hit = Hit(50);
    again->TakeDamage(hit);
    first->UnitStats().ChangeBaseStat(UnitStatType::HP, 800);
    first->UnitStats().ChangeBaseStat(UnitStatType::SPEED, 5);
    EXPECT_FLOAT_EQ(again->HealthPoints().CurrentHealthPoints(), 150);
    EXPECT_FLOAT_EQ(again->HealthPoints().MaxHealthPoints(), 200);
    // Zero handlers means the earlier subscriptions are really gone, not just ignored when they
    // fire.
    EXPECT_EQ(first->UnitStats().GetFinalStat(UnitStatType::HP, 0).OnValueChanged.HandlerCount(), 0u);
    EXPECT_EQ(first->UnitStats().GetFinalStat(UnitStatType::SPEED, 0).OnValueChanged.HandlerCount(), 0u);
    EXPECT_EQ(first->UnitStats().GetFinalStat(UnitStatType::AGRO_RANGE, 1).OnValueChanged.HandlerCount(), 0u);

    // The new shared unit still counts: the maximum goes to 400 and the three-quarters share gives
    // 300.
    second->UnitStats().ChangeBaseStat(UnitStatType::HP, 200);
    EXPECT_FLOAT_EQ(again->HealthPoints().CurrentHealthPoints(), 300);
}

}  // namespace
}  // namespace quorvane::test

namespace quorvane::test {
namespace {

TEST(UnitHealthBar, IsHiddenAtFullHealthAndShowsTheShareAndTheWholeHitPointsFromTheFirstHit) {
    BattleWithDefinitions world({UnitFile("unit.a", "PLAYER", "\"HP\": 200")});
    BaseUnit& unit = world.Spawn("unit.a", {0, 0, 0});
    Node& bar = unit.GetNode().AddChild("HealthBar");
    bar.AddComponent<RectTransform>();
    Slider& slider = bar.AddComponent<Slider>();
    Text& number = bar.AddChild("Number").AddComponent<Text>();
    // Added last, once the slider beside it and the text below it are in place.
    bar.AddComponent<UnitHealthPointIndicator>();
    world.battle.Step();
    EXPECT_FALSE(bar.IsActiveSelf());
    Damage hit(50.5f, 50.5f, {0, 0, 0}, nullptr, RangeType::MELEE, DamageType::DEFAULT);
    unit.TakeDamage(hit);
    EXPECT_TRUE(bar.IsActiveSelf());
    // The slider gets the exact share, 149.5 / 200, while the text drops the fraction: rounding
    // would show 150.
    EXPECT_FLOAT_EQ(slider.Value(), 149.5f / 200);
    EXPECT_EQ(number.GetText(), "149");
}

}  // namespace
}  // namespace quorvane::test

namespace quorvane::test {
namespace {

// The interface's side of the bars: each one a node of its own, away from the unit, as a canvas layer
// would hold it.
class FakeBarFactory : public IUnitHealthBarFactory {
  public:
    explicit FakeBarFactory(Scene& scene) : layer(scene.CreateNode("Bars")) {}
    // The root takes the anchor's name, which is how a test finds the view under the layer. The
    // scene owns the nodes; the returned parts are plain pointers into it.
    Parts AddHealthBar(Node& anchor) override {
        ++made;
        Node& root = layer.AddChild(anchor.Name());
        root.AddComponent<RectTransform>();
        Slider& slider = root.AddComponent<Slider>();
        Text& text = root.AddChild("Value").AddComponent<Text>();
        return {&root, &slider, &text};
    }
    Node& layer;
    int made = 0;
};

TEST(UnitHealthBar, DrawnByTheScenesInterfaceShowsWithTheFirstHitAndGoesWithTheUnit) {
    BattleWithDefinitions world({UnitFile("unit.a", "PLAYER", "\"HP\": 200")});
    FakeBarFactory bars(world.battle.GetScene());
    // Registered before the indicator exists, so that the indicator finds it when it needs a bar.
    world.battle.GetScene().Services().Set<IUnitHealthBarFactory>(&bars);
    BaseUnit& unit = world.Spawn("unit.a", {0, 0, 0});
    // This node has no slider or text of its own, so the indicator has to get its parts from the
    // factory.
    auto& indicator = unit.GetNode().AddChild("HealthBar").AddComponent<UnitHealthPointIndicator>();
    world.battle.Step();
    ASSERT_EQ(bars.made, 1);
    Node& view = *bars.layer.Find("HealthBar");
    EXPECT_FALSE(view.IsActiveSelf());
    EXPECT_FALSE(indicator.IsBarShown());

    Damage hit(80, 80, {0, 0, 0}, nullptr, RangeType::MELEE, DamageType::DEFAULT);
    unit.TakeDamage(hit);
    EXPECT_TRUE(view.IsActiveSelf());
    EXPECT_TRUE(indicator.IsBarShown());
    // 200 - 80 leaves 120, a share of 0.6.
    EXPECT_FLOAT_EQ(view.GetComponent<Slider>()->Value(), 0.6f);
    EXPECT_EQ(view.Find("Value")->GetComponent<Text>()->GetText(), "120");
    // Disabling hides the bar although the unit is hurt, and enabling brings it back without a new
    // hit.
    indicator.SetEnabled(false);
    EXPECT_FALSE(view.IsActiveSelf());
    indicator.SetEnabled(true);
    EXPECT_TRUE(view.IsActiveSelf());

    unit.ReturnToPool();
    EXPECT_FALSE(view.IsActiveSelf());
    // The factory is declared after the world and so is destroyed first; clearing the service
    // keeps the scene from holding a dangling pointer while it is torn down.
    world.battle.GetScene().Services().Set<IUnitHealthBarFactory>(nullptr);
}

}  // namespace
}  // namespace quorvane::test
