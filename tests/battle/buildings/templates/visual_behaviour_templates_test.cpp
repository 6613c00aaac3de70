// The idle behaviours as the shipped templates attach them: the airship's fluttering propellers and its
// sway, the obelisk's glancing eye, the fuse mine's shake, the king's turning ring and the void well's
// spin, the ember aura's ring of sparks and the roots' growing tendrils. Each is read from content and run
// in a battle scene.

#include "battle/battle_scene.h"
#include "battle/buildings/templates/template_board.h"
#include "engine/content/node_template.h"
#include "engine/gfx/line_renderer.h"
#include "engine/gfx/particle_system.h"
#include "engine/scene/node.h"

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace quorvane::test {
namespace {

// The widest swing of a value read each frame over some seconds.
template <class Read>
std::pair<float, float> VisualSwing(BattleScene& battle, float seconds, Read&& read) {
    // Both ends start from the value before the first frame, so where a part stands at the outset
    // counts as part of its swing.
    float low = read(), high = low;
    battle.StepUntil(
        [&] {
            low = std::min(low, read());
            high = std::max(high, read());
            // Never satisfied, so the scene runs for the whole time asked and the swing covers all
            // of it.
            return false;
        },
        seconds);
    return {low, high};
}

// Throws with the path when the part is absent, so callers can use the reference without a null
// check.
Node& VisualPart(Node& root, std::string_view path) {
    Node* part = root.Find(path);
    if (part == nullptr)
        throw std::runtime_error("the template has no " + std::string(path));
    return *part;
}

TEST(VisualBehaviourTemplates, TheAirshipsPropellersFlutterAlongTheirBladesAndItsBodySways) {
    BattleScene battle;
    Node& airship = Instantiate(Shipped<NodeTemplate>("template.war_airship"), battle.GetScene());
    Node& propeller = VisualPart(airship, "Body/LeftPropeller");
    Node& body = VisualPart(airship, "Body");
    const auto [shortest, longest] = VisualSwing(battle, 1, [&] { return propeller.LocalScale().z; });
    EXPECT_LT(shortest, 0.35f) << "the blade turns edge-on";
    EXPECT_GT(longest, 0.9f) << "and faces the camera again";
    // The width is read once, after the second has run, not at each frame as the length is.
    EXPECT_FLOAT_EQ(propeller.LocalScale().x, 1) << "only its length swings";
    // The quaternion's angle carries no sign: a sway of -5 degrees reads as 5, so one upper bound
    // covers both sides. The scene is already a second old here and runs on for four more.
    const auto [least, most] =
        VisualSwing(battle, 4, [&] { return glm::degrees(glm::angle(body.LocalRotation())); });
    // The same half degree serves as both limits, so the body has to be seen near rest and clearly
    // turned within the four seconds.
    EXPECT_LT(least, 0.5f);
    EXPECT_GT(most, 0.5f) << "the body sways now and then";
    EXPECT_LE(most, 5.01f) << "never past its authored five degrees";
}

TEST(VisualBehaviourTemplates, TheObelisksEyeGlancesAsideWithinItsOrbAndComesBack) {
    BattleScene battle;
    Node& obelisk = Instantiate(Shipped<NodeTemplate>("template.building.void_obelisk"), battle.GetScene());
    Node& eye = VisualPart(obelisk, "Spawn/Body/Model/Eye");
    const glm::vec3 rest = eye.LocalPosition();
    // Offsets are taken from the rest position and the first is read before any further frame, so
    // left is at most 0 and right at least 0. The larger of -left and right is then the furthest
    // glance to either side: -0.04 and 0.01 give 0.04.
    const auto [left, right] = VisualSwing(battle, 6, [&] { return eye.LocalPosition().x - rest.x; });
    EXPECT_GT(std::max(-left, right), 0.005f) << "the eye looks aside";
    EXPECT_LE(std::max(-left, right), 0.0501f) << "and stays inside the orb";
    EXPECT_FLOAT_EQ(eye.LocalPosition().y, rest.y) << "it never moves off the obelisk's face";

    // No frame runs between the switch-off and the check, so the eye has to be put back within
    // SetActive itself. The comparison is exact, so a position that is merely close fails.
    obelisk.SetActive(false);
    EXPECT_EQ(eye.LocalPosition(), rest) << "switched off, it is back at rest at once";
}

TEST(VisualBehaviourTemplates, TheFuseMineShakesItsBodyWhileTheMineStaysPut) {
    BattleScene battle;
    Node& mine = Instantiate(Shipped<NodeTemplate>("template.fx.fuse_mine"), battle.GetScene());
    // The mine is placed off the origin so that a behaviour that reset or shook the root instead
    // of the body would show in the last check.
    mine.SetLocalPosition({2, 0, 3});
    Node& body = VisualPart(mine, "Body");
    // The offset is measured from zero, not from a stored rest position, so the bound below relies
    // on the body resting at x = 0. With 0.03 allowed on each side, the full swing may reach 0.06.
    const auto [low, high] = VisualSwing(battle, 0.5f, [&] { return body.LocalPosition().x; });
    EXPECT_GT(high - low, 0.005f);
    EXPECT_LE(std::max(-low, high), 0.0301f);
    EXPECT_EQ(mine.LocalPosition(), glm::vec3(2, 0, 3));
}

TEST(VisualBehaviourTemplates, TheKingsRingTurnsSteadilyAndTheVoidWellSpinsOneWayOrTheOther) {
    BattleScene battle;
    Node& king = Instantiate(Shipped<NodeTemplate>("template.unit.king"), battle.GetScene());
    Node& ring = VisualPart(king, "RoyalRing");
    Node& well = Instantiate(Shipped<NodeTemplate>("template.void_well"), battle.GetScene());
    Node& swirl = VisualPart(well, "Visual");
    // Both templates are in the scene before this, so they share the one second. The angle has no
    // sign, so a spin of -120 degrees also reads as 120. The tolerances amount to about 0.04
    // seconds of turning for the ring and 0.025 for the swirl.
    battle.StepFor(1);
    EXPECT_NEAR(glm::degrees(glm::angle(ring.LocalRotation())), 40, 1.5f) << "40 degrees a second";
    EXPECT_NEAR(glm::degrees(glm::angle(swirl.LocalRotation())), 120, 3) << "either way, 120 a second";
}

TEST(VisualBehaviourTemplates, TheEmberAurasRingAndTheRootsTendrilsDrawTheirOwnParts) {
    BattleScene battle;
    Node& aura = Instantiate(Shipped<NodeTemplate>("template.ember_aura"), battle.GetScene());
    auto* ring = VisualPart(aura, "Ring").GetComponent<ParticleSystem>();
    ASSERT_NE(ring, nullptr);
    battle.Step();
    EXPECT_GE(ring->ParticleCount(), 1u)
        << "prewarmed, the ring starts with sparks though it emits none itself";

    Node& roots = Instantiate(Shipped<NodeTemplate>("template.grasping_roots"), battle.GetScene());
    auto* tendril = VisualPart(roots, "LeftTendril").GetComponent<LineRenderer>();
    ASSERT_NE(tendril, nullptr);
    battle.Step();
    // The count is kept as a number because the tendril's points go on growing. With the two
    // checks below, it has to be under 14 after the first frame and exactly 14 a second later.
    const std::size_t sprouting = tendril->Points().size();
    battle.StepFor(1);
    EXPECT_LT(sprouting, tendril->Points().size());
    EXPECT_EQ(tendril->Points().size(), 14u) << "grown to its full length";
}

}  // namespace
}  // namespace quorvane::test
