// The battle's damage numbers: how each kind of hit and heal reads, where a number appears and how it
// drifts back into the pool.

#include "ui/battle/ui_damage_view.h"
#include "battle/combat/damage.h"
#include "core/random/random_service.h"
#include "engine/gfx/camera.h"
#include "engine/platform/uniform_random.h"
#include "engine/scene/node.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "ui/battle/ui_damage_item.h"
#include "ui/ui_fixture.h"

namespace quorvane {
namespace {

// Gives the same value to both amounts of the damage and leaves its source null, so a case differs
// from another only in value, type, critical status and position.
Damage Hit(float value, DamageType type, bool crit = false, glm::vec3 position = {0, 0, 0}) {
    Damage damage(value, value, position, nullptr, RangeType::MELEE, type);
    // The constructor takes no critical flag, so the status is added afterwards.
    if (crit)
        damage.AddCritStatus();
    return damage;
}

// Compares channel by channel with a small tolerance. One step of an 8-bit hex channel is about
// 0.0039, so 0.001 absorbs float error and still tells neighbouring colours apart.
void ExpectColor(Color actual, Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-3f);
    EXPECT_NEAR(actual.g, expected.g, 1e-3f);
    EXPECT_NEAR(actual.b, expected.b, 1e-3f);
    EXPECT_NEAR(actual.a, expected.a, 1e-3f);
}

class UIDamageViewTest : public testing::UITest {
  protected:
    // A fixed seed makes the random offsets of the numbers repeat from run to run. The engine is
    // declared before the random service, which keeps its address.
    UIDamageViewTest() : engine(7), random(&engine) {
        // The current engine is a global pointer to a member of this fixture. The destructor sets
        // it back to null, or it would point to a destroyed object once the test ends.
        UniformRandom::SetCurrent(&engine);
        random.Initialize();
        Node& cameraNode = scene.CreateNode("Camera");
        camera = &cameraNode.AddComponent<Camera>();
        // The camera's viewport and the canvas's screen get the same size, so the position test
        // can work out canvas positions from world units with a single factor.
        camera->SetViewportSize({1080, 1920});
        Canvas().GetComponent<quorvane::Canvas>()->SetScreen({1080, 1920});
        Node& node = AddRectChild(Canvas(), "UIDamageView").Stretch().GetNode();
        view = &node.AddComponent<UIDamageView>(*camera);
        Step();
    }
    ~UIDamageViewTest() override { UniformRandom::SetCurrent(nullptr); }

    // Shows one number through the chosen side's entry point and returns the item at the back of
    // the active list, where the newest one is expected. The item belongs to the view.
    const UIDamageItem& ShowOne(const Damage& damage, bool enemySide = false) {
        enemySide ? view->ShowEnemySideDamage(damage) : view->ShowDamage(damage);
        return *view->ActiveItems().back();
    }

    UniformRandom engine;
    RandomService random;
    Camera* camera = nullptr;
    UIDamageView* view = nullptr;
};

// Covers the order in which the style is chosen: heal before critical, critical before damage
// type. A critical fire hit is therefore black with an outline, not orange.
TEST_F(UIDamageViewTest, EachKindOfHitHasItsTextColourOutlineAndSize) {
    struct Case {
        const char* name;
        Damage damage;
        bool enemySide;
        std::string text;
        Color color;
        bool outline;
        Color outlineColor;
        float size;
    };
    // The expected colours are written out here instead of being read from the view, so a change
    // to its palette fails the test.
    const Color heal{0.2f, 0.9f, 0.3f, 1}, healShadow{0.933f, 0.8f, 0.2f, 1};
    const Color enemyHealShadow{0.871f, 0.365f, 0.298f, 1}, crit{0, 0, 0, 1},
        critShadow{0.89f, 0.31f, 0.24f, 1};
    // The outline colour expected of ordinary hits. It is compared even though their outline is
    // switched off.
    const Color plain = Color::Hex("#2b1d3f");
    // The texts are rounded to the nearest whole number: 99.6 reads "100", 7.5 reads "8" and 0.2
    // still shows as "0". The critical size of 40.8 is the ordinary 34 times 1.2, while heals use
    // 36 whether critical or not.
    const Case cases[] = {
        {"heal", Hit(12.4f, DamageType::HEAL), false, "+12", heal, true, healShadow, 36},
        {"enemy side heal", Hit(12.4f, DamageType::HEAL), true, "+12", heal, true, enemyHealShadow, 36},
        // A heal that is critical still reads as a heal.
        {"critical heal", Hit(30, DamageType::HEAL, true), false, "+30", heal, true, healShadow, 36},
        {"critical fire", Hit(99.6f, DamageType::FIRE, true), false, "100", crit, true, critShadow, 40.8f},
        {"plain", Hit(7.5f, DamageType::DEFAULT), false, "8", Color::Hex("#ffffff"), false, plain, 34},
        {"fire", Hit(3, DamageType::FIRE), false, "3", Color::Hex("#ff9a2e"), false, plain, 34},
        {"enemy", Hit(41.2f, DamageType::ENEMY), true, "41", Color::Hex("#ff4f4a"), false, plain, 34},
        {"reflection", Hit(0.2f, DamageType::REFLECTION), false, "0", Color::Hex("#c9a4ff"), false, plain,
         34},
    };
    // No frame passes between the cases, so each item is read just as it was styled when shown,
    // before its animation has moved on.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const UIDamageItem& item = ShowOne(c.damage, c.enemySide);
        EXPECT_EQ(item.GetText().GetText(), c.text);
        ExpectColor(item.GetText().Style().color, c.color);
        EXPECT_EQ(item.IsOutlineShadowOn(), c.outline);
        ExpectColor(item.OutlineShadowColor(), c.outlineColor);
        EXPECT_FLOAT_EQ(item.GetText().Style().size, c.size);
    }
}

