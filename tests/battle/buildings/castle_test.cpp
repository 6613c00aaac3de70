/*
 * Checks how the castle takes damage, revives and heals, and how each hit shakes the model and the
 * camera and flashes the screen. CastleWorld wires a castle to a recorder of damage numbers, a
 * camera offset and a fake flash, but gives it no health: each test calls Initialize before its
 * first hit. Shake and flash play out over time, so those tests step the scene.
 */
#include "battle/buildings/castle.h"

#include "battle/buildings/building_test_world.h"
#include "battle/buildings/shake_offset.h"
#include "battle/combat/damage.h"
#include "battle/units/unit_factory.h"
#include "engine/tween/tween_targets.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <vector>

namespace quorvane::test {
namespace {

class CastleNumbers : public IDamageNumbers {
  public:
    // Keeps a copy of each damage, so the tests can read its values after the call.
    void ShowDamage(const Damage& damage) override { shown.push_back(damage); }
    std::vector<Damage> shown;
};

class Flash : public IFadable {
  public:
    float Alpha() const override { return alpha; }
    void SetAlpha(float value) override { alpha = value; }
    float alpha = 0.6f;
};

// A castle as its template makes it: a model to shake, and its card.
struct CastleWorld {
    CastleWorld() {
        Node& node = world.scene.GetScene().CreateNode("Castle");
        model = &node.AddChild(Castle::CastleTransformNodeName);
        canvas = &world.scene.GetScene().CreateNode("DamageFlash");
        canvas->SetActive(false);
        castle = &node.AddComponent<Castle>();
        castle->SetCastleData(static_cast<const CastleBuildingData&>(world.Card("castle")));
        castle->Inject(&numbers, &camera);
        // The flash is handed over while its alpha is still 0.6. The flash test sets the alpha to
        // 0 afterwards and still expects a peak near 0.6, so the castle must have noted the value
        // by then.
        castle->SetDamageFlash(canvas, &flash);
    }

    void Hit(float value) {
        // The qualifier is needed because this member hides the free function of the same name.
        Damage damage = test::Hit(value);
        castle->TakeDamage(damage);
    }

    BuildingWorld world;
    CastleNumbers numbers;
    ShakeOffset camera;
    Flash flash;
    Node* model = nullptr;
    Node* canvas = nullptr;
    Castle* castle = nullptr;
};

TEST(Castle, TakesItsHitPointsArmourAndReductionFromTheBattle) {
    CastleWorld world;
    world.castle->Initialize(100, 5, 0.2f);
    world.Hit(20);
    // The reduction comes before the armour: 20 * (1 - 0.2) = 16, then 16 - 5 = 11, which leaves
    // 89. The other order would take 12.
    EXPECT_FLOAT_EQ(world.castle->GetCurrentHealth(), 89);
    ASSERT_EQ(world.numbers.shown.size(), 1u);
    EXPECT_FLOAT_EQ(world.numbers.shown[0].ActualDamage, 11);

    world.Hit(1000);
    EXPECT_TRUE(world.castle->IsDestroyed());
    // A destroyed castle stays active in the scene.
    EXPECT_TRUE(world.castle->GetNode().IsActiveSelf());
}

TEST(Castle, ReviveRestoresAShareOfTheMaximumDestroyedOrNot) {
    CastleWorld world;
    world.castle->Initialize(200, 0, 0);
    world.Hit(500);
    ASSERT_TRUE(world.castle->IsDestroyed());
    world.castle->Revive(0.5f);
    EXPECT_FALSE(world.castle->IsDestroyed());
    EXPECT_FLOAT_EQ(world.castle->GetCurrentHealth(), 100);
    world.Hit(30);
    world.castle->Revive(0.5f);
    // Revive sets the health and does not add to it: from 70 it goes to half of 200, which is 100,
    // and not to 170.
    EXPECT_FLOAT_EQ(world.castle->GetCurrentHealth(), 100);
    world.castle->RestoreHealth(350);
    // The health ends at the number given, although it is above the 200 passed to Initialize.
    EXPECT_FLOAT_EQ(world.castle->GetCurrentHealth(), 350);
}

TEST(Castle, AHealShowsOnlyWhenSomethingIsMissing) {
    CastleWorld world;
    world.castle->Initialize(100, 0, 0);
    world.castle->RestoreHealthToMax();
    EXPECT_TRUE(world.numbers.shown.empty());
    world.Hit(30);
    world.castle->RestoreHealthToMax();
    EXPECT_FLOAT_EQ(world.castle->GetCurrentHealth(), 100);
    // The first entry is the hit and the second is the heal, whose value is the 30 that was
    // missing.
    ASSERT_EQ(world.numbers.shown.size(), 2u);
    EXPECT_EQ(world.numbers.shown[1].DamageType, DamageType::HEAL);
    EXPECT_FLOAT_EQ(world.numbers.shown[1].FinalValue, 30);
    EXPECT_EQ(world.numbers.shown[1].Source, nullptr);
}

TEST(Castle, HitsDuringAShakeNeverMoveTheHomeOfTheModelOrTheCamera) {
    CastleWorld world;
    world.castle->Initialize(1000, 0, 0);
    bool modelMoved = false;
    bool cameraMoved = false;
    for (int hit = 0; hit < 5; ++hit) {
        world.Hit(1);
        for (int frame = 0; frame < 3; ++frame) {
            world.world.scene.Step();
            // The flags accumulate over all the frames, since a single sample may fall where the
            // offset is zero.
            modelMoved |= glm::length(world.model->LocalPosition()) > 0;
            cameraMoved |= glm::length(world.camera.Offset()) > 0;
        }
    }
    EXPECT_TRUE(modelMoved);
    EXPECT_TRUE(cameraMoved);
    world.world.scene.StepFor(1);
    // The comparison is exact: a shake that took a displaced position for its home would leave a
    // remainder here.
    EXPECT_EQ(world.model->LocalPosition(), glm::vec3(0.0f));
    EXPECT_EQ(world.camera.Offset(), glm::vec3(0.0f));
    EXPECT_FALSE(world.camera.IsShaking());
}

TEST(Castle, AHitFlashesTheScreenToItsAuthoredAlphaAndHidesTheFlashAfter) {
    CastleWorld world;
    world.castle->Initialize(100, 0, 0);
    world.flash.alpha = 0;
    world.Hit(1);
    EXPECT_TRUE(world.canvas->IsActiveSelf());
    float highest = 0;
    world.world.scene.StepUntil(
        [&] {
            // The alpha is sampled on every check until the canvas hides, for at most one second.
            // The peak may fall between two samples, hence the tolerance of 0.15 below.
            highest = std::max(highest, world.flash.alpha);
            return !world.canvas->IsActiveSelf();
        },
        1);
    EXPECT_FALSE(world.canvas->IsActiveSelf());
    EXPECT_NEAR(highest, 0.6f, 0.15f);
    EXPECT_FLOAT_EQ(world.flash.alpha, 0);
}

}  // namespace
}  // namespace quorvane::test
