#include "ui/battle/battle_scenery.h"

#include "engine/gfx/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

#include <gtest/gtest.h>

#include <string>

namespace quorvane::test {
namespace {

// Standing pieces whose foot lies inside the rectangle of the top of the field, x within ±5 and z from 10 to
// 19, where a second board stands when the other side has one.
int PiecesOnTheTopBoard(const Node& scenery) {
    int count = 0;
    scenery.ForEachChild([&](const Node& piece) {
        const glm::vec3 at = piece.WorldPosition();
        if (piece.Name().rfind("Flowers", 0) != 0 && at.x > -5 && at.x < 5 && at.z > 10 && at.z < 19)
            ++count;
    });
    return count;
}

int Sprites(const Node& scenery, const std::string& sprite) {
    int count = 0;
    scenery.ForEachChild([&](const Node& piece) {
        const auto* renderer = piece.GetComponent<SpriteRenderer>();
        if (renderer != nullptr && renderer->Sprite() == sprite)
            ++count;
    });
    return count;
}

TEST(BattleScenery, TheCampIsDrawnUnlessTheOtherSideHasABoardOfItsOwnWhichThenNoPieceStandsOn) {
    Scene scene("Field");
    const Node& withCamp = BuildBattleScenery(scene.CreateNode("Stage"), -5);
    EXPECT_NE(withCamp.Find("Camp"), nullptr);
    EXPECT_EQ(Sprites(withCamp, "props/tent"), 2);
    EXPECT_GT(PiecesOnTheTopBoard(withCamp), 0);

    const Node& withoutCamp = BuildBattleScenery(scene.CreateNode("Arena"), -5, SceneryCamp::Omitted);
    EXPECT_EQ(withoutCamp.Find("Camp"), nullptr);
    EXPECT_EQ(Sprites(withoutCamp, "props/tent"), 0);
    EXPECT_EQ(PiecesOnTheTopBoard(withoutCamp), 0);
    // The rest of the field stays: the wall, the yard and the woods down both sides.
    EXPECT_NE(withoutCamp.Find("Wall"), nullptr);
    EXPECT_NE(withoutCamp.Find("Yard"), nullptr);
    EXPECT_GT(Sprites(withoutCamp, "props/pine"), 4);
}

}  // namespace
}  // namespace quorvane::test
