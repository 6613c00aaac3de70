/*
 * Runs pooled particle effects in a real scene, from creation through playback to their return. A
 * hand-built template stands for authored content, and the scene is stepped in fixed frames so
 * that an effect can finish and go back to its pool without an explicit call. The scene's root
 * count shows whether any nodes were added.
 */
#include "core/pools/particle_pool.h"

#include "engine/base/log.h"
#include "engine/content/node_template.h"
#include "engine/gfx/particle_system.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

#include <gtest/gtest.h>

#include <memory>

namespace quorvane {
namespace {

// A short burst that dies out on its own, so the effect comes back by itself.
Component* AddPuff(Node& node, const void*) {
    ParticleSettings settings;
    settings.duration = 0.1f;
    // A looping effect would never die out, so it would never return by itself.
    settings.looping = false;
    settings.playOnStart = false;
    settings.lifetime = {0.1f, 0.1f};
    settings.rate = 50;
    return &node.AddComponent<ParticleSystem>(settings, 5);
}

// The template points at the kind, and the container works on the scene, so both are declared
// before what uses them.
class ParticlePoolTest : public ::testing::Test {
  protected:
    ParticlePoolTest() {
        puff.name = "Puff";
        // Must name the same component type that AddPuff adds.
        puff.type = typeid(ParticleSystem);
        puff.addComponent = &AddPuff;
        effect.guid = "fx.puff";
        effect.name = "Puff";
        // The prototype only has to exist: the kind makes its own settings.
        effect.components.push_back({std::make_shared<Component>(), &puff});
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            scene.Step(1.0f / 60.0f);
    }

    Kind puff;
    NodeTemplate effect;
    Scene scene{"Battle"};
    ParticlePoolContainer particles{scene};
};

TEST_F(ParticlePoolTest, AnEffectReturnsWhenItsParticlesAreGoneAndIsReused) {
    particles.CreatePool(&effect, 2);
    particles.CreatePool(&effect, 5);  // the first pool and its stock stay
    // Two stocked nodes from the first call; the second call for the same template adds none.
    EXPECT_EQ(scene.RootCount(), 2u);

    ParticlePoolElement* first = particles.GetParticle(&effect, {2, 0, 3});
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Guid(), "fx.puff");
    EXPECT_TRUE(first->GetNode().IsActiveInHierarchy());
    EXPECT_EQ(first->GetNode().WorldPosition(), glm::vec3(2, 0, 3));
    // Forty frames are about 0.67 seconds, well past the 0.1 seconds of emission plus 0.1 of
    // particle life.
    Frames(40);
    EXPECT_FALSE(first->GetNode().IsActiveSelf());

    // Returned last, it is handed out first, ahead of the other idle one.
    EXPECT_EQ(particles.GetParticle(&effect, {0, 0, 0}), first);
    EXPECT_EQ(scene.RootCount(), 2u);
}

TEST_F(ParticlePoolTest, UnknownTemplatesAreReported) {
    log::Capture capture;
    // No pool was created for the effect in this test.
    EXPECT_EQ(particles.GetParticle(&effect, {0, 0, 0}), nullptr);
    EXPECT_TRUE(capture.Contains("No particle pool found for: fx.puff"));

    ParticlePoolElement& stray = scene.CreateNode("Stray").AddComponent<ParticlePoolElement>();
    // Ties the stray to the container under an id that has no pool.
    stray.Init(&particles, "fx.other");
    particles.ReturnParticle(&stray);
    EXPECT_TRUE(capture.Contains("Trying to return particle to a non-existent pool: fx.other"));
    particles.CreatePool(nullptr, 3);
    // The null template created nothing, so the stray is the only root.
    EXPECT_EQ(scene.RootCount(), 1u);
}

}  // namespace
}  // namespace quorvane
