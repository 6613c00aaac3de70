/*
 * Checks rig files and the animation they drive, from JSON on disk to the quads of a drawn unit,
 * with textures that need no GPU. The test sets parameters on an Animator, the scene's steps let
 * the UnitRig on the same node turn them into a pose, and the test reads that pose back. Angles
 * are in degrees, and timings assume 60 steps a second.
 */
#include "engine/base/log.h"
#include "engine/gfx/animator.h"
#include "engine/gfx/rig_record.h"
#include "engine/gfx/svg_sprite_library.h"
#include "engine/gfx/texture_host.h"
#include "engine/gfx/unit_rig.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace quorvane {
namespace {

const std::string kRigContent = QUORVANE_TEST_CONTENT;

TEST(RigRecord, EveryShippedRigLoadsAndNamesExistingParts) {
    log::Capture capture;
    const auto records = LoadRigRecords(kRigContent + "/rigs");
    // Counted apart from the loader, so a file it leaves out shows up as a difference.
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(kRigContent + "/rigs"))
        files += entry.path().extension() == ".json" ? 1 : 0;
    EXPECT_EQ(records.size(), files) << "every rig file loads";
    EXPECT_FALSE(capture.Contains("error"));
    HeadlessTextures textures;
    SvgSpriteLibrary sprites(kRigContent + "/art", 0.5f, textures, nullptr);
    for (const RigRecord& record : records) {
        // With position 0, rfind tries only the start of the text, so a result of 0 means that the
        // guid begins with the prefix.
        EXPECT_EQ(record.guid.rfind("rig.", 0), 0u) << record.guid;
        for (const std::string& part : record.parts)
            EXPECT_TRUE(sprites.Exists("parts/" + part)) << part;
    }
    const auto goblin = LoadRigRecord(kRigContent + "/rigs/goblin.json");
    ASSERT_TRUE(goblin);
    EXPECT_EQ(goblin->colors.skin, Color::Hex("#9bdc46"));
}

TEST(RigRecord, NamesEveryFaultOfABadFile) {
    const auto path = std::filesystem::path(::testing::TempDir()) / "bad-rig.json";
    // The stream is a temporary, so the file is written and closed by the end of this statement,
    // before it is loaded. It holds an unknown key, a number as guid, a number among the parts and
    // a colour that is not hex; one load must report all four.
    std::ofstream(path)
        << R"({"guid": 4, "parts": ["body-tunic", 3], "colour": {}, "colors": {"cloth": "blue"}})";
    log::Capture capture;
    EXPECT_FALSE(LoadRigRecord(path.string()));
    EXPECT_TRUE(capture.Contains("bad-rig.json: colour:")) << capture.Text();
    EXPECT_TRUE(capture.Contains("bad-rig.json: guid:"));
    EXPECT_TRUE(capture.Contains("bad-rig.json: parts[1]:"));
    EXPECT_TRUE(capture.Contains("bad-rig.json: colors.cloth:"));
}

// A goblin on a scene of its own, stepped at 60 frames a second.
struct RiggedUnit {
    RiggedUnit() : sprites(kRigContent + "/art", 0.5f, textures, nullptr) {
        scene.Services().Set<SpriteLibrary>(&sprites);
        RigRecord record{"rig.goblin",
                         {"foot-back", "foot-front", "body-tunic", "head-goblin", "weapon-dagger"},
                         {Color::Hex("#f0484f"), Color::Hex("#9bdc46")}};
        Node& node = scene.CreateNode("Goblin");
        animator = &node.AddComponent<Animator>();
        rig = &node.AddComponent<UnitRig>(record);
    }

    // Adding a half rounds to the nearest whole step, so a product that lands just below a whole
    // number does not lose a frame.
    void RunFor(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i)
            scene.Step(1.0f / 60.0f);
    }

    // The order of these members matters: the library is built with the textures, so they come
    // first, and the scene comes last so that it is destroyed while the library it uses still
    // exists.
    HeadlessTextures textures;
    SvgSpriteLibrary sprites;
    Scene scene{"Rig"};
    Animator* animator;
    UnitRig* rig;
};

class RigTest : public testing::Test, protected RiggedUnit {};

TEST_F(RigTest, WalkingBobsBodyAndHeadAndLiftsTheFeetInTurn) {
    animator->SetBool("IsMove", true);
    float highestBody = 0, maxTilt = 0, minTilt = 0;
    bool frontUp = false, backUp = false;
    for (int i = 0; i < 120; ++i) {
        scene.Step(1.0f / 60.0f);
        const RigPose& pose = rig->Pose();
        highestBody = std::max(highestBody, pose.bodyRise);
        maxTilt = std::max(maxTilt, pose.headTilt), minTilt = std::min(minTilt, pose.headTilt);
        // The head rises a fifth more than the body: 6 at the body's peak of 5.
        EXPECT_NEAR(pose.headRise, pose.bodyRise * 6 / 5, 1e-4);
        EXPECT_TRUE(pose.frontFootLift == 0 || pose.backFootLift == 0);  // never both feet up
        frontUp |= pose.frontFootLift > 8.5f;
        backUp |= pose.backFootLift > 8.5f;
    }
    EXPECT_GT(highestBody, 4.9f);
    EXPECT_LE(highestBody, 5.0f);
    EXPECT_GT(maxTilt, 3.9f);
    EXPECT_LT(minTilt, -3.9f);
    EXPECT_TRUE(frontUp && backUp);

    animator->SetBool("IsMove", false);
    // Half a second is enough to settle, and the pose must then be exactly at rest, not just close
    // to it.
    RunFor(0.5f);
    EXPECT_EQ(rig->Pose().bodyRise, 0);
    EXPECT_EQ(rig->Pose().frontFootLift, 0);
}

