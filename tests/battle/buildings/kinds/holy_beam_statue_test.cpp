/*
 * Checks that a statue visual flies, glows and lands in step with the main ability of the building
 * on its parent node. Each test puts the building in the FIGHT state, which subscribes the visual
 * to the ability, then sets the cooldown, calls the cast hooks by hand and steps the scene. Height
 * and particle counts are read between steps, so the step lengths are as much a part of a test as
 * its expectations.
 */
#include "battle/buildings/kinds/kinds_fixture.h"

#include "battle/abilities/ability.h"
#include "battle/abilities/ability_cooldown.h"
#include "battle/buildings/kinds/ability_cast_building.h"
#include "battle/buildings/kinds/holy_beam_statue_visual.h"
#include "engine/gfx/particle_system.h"

#include <gtest/gtest.h>

namespace quorvane::test {
namespace {

// A caster whose statue carries a looping glow and, under it, a ray effect of long-lived particles.
class HolyBeamStatue : public ::testing::Test {
  protected:
    // The visual is added last and is handed no pointers, so the building, the statue and the glow
    // must already be in the node tree for it to find. The statue's height of 0.2 is set before
    // that too, and the first test expects it back as the rest position.
    HolyBeamStatue() {
        Node& node = kinds.battle.GetScene().CreateNode("Caster");
        building = &node.AddComponent<AbilityCastBuilding>();
        const auto& data = kinds.Card<AbilityCastBuildingData>("cast");
        building->Construct(data, kinds.Runtime(data), kinds.Players(), kinds.Enemies(),
                            kinds.AbilityOf(data.TowerData()), kinds.battle.Battle().Abilities(),
                            UnitType::PLAYER);
        Node& visualNode = node.AddChild("Visual");
        statue = &visualNode.AddChild("Statue");
        statue->SetLocalPosition({0.0f, 0.0f, 0.2f});
        ParticleSettings glowSettings;
        glowSettings.playOnStart = false;
        glowSettings.rate = 30;
        Node& glowNode = statue->AddChild("CastGlow");
        glow = &glowNode.AddComponent<ParticleSystem>(glowSettings);
        // Copied from the glow, so the rays do not play on start either. The oldest ray is at most
        // three seconds old when the first test ends, so with a life of five they can be gone by
        // then only if the visual cuts them short.
        ParticleSettings raySettings = glowSettings;
        raySettings.rate = 20;
        raySettings.lifetime = {5.0f, 5.0f};
        rays = &glowNode.AddChild("CastRays").AddComponent<ParticleSystem>(raySettings);
        visual = &visualNode.AddComponent<HolyBeamStatueVisual>();
    }

    Ability& MainAbility() { return *building->MainAbility(); }
    float Height() const { return statue->LocalPosition().z; }
    std::vector<ParticleSystem::Particle> Rays() const {
        std::vector<ParticleSystem::Particle> live(rays->ParticleCount());
        rays->GetParticles(live);
        return live;
    }

