/*
 * Checks how particle systems under one root get their seeds when the root is activated. Systems
 * registered with the same number share a seed, and the rest each get one of their own. The number
 * only ties systems together: the seed itself is drawn from the cosmetic generator and changes
 * with each activation.
 */
#include "core/visuals/particle_seed_randomizer.h"

#include "engine/gfx/particle_system.h"
#include "engine/platform/uniform_random.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

TEST(ParticleSeedRandomizerTest, FixedSeedsStayTogetherAndOthersGoTheirOwnWay) {
    UniformRandom random(4);
    UniformRandom::SetCosmetic(&random);
    Scene scene("Effects");
    Node& root = scene.CreateNode("Effect");
    // Kept inactive while it is built, so that both fixed seeds are registered before activation
    // hands the seeds out.
    root.SetActive(false);
    auto& a = scene.CreateNode("A", &root).AddComponent<ParticleSystem>();
    auto& b = scene.CreateNode("B", &root).AddComponent<ParticleSystem>();
    auto& c = scene.CreateNode("C", &root).AddComponent<ParticleSystem>();
    auto& d = scene.CreateNode("D", &root).AddComponent<ParticleSystem>();
    auto& randomizer = root.AddComponent<ParticleSeedRandomizer>();
    randomizer.SetFixedSeed(a, 7);
    randomizer.SetFixedSeed(b, 7);
    root.SetActive(true);

    const std::uint32_t first = randomizer.SeedOf(a);
    EXPECT_EQ(randomizer.SeedOf(b), first);
    EXPECT_NE(randomizer.SeedOf(c), randomizer.SeedOf(d));
    EXPECT_NE(randomizer.SeedOf(c), first);
    EXPECT_TRUE(d.IsPlaying());

    root.SetActive(false);
    root.SetActive(true);
    EXPECT_EQ(randomizer.SeedOf(a), randomizer.SeedOf(b));
    EXPECT_NE(randomizer.SeedOf(a), first);
    UniformRandom::SetCosmetic(nullptr);
}

}  // namespace
}  // namespace quorvane