TEST_F(RigTest, CycleOffsetShiftsTheStep) {
    animator->SetBool("IsMove", true);
    animator->SetFloat("CycleOffset", 0.25f);  // a quarter cycle: k starts at its peak
    RunFor(0.3f);
    const float shifted = rig->Pose().headTilt;
    animator->SetFloat("CycleOffset", 0);
    // A second goblin on its own scene walks for the same time with no offset, so the offset alone
    // can explain a difference in tilt.
    RiggedUnit other;
    other.animator->SetBool("IsMove", true);
    other.RunFor(0.3f);
    EXPECT_GT(std::abs(shifted - other.rig->Pose().headTilt), 1.0f);
}

TEST_F(RigTest, AttackWindsUpStrikesAndComesBack) {
    animator->SetBool("IsPreparingAttack", true);
    RunFor(0.5f);
    EXPECT_NEAR(rig->Pose().weaponAngle, -40, 1e-3);
    animator->SetBool("IsPreparingAttack", false);
    animator->SetTrigger("ExecutingAttack");
    float highest = -100;
    // Forty steps, two thirds of a second, cover the whole strike: up to 70 degrees and back to
    // exactly 0. The peak is tracked on each step because it has passed by the end.
    for (int i = 0; i < 40; ++i) {
        scene.Step(1.0f / 60.0f);
        highest = std::max(highest, rig->Pose().weaponAngle);
    }
    EXPECT_NEAR(highest, 70, 1e-3);
    EXPECT_EQ(rig->Pose().weaponAngle, 0);
    EXPECT_FALSE(animator->IsTriggerSet("ExecutingAttack"));  // consumed by the rig
}

TEST_F(RigTest, GripFollowsTheNodeTheFacingAndTheSwing) {
    scene.Root(0).SetLocalPosition({1, 0, 2});
    glm::vec3 grip = rig->GripPosition();
    EXPECT_NEAR(grip.x, 1.40f, 1e-5);
    EXPECT_NEAR(grip.z, 2.38f, 1e-5);
    rig->FaceLeft(true);
    // Facing left mirrors the grip about the node: 0.40 to the right of x = 1 becomes 0.40 to the
    // left.
    EXPECT_NEAR(rig->GripPosition().x, 0.60f, 1e-5);
    rig->FaceLeft(false);
    animator->SetBool("IsPreparingAttack", true);
    RunFor(0.5f);
    grip = rig->GripPosition();
    // Wound up, the arm turns back about the shoulder (22, 46): the grip, below and ahead of it, rises.
    EXPECT_NEAR(grip.x, 1.40f, 0.02f);
    // With 100 art units to a world unit, the resting grip is (40, 38), which is 18 ahead of the
    // shoulder and 8 below it. Turned back by 40 degrees, that becomes 18.9 ahead and 5.4 above,
    // so the grip is at about (40.9, 51.4), and 2 + 0.514 gives the height.
    EXPECT_NEAR(grip.z, 2.514f, 0.002f);
}

TEST_F(RigTest, PausedAnimatorFreezesThePoseAndDeathFades) {
    animator->SetBool("IsMove", true);
    RunFor(0.2f);
    animator->SetSpeed(0);
    const float frozen = rig->Pose().headTilt;
    RunFor(0.2f);
    EXPECT_EQ(rig->Pose().headTilt, frozen);
    // The speed is restored first, since a paused animator would hold the pose and the death would
    // not play.
    animator->SetSpeed(1);
    animator->SetTrigger("Die");
    RunFor(1.0f);
    EXPECT_TRUE(rig->IsDead());
    EXPECT_NEAR(rig->Pose().tilt, -90, 1e-3);
    EXPECT_EQ(rig->Pose().alpha, 0);
    rig->ResetPose();
    EXPECT_FALSE(rig->IsDead());
    EXPECT_EQ(rig->Pose().alpha, 1);
}

TEST_F(RigTest, DrawsShadowAndPartsRecolouredAndMirroredWhenFacingLeft) {
    DrawList list;
    DrawContext context{list, &sprites, {{-10, -10}, {10, 10}}};
    rig->Draw(context);
    EXPECT_EQ(list.QuadCount(), 6u);  // the shadow and five parts
    // The name carries the swaps after the question mark: the cloth and skin colours of the record
    // replace the two colours of the artwork.
    EXPECT_TRUE(sprites.Exists("parts/body-tunic?3d9bff=f0484f&ffcfa0=9bdc46"));
    // The shadow is quad 0 and the parts follow in the record's order, so the dagger is quad 5. At
    // four vertices a quad, its corner 1 is vertex 21.
    const float right = list.Vertices()[4 * 5 + 1].position.x;  // the dagger's bottom-right corner
    DrawList mirrored;
    DrawContext other{mirrored, &sprites, context.view};
    rig->FaceLeft(true);
    rig->Draw(other);
    // The unit stands at x = 0, so mirroring only changes the sign of x.
    EXPECT_NEAR(mirrored.Vertices()[4 * 5 + 1].position.x, -right, 1e-5);
}

}  // namespace
}  // namespace quorvane
