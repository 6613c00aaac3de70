/*
 * Checks the moving and line-shaped effects by stepping a scene in sixtieths of a second and
 * reading back counts, events and vertices, with no renderer. Particles, trails and splines live
 * as components on scene nodes, while strips are written straight into a draw list. Step counts
 * are chosen against the lifetimes, so changing a duration means working out the loops again.
 */
#include "engine/gfx/line_renderer.h"
#include "engine/gfx/particle_system.h"
#include "engine/gfx/spline.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

// A short burst of work: 0.5 seconds at 20 a second gives about 10 particles, and the last of them
// is gone at most 0.4 seconds after emission ends.
ParticleSettings Sparks() {
    ParticleSettings settings;
    settings.looping = false;
    settings.duration = 0.5f;
    settings.rate = 20;
    settings.lifetime = {0.2f, 0.4f};
    settings.sprite.clear();
    return settings;
}

TEST(ParticleSystem, EmitsForItsDurationThenNoticesTheStopHeadless) {
    Scene scene("Particles");
    ParticleSystem& particles = scene.CreateNode("Sparks").AddComponent<ParticleSystem>(Sparks(), 7);
    int stops = 0;
    Connection stopped = particles.OnStopped.Connect([&] { ++stops; });
    int most = 0;
    for (int i = 0; i < 30; ++i) {
        scene.Step(1.0f / 60.0f);
        most = std::max(most, static_cast<int>(particles.ParticleCount()));
    }
    EXPECT_FALSE(particles.IsPlaying());
    // Even if each particle lived only the shortest 0.2 seconds, 20 a second keeps about 4 alive
    // at once.
    EXPECT_GE(most, 4);
    EXPECT_EQ(stops, 0);  // still dying out
    // Another half second outlasts the longest lifetime of 0.4, so the notice must have come by
    // then.
    for (int i = 0; i < 30; ++i)
        scene.Step(1.0f / 60.0f);
    EXPECT_FALSE(particles.IsAlive());
    EXPECT_EQ(stops, 1);
}

TEST(ParticleSystem, BurstEmitStopAndClear) {
    Scene scene("Particles");
    ParticleSettings settings = Sparks();
    settings.playOnStart = false;
    settings.maxParticles = 12;
    ParticleSystem& particles = scene.CreateNode("Burst").AddComponent<ParticleSystem>(settings, 3);
    int stops = 0;
    Connection stopped = particles.OnStopped.Connect([&] { ++stops; });
    particles.Burst(10);
    particles.EmitOne(glm::vec3(5, 0, 5));
    particles.Burst(10);
    EXPECT_EQ(particles.ParticleCount(), 12u);  // capped
    particles.Play();
    // Clearing leaves nothing to die out, so the notice comes from Stop itself, without a scene
    // step.
    particles.Stop(true);
    EXPECT_EQ(particles.ParticleCount(), 0u);
    EXPECT_EQ(stops, 1);
    particles.Stop();  // nothing alive: no second notice
    EXPECT_EQ(stops, 1);
}

TEST(ParticleSystem, SameSeedSameParticles) {
    const auto positions = [](std::uint32_t seed) {
        Scene scene("Particles");
        ParticleSystem& particles = scene.CreateNode("p").AddComponent<ParticleSystem>(Sparks(), seed);
        // Ten steps are a sixth of a second, less than the shortest lifetime, so what was emitted
        // is still there to draw.
        for (int i = 0; i < 10; ++i)
            scene.Step(1.0f / 60.0f);
        DrawList list;
        DrawContext context{list, nullptr, {}};
        particles.Draw(context);
        std::vector<glm::vec2> out;
        for (const Vertex& v : list.Vertices())
            out.push_back(v.position);
        return out;
    };
    EXPECT_FALSE(positions(5).empty());
    EXPECT_EQ(positions(5), positions(5));
    EXPECT_NE(positions(5), positions(6));
}

TEST(ClosedSpline, PassesThroughItsPointsAndCloses) {
    Scene scene("Spline");
    ClosedSpline& spline = scene.CreateNode("Puddle").AddComponent<ClosedSpline>();
    spline.SetPoints({{1, 0, 0}, {0, 0, 1}, {-1, 0, 0}, {0, 0, -1}});
    for (int i = 0; i < 4; ++i) {
        const glm::vec3 at = spline.Evaluate(i / 4.0f);
        EXPECT_NEAR(glm::distance(at, spline.Points()[i]), 0, 1e-5) << i;
    }
    EXPECT_NEAR(glm::distance(spline.Evaluate(0.999999f), spline.Evaluate(0)), 0, 1e-4);
    const glm::vec3 between = spline.Evaluate(0.125f);
    EXPECT_GT(glm::length(between), 0.85f);  // the chord's midpoint is only 0.71 out
    // The spline's node is the scene's first root; its shift of 10 is added to the first point's x
    // of 1.
    scene.Root(0).SetLocalPosition({10, 0, 0});
    EXPECT_NEAR(spline.SampleWorld(8)[0].x, 11, 1e-5);
}

TEST(TrailRenderer, FollowsItsNodeAndForgetsOldPoints) {
    Scene scene("Trail");
    Node& node = scene.CreateNode("Arrow");
    TrailRenderer& trail = node.AddComponent<TrailRenderer>();
    trail.SetTime(0.1f);
    for (int i = 0; i < 4; ++i) {
        node.SetLocalPosition({i * 1.0f, 0, 0});
        scene.Step(1.0f / 60.0f);
    }
    // Four steps last 0.067 seconds, less than the trail time of 0.1, so no point has aged out
    // yet.
    EXPECT_EQ(trail.PointCount(), 4u);
    DrawList list;
    DrawContext context{list, nullptr, {}};
    trail.Draw(context);
    EXPECT_EQ(list.Indices().size(), 3u * 6u);
    for (int i = 0; i < 10; ++i)
        scene.Step(1.0f / 60.0f);
    EXPECT_EQ(trail.PointCount(), 1u);  // only the standing head is young
    trail.Clear();
    EXPECT_EQ(trail.PointCount(), 0u);
}

TEST(AddStrip, MitresJoinsToKeepTheWidth) {
    DrawList list;
    StripStyle style;
    style.startWidth = style.endWidth = 2;
    // Half the width is 1, so the inner edges run along y = 1 and x = 9 and meet at (9, 1). An
    // offset of just 1 along the diagonal would reach only about (9.29, 0.71) and thin the strip
    // at the bend.
    AddStrip(list, {{0, 0}, {10, 0}, {10, 10}}, style);
    const auto& v = list.Vertices();
    ASSERT_EQ(v.size(), 6u);
    EXPECT_NEAR(v[0].position.y, 1, 1e-5);
    EXPECT_NEAR(v[2].position.x, 9, 1e-5);  // the inner corner of the right angle
    EXPECT_NEAR(v[2].position.y, 1, 1e-5);
    DrawList loop;
    style.loop = true;
    AddStrip(loop, {{0, 0}, {10, 0}, {10, 10}}, style);
    // Closing adds a third segment, from (10, 10) back to the start.
    EXPECT_EQ(loop.Indices().size(), 3u * 6u);
}

}  // namespace
}  // namespace quorvane
