#include "core/visuals/particle_slot_emitter.h"

#include "engine/gfx/particle_system.h"
#include "engine/platform/uniform_random.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

TEST(ParticleSlotEmitterTest, EachSlotOnceACycleAndTheLastOneAtTheWrap) {
    UniformRandom random(2);
    UniformRandom::SetCosmetic(&random);
    Scene scene("Halo");
    Node& node = scene.CreateNode("Halo");
    node.SetActive(false);
    ParticleSettings looping;
    looping.duration = 1;
    looping.rate = 0;
    looping.lifetime = {5, 5};
    looping.playOnStart = false;
    ParticleSystem& particles = node.AddComponent<ParticleSystem>(looping);
    ParticleSlotSettings settings;
    settings.slots = {{Color::White(), 0.25f, 0}, {Color::White(), 0.5f, 90}, {Color::White(), 1.0f, 180}};
    settings.radius = 2;
    settings.prewarm = false;
    ParticleSlotEmitter& emitter = node.AddComponent<ParticleSlotEmitter>(settings);
    node.SetActive(true);

    for (int i = 0; i < 32; ++i)  // half a cycle, in steps that add up exactly
        scene.Step(1.0f / 64.0f);
    EXPECT_EQ(particles.ParticleCount(), 2u);
    for (int i = 0; i < 64; ++i)
        scene.Step(1.0f / 64.0f);
    // The slot at the very end comes out once, as the cycle wraps, and the next cycle starts afresh.
    EXPECT_EQ(particles.ParticleCount(), 5u);
    EXPECT_EQ(emitter.EmittedThisCycle(), 2);

    node.SetActive(false);
    settings.prewarm = true;
    ParticleSlotEmitter& warm = scene.CreateNode("Warm").AddComponent<ParticleSlotEmitter>(settings);
    EXPECT_EQ(warm.EmittedThisCycle(), 0);  // no particle system: nothing to do
    UniformRandom::SetCosmetic(nullptr);
}

}  // namespace
}  // namespace quorvane
