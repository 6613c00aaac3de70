/*
 * Drives two flicker controllers by hand, calling Update with chosen time steps and reading the
 * tint of the sprites after each one. The strip controller cross-fades between neighbouring
 * frames, while the bubble controller shows growing frames, then a splash node, and returns the
 * bubble to its idle set. Both are also switched off at the end to check what they hide.
 */
#include "core/visuals/flicker_controllers.h"

#include "engine/gfx/sprite_renderer.h"
#include "engine/platform/uniform_random.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

// Makes a seeded generator the current one for the length of each test. The constructor body runs
// once the members exist and the destructor body before they are destroyed, so the pointer is set
// only while the generator lives.
class FlickerTest : public ::testing::Test {
  protected:
    FlickerTest() { UniformRandom::SetCurrent(&random); }
    ~FlickerTest() override { UniformRandom::SetCurrent(nullptr); }
    Drawable* Frame(const char* name) {
        Drawable& sprite = scene.CreateNode(name).AddComponent<SpriteRenderer>();
        // Red, so that a test can tell whether a controller keeps the sprite's colour or replaces
        // it.
        sprite.SetTint(Color{1, 0, 0, 1});
        return &sprite;
    }

    UniformRandom random{5};
    Scene scene{"Flicker"};
};

TEST_F(FlickerTest, StripsCrossFadeToTheirNextFrameAndWrap) {
    Drawable* a = Frame("A");
    Drawable* b = Frame("B");
    auto& flicker = scene.CreateNode("Flicker").AddComponent<SpriteFlickerController>(
        std::vector<SpriteFlickerEffect>{{{a, b}}}, std::vector<float>{0, 0.5f, 1}, 0.125f, 0.25f);
    // Each reading is taken just after a step has run; steps of an eighth of a second add up exactly.
    const std::pair<float, float> expected[] = {{1, 0}, {0.5f, 0.5f}, {0, 1}, {0, 1}, {0.5f, 0.5f}, {1, 0}};
    // The step after a fade value of 0 comes 0.25 s later, the others 0.125 s later. The end of
    // one fade and the start of the next look alike, hence {0, 1} twice.
    const float waits[] = {0, 0.25f, 0.125f, 0.125f, 0.25f, 0.125f};
    for (int i = 0; i < 6; ++i) {
        flicker.Update(waits[i]);
        EXPECT_FLOAT_EQ(a->Tint().a, expected[i].first) << i;
        EXPECT_FLOAT_EQ(b->Tint().a, expected[i].second) << i;
    }
    EXPECT_EQ(a->Tint().r, 1);
    EXPECT_EQ(a->Tint().g, 1);  // the strips are drawn white
    flicker.SetEnabled(false);
    EXPECT_EQ(a->Tint().a, 0);
    EXPECT_EQ(b->Tint().a, 0);
}

TEST_F(FlickerTest, ABubbleGrowsBurstsAndBecomesIdleAgain) {
    Drawable* small = Frame("Small");
    Drawable* big = Frame("Big");
    Node& splash = scene.CreateNode("Splash");
    BubbleFlickerSettings settings;
    // Equal bounds take the chance out of the start time.
    settings.minStartInterval = settings.maxStartInterval = 0.5f;
    auto& bubbles = scene.CreateNode("Bubbles").AddComponent<BubbleFlickerController>(
        std::vector<BubbleFlickerEffect>{{{small, big}, &splash}}, settings);
    EXPECT_FALSE(splash.IsActiveSelf());
    EXPECT_EQ(small->Tint().a, 0);
    EXPECT_EQ(small->Tint().r, 1);
    EXPECT_EQ(small->Tint().g, 0);  // bubbles keep their colour

    float seconds = 0;
    bool sawBig = false, sawSplash = false;
    while (seconds < 3.0f) {
        bubbles.Update(0.05f);
        seconds += 0.05f;
        // The big frame and the splash show only for part of the run, so sightings are gathered
        // over all the steps.
        sawBig |= big->Tint().a == 1;
        sawSplash |= splash.IsActiveSelf();
        if (seconds > 0.55f && seconds < 0.6f) {
            EXPECT_EQ(bubbles.IdleCount(), 0u);
        }
    }
    EXPECT_TRUE(sawBig);
    EXPECT_TRUE(sawSplash);
    bubbles.SetEnabled(false);
    EXPECT_EQ(bubbles.IdleCount(), 1u);
    EXPECT_FALSE(splash.IsActiveSelf());
}

}  // namespace
}  // namespace quorvane