    KindsBattle kinds;
    AbilityCastBuilding* building = nullptr;
    Node* statue = nullptr;
    ParticleSystem* glow = nullptr;
    ParticleSystem* rays = nullptr;
    HolyBeamStatueVisual* visual = nullptr;
};

TEST_F(HolyBeamStatue, RisesAsTheCooldownEndsGlowsBeforeTheCastAndLandsAfterItWithTheRaysFading) {
    EXPECT_FLOAT_EQ(visual->RestPosition().z, 0.2f);
    building->SetBuildingState(BuildingState::FIGHT);
    ASSERT_EQ(visual->SubscribedAbility(), building->MainAbility());
    // Puts the cast two seconds off: 1.5 s are left after the first step, 0.8 after the second and
    // 0.4 after the third. Takeoff thus falls between 1.5 and 0.8 s before the cast, and the glow
    // between 0.8 and 0.4.
    MainAbility().Cooldown().OverrideCooldownTime(2.0f);

    kinds.battle.StepFor(0.5f);
    EXPECT_FALSE(visual->IsFlying());
    EXPECT_FLOAT_EQ(Height(), 0.2f);

    // Within the rise's time of the cast it takes off, and the glow waits for its own lead time.
    kinds.battle.StepFor(0.7f);
    EXPECT_TRUE(visual->IsFlying());
    EXPECT_FALSE(visual->IsGlowing());
    EXPECT_GT(Height(), 0.2f);

    kinds.battle.StepFor(0.4f);
    EXPECT_TRUE(visual->IsGlowing());
    kinds.battle.StepFor(1.0f);
    // Risen, and hovering within its bob above the rise.
    EXPECT_GE(Height(), 0.2f + 0.35f - 1e-3f);
    EXPECT_LE(Height(), 0.2f + 0.35f + 0.045f + 1e-3f);
    ASSERT_GT(rays->ParticleCount(), 0u);

    // With ten seconds to the next cast, its approach cannot lift the statue again during the
    // landing.
    MainAbility().Cooldown().OverrideCooldownTime(10.0f);
    MainAbility().OnCastStart();
    MainAbility().OnCastEnd();
    kinds.battle.StepFor(0.3f);
    EXPECT_TRUE(visual->IsFlying()) << "it lands only after its delay";

    // Now 0.6 s past the end of the cast, so the landing delay lies between 0.3 and 0.6 s.
    kinds.battle.StepFor(0.3f);
    EXPECT_FALSE(visual->IsFlying());
    EXPECT_FALSE(visual->IsGlowing());
    // One ray is kept, with no more than the fade left to live.
    const auto kept = Rays();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_LE(kept[0].lifetime - kept[0].age, 0.6f + 1e-4f);

    kinds.battle.StepFor(1.0f);
    EXPECT_NEAR(Height(), 0.2f, 1e-4f);
    EXPECT_EQ(rays->ParticleCount(), 0u);
}

TEST_F(HolyBeamStatue, AStartedCastCancelsALandingAndLeavingTheFightLandsAndLetsGoOfTheAbility) {
    building->SetBuildingState(BuildingState::FIGHT);
    MainAbility().Cooldown().OverrideCooldownTime(10.0f);
    MainAbility().OnCastStart();
    EXPECT_TRUE(visual->IsFlying());
    EXPECT_TRUE(visual->IsGlowing());

    MainAbility().OnCastEnd();
    kinds.battle.StepFor(0.3f);
    MainAbility().OnCastStart();
    // This ends 0.8 s after the first cast did, later than the 0.6 s by which the test above has
    // landed, so a landing still pending would show here.
    kinds.battle.StepFor(0.5f);
    EXPECT_TRUE(visual->IsFlying()) << "the second cast keeps the statue up";

    building->SetBuildingState(BuildingState::BUILDING_PLACEMENT);
    EXPECT_EQ(visual->SubscribedAbility(), nullptr);
    EXPECT_FALSE(visual->IsFlying());
    EXPECT_FALSE(visual->IsGlowing());
    // The building still has its ability, but the visual no longer listens to it.
    MainAbility().OnCastStart();
    EXPECT_FALSE(visual->IsFlying());
    kinds.battle.StepFor(1.0f);
    EXPECT_NEAR(Height(), 0.2f, 1e-4f);
}

TEST_F(HolyBeamStatue, HidingPutsTheStatueAtRestAtOnceAndClearsTheGlow) {
    building->SetBuildingState(BuildingState::FIGHT);
    MainAbility().Cooldown().OverrideCooldownTime(10.0f);
    MainAbility().OnCastStart();
    kinds.battle.StepFor(0.5f);
    ASSERT_GT(glow->ParticleCount(), 0u);

    // No time is stepped before the checks, so the rest height and the empty glow must come from
    // the disabling itself and not from a landing played out.
    visual->SetEnabled(false);
    EXPECT_FALSE(visual->IsFlying());
    EXPECT_FLOAT_EQ(Height(), 0.2f);
    EXPECT_EQ(glow->ParticleCount(), 0u);
    MainAbility().OnCastStart();
    EXPECT_FALSE(visual->IsFlying());
}

}  // namespace
}  // namespace quorvane::test
