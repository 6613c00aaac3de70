/*
 * Checks that a pooled ability object takes on the look of whichever side casts it and gets its
 * authored look back when the other side casts it next. The fixture builds a bolt template with a
 * sprite, a tinted child and a particle child, and a SideVisualSwapper that names what changes for
 * an enemy. Objects are launched through an enemy's ability or the player's, and the resulting
 * components are read straight after the launch. Releasing between launches matters, because the
 * tests depend on the pool handing the same object out again.
 */
#include "battle/abilities/components/ability_visuals.h"
#include "battle/abilities/components/component_world.h"
#include "battle/abilities/components/side_visual_swapper.h"
#include "engine/scene/node.h"

#include <gtest/gtest.h>

namespace quorvane::test {
namespace {

class SideVisuals : public ::testing::Test {
  protected:
    SideVisuals() : world("\"CAST_RANGE\": 8") { enemy = &world.Enemy({0, 0, 5}, "e.caster"); }

    // The two variants carry different guids, so each is its own template.
    const NodeTemplate& Bolt(bool withEnemySprite) {
        NodeTemplate& bolt = world.templates.Make(
            withEnemySprite ? "o.bolt" : "o.bare",
            {world.templates.Component<AbilitySprite>(
                 [](AbilitySprite& s) { s.sprite.name = "fx/magic-bolt"; }),
             world.templates.Component<SideVisualSwapper>([withEnemySprite](SideVisualSwapper& swapper) {
                 // The swap stays in the list even without an enemy sprite, so the swapper still
                 // has an entry to act on whose sprite was left unset.
                 SideSpriteSwap sprite;
                 if (withEnemySprite)
                     sprite.enemySprite.name = "fx/magic-bolt?3d9bff=f0484f";
                 swapper.spriteSwaps = {sprite};
                 SideMaterialSwap tint;
                 // Renderer and particle system are given by the names of the child nodes added
                 // below; the names have to match for the swaps to find them.
                 tint.renderer = "Glow";
                 tint.enemyTint = Color::Hex("#ff8080");
                 swapper.materialSwaps = {tint};
                 // No enemy colour is set here, so the colour the test sees on the enemy side is
                 // the swap's own default.
                 SideParticleColorSwap sparks;
                 sparks.particleSystem = "Sparks";
                 swapper.particleColorSwaps = {sparks};
             })},
            0.01f);
        AddChild(bolt, "Glow", {world.templates.Component<AbilitySprite>([](AbilitySprite& s) {
                     s.sprite.name = "fx/dot";
                     s.tint = Color::Hex("#8fd0ff");
                 })});
        AddChild(bolt, "Sparks", {world.templates.Component<AbilityParticles>([](AbilityParticles& p) {
                     p.startColor = Color::Hex("#3d9bff");
                     p.endColor = Color::Hex("#ffffff00");
                 })});
        return bolt;
    }

    ComponentWorld world;
    BaseUnit* enemy = nullptr;
};

// First bound to an enemy, the object records its authored look before it switches.
TEST_F(SideVisuals, AnObjectShowsItsLatestCastersSideAndReturnsToItsAuthoredLook) {
    const NodeTemplate& bolt = Bolt(true);
    AbilityObject* object = Launch(*enemy->MainAbility(), bolt, {0, 0, 0});
    ASSERT_NE(object, nullptr);
    Node& node = object->GetNode();
    auto& sprite = *node.GetComponent<AbilitySprite>();
    auto& glow = *node.Find("Glow")->GetComponent<AbilitySprite>();
    auto& sparks = *node.Find("Sparks")->GetComponent<AbilityParticles>();
    EXPECT_EQ(sprite.Sprite(), "fx/magic-bolt?3d9bff=f0484f");
    EXPECT_EQ(glow.Tint(), Color::Hex("#ff8080"));
    EXPECT_EQ(sparks.Settings().startColor, Color(1, 0, 0, 1));
    // The swap replaces the colour but keeps each end's authored alpha: the start was opaque and
    // stays at 1, the end was #ffffff00 and stays at 0.
    EXPECT_EQ(sparks.Settings().endColor, Color(1, 0, 0, 0)) << "one constant colour, fading as authored";
    object->Release();

    // Getting the same object is essential: a fresh one would show the authored look without
    // anything having been restored.
    ASSERT_EQ(Launch(world.Main(), bolt, {0, 0, 0}), object);
    EXPECT_EQ(sprite.Sprite(), "fx/magic-bolt");
    EXPECT_EQ(glow.Tint(), Color::Hex("#8fd0ff"));
    EXPECT_EQ(sparks.Settings().startColor, Color::Hex("#3d9bff"));
    EXPECT_EQ(sparks.Settings().endColor, Color::Hex("#ffffff00"));
    object->Release();

    // A third use switches again, so going back to the authored look does not use up the swap.
    ASSERT_EQ(Launch(*enemy->MainAbility(), bolt, {0, 0, 0}), object);
    EXPECT_EQ(sprite.Sprite(), "fx/magic-bolt?3d9bff=f0484f");
}

TEST_F(SideVisuals, AnUnsetEnemySpriteShowsNoPictureOnTheEnemySideAndEmptyListsDoNothing) {
    AbilityObject* object = Launch(*enemy->MainAbility(), Bolt(false), {0, 0, 0});
    EXPECT_EQ(object->GetNode().GetComponent<AbilitySprite>()->Sprite(), "");

    const NodeTemplate& plain = world.templates.Make(
        "o.plain",
        {world.templates.Component<AbilitySprite>([](AbilitySprite& s) { s.sprite.name = "fx/arrow"; }),
         world.templates.Component<SideVisualSwapper>()},
        0.01f);
    // With no swaps listed the authored sprite stays, yet the swapper still marks its defaults as
    // recorded.
    AbilityObject* other = Launch(*enemy->MainAbility(), plain, {0, 0, 0});
    EXPECT_EQ(other->GetNode().GetComponent<AbilitySprite>()->Sprite(), "fx/arrow");
    EXPECT_TRUE(other->GetNode().GetComponent<SideVisualSwapper>()->IsDefaultCached());
}

}  // namespace
}  // namespace quorvane::test
