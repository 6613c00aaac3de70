// The experience and coin pickups as their shipped templates make them: the component the managers take
// from each clone, and the parts the coin finds by itself.

#include "battle/battle_fixture.h"
#include "battle/buildings/templates/template_board.h"
#include "battle/run/coins/gameplay_coin_object.h"
#include "battle/run/progress/experience_object.h"
#include "engine/base/log.h"
#include "engine/content/node_template.h"
#include "engine/gfx/sprite_renderer.h"
#include "engine/scene/node.h"

#include <gtest/gtest.h>

namespace quorvane::test {
namespace {

// The names keep the order in which the search meets the renderers. The orb test compares them in
// order, so the shadow has to come before the orb in the template.
std::vector<std::string> Pictures(const Node& node) {
    std::vector<SpriteRenderer*> renderers;
    node.GetComponentsInChildren(renderers);
    std::vector<std::string> names;
    for (SpriteRenderer* renderer : renderers)
        names.push_back(renderer->Sprite());
    return names;
}

TEST(PickupTemplates, TheExperienceOrbIsAPickupWithItsOrbAndShadow) {
    // The capture starts before the scene exists, so an error logged while the scene or the clone
    // is being made also fails the test.
    log::Capture log;
    BattleScene battle;
    Node& orb = Instantiate(Shipped<NodeTemplate>("template.pickup.experience"), battle.GetScene());
    battle.Step();
    EXPECT_NE(orb.GetComponent<ExperienceObject>(), nullptr);
    EXPECT_EQ(Pictures(orb), (std::vector<std::string>{"props/shadow", "fx/exp-orb"}));
    EXPECT_FALSE(log.Contains("error")) << log.Text();
}

TEST(PickupTemplates, TheCoinHidesItsShadowAndDrawsAboveTheCrowdWhileCarried) {
    log::Capture log;
    BattleScene battle;
    Node& node = Instantiate(Shipped<NodeTemplate>("template.pickup.coin"), battle.GetScene());
    battle.Step();
    auto* coin = node.GetComponent<GameplayCoinObject>();
    ASSERT_NE(coin, nullptr);
    auto* picture = node.GetComponent<SpriteRenderer>();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Sprite(), "fx/gold-coin");
    Node* shadow = node.Find("Shadow");
    ASSERT_NE(shadow, nullptr);
    // The resting order and scale are read before the first SetCarried, since they are the base
    // for both the carried state and the return from it.
    const int lying = picture->SortingOrder();
    const glm::vec3 scale = node.LocalScale();

    coin->SetCarried(true);
    EXPECT_FALSE(shadow->IsActiveSelf());
    EXPECT_GT(picture->SortingOrder(), lying);
    EXPECT_LT(node.LocalScale().x, scale.x);
    coin->SetCarried(false);
    EXPECT_TRUE(shadow->IsActiveSelf());
    EXPECT_EQ(picture->SortingOrder(), lying);
    EXPECT_EQ(lying, 4) << "the coin lies above the shadow at its authored order";
    // The comparison is exact: a scale that came back with a small rounding error, say from
    // shrinking and then growing by a factor, would fail here.
    EXPECT_EQ(node.LocalScale(), scale);
    EXPECT_FALSE(log.Contains("error")) << log.Text();
}

}  // namespace
}  // namespace quorvane::test