// Follows one number through its whole life: taken from the pool, grown to full size, risen, then
// hidden and returned.
TEST_F(UIDamageViewTest, ANumberRisesFromAboveTheHitAndGoesBackToThePool) {
    EXPECT_EQ(view->IdleItems(), static_cast<std::size_t>(UIDamageView::InitialItems));
    // The camera's 20 world units span 1920 canvas units; the number starts 1 unit above the hit.
    const UIDamageItem& item = ShowOne(Hit(10, DamageType::DEFAULT, false, {2, 0, 3}));
    auto& rect = *item.GetNode().GetComponent<RectTransform>();
    const glm::vec2 start = rect.AnchoredPosition();
    // 1920 canvas units over 20 world units make 96 per unit, measured from the centre at (540,
    // 960). World x 2 gives 540 + 192 = 732, and world z 3 plus the 1 unit of lift gives 960 + 384
    // = 1344.
    const glm::vec2 hit{540 + 2 * 96, 960 + 4 * 96};
    // The start is scattered at random, so ranges are checked: up to 8 units to either side, and 5
    // to 10 units higher than the computed point.
    EXPECT_GE(start.x, hit.x - 8);
    EXPECT_LE(start.x, hit.x + 8);
    EXPECT_GE(start.y, hit.y + 5);
    EXPECT_LE(start.y, hit.y + 10);
    EXPECT_TRUE(item.GetNode().IsActiveSelf());
    EXPECT_EQ(rect.Scale().x, 0);

    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(rect.Scale().x, 1);
    StepSeconds(0.4f);
    // The item has already gone back to the pool here, 0.7 s after it appeared. Its node is only
    // deactivated, so the last position of the drift can still be read.
    const glm::vec2 end = rect.AnchoredPosition();
    EXPECT_GE(end.y - start.y, 40);
    EXPECT_LE(end.y - start.y, 45);
    EXPECT_LE(std::abs(end.x - start.x), 20);
    EXPECT_TRUE(view->ActiveItems().empty());
    EXPECT_FALSE(item.GetNode().IsActiveSelf());
}

TEST_F(UIDamageViewTest, ABurstBeyondThePoolGrowsItAndEveryNumberReturns) {
    // The whole burst comes within one frame, so no number can return to the pool before the next
    // is asked for, and the last five need new items.
    for (int i = 0; i < UIDamageView::InitialItems + 5; ++i)
        view->ShowDamage(Hit(static_cast<float>(i), DamageType::DEFAULT));
    EXPECT_EQ(view->ActiveItems().size(), static_cast<std::size_t>(UIDamageView::InitialItems + 5));
    EXPECT_EQ(view->IdleItems(), 0u);
    StepSeconds(0.8f);
    EXPECT_TRUE(view->ActiveItems().empty());
    // The items made for the burst stay in the pool, which now holds five more than it began with.
    EXPECT_EQ(view->IdleItems(), static_cast<std::size_t>(UIDamageView::InitialItems + 5));
}

TEST_F(UIDamageViewTest, APauseHoldsTheNumbersInPlace) {
    // With the time scale at 0 the frames still run but no game time passes. Two seconds would be
    // well past a number's life if the view used unscaled time.
    timeScale = 0;
    ShowOne(Hit(5, DamageType::DEFAULT));
    StepSeconds(2);
    EXPECT_EQ(view->ActiveItems().size(), 1u);
    timeScale = 1;
    // The number completes its normal life once time runs again, so the pause delayed it and did
    // not end it.
    StepSeconds(0.8f);
    EXPECT_TRUE(view->ActiveItems().empty());
}

}  // namespace
}  // namespace quorvane
