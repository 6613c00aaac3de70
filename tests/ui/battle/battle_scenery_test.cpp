/*
 * Checks the scenery built around a battlefield, first from a small theme put together in code,
 * then from the stage layouts in the test content. ForEachPiece() walks a built node tree and
 * serves both the sprite counts and the placement check. The content test builds each named layout
 * in a scene of its own and holds its standing pieces against the zones that HidesTheFight() keeps
 * clear.
 */
#include "ui/battle/battle_scenery.h"

#include "battle/abilities/ability_components.h"
#include "battle/run/layout/scenery_sprite.h"
#include "defs/stages/stage_data.h"
#include "defs/stages/stages_collection.h"
#include "engine/content/component_registry.h"
#include "engine/content/content_database.h"
#include "engine/content/kind_registry.h"
#include "engine/content/node_template.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quorvane::test {
namespace {

// The local static is built on the first call and shared by later ones, so the content is loaded
// once. The kinds are registered before Load(), which needs them to read the records.
const ContentDatabase& LayoutContent() {
    struct Loaded {
        Loaded() : database(kinds) {
            RegisterStagesKinds(kinds);
            RegisterAbilityObjectTemplates(kinds);
            database.Load(QUORVANE_TEST_CONTENT);
        }
        // Has to stay above database, which is constructed from it.
        KindRegistry kinds;
        ContentDatabase database;
    };
    static const Loaded loaded;
    return loaded.database;
}

// Visits the node itself and then its children, depth first. A node without a sprite is not
// reported, but the walk still goes on below it.
void ForEachPiece(const Node& node, const std::function<void(const Node&, const ScenerySprite&)>& visit) {
    if (const auto* sprite = node.GetComponent<ScenerySprite>())
        visit(node, *sprite);
    node.ForEachChild([&](const Node& child) { ForEachPiece(child, visit); });
}

int Sprites(const Node& scenery, const std::string& sprite) {
    int count = 0;
    // The comparison adds 1 for a match and 0 otherwise.
    ForEachPiece(scenery,
                 [&](const Node&, const ScenerySprite& piece) { count += piece.sprite.name == sprite; });
    return count;
}

// The template keeps the address of the kind, so the registry that owns it must outlive the
// returned node.
NodeTemplate Piece(const Kind& kind, std::string name, std::string sprite, glm::vec3 position) {
    auto prototype = std::make_shared<ScenerySprite>();
    prototype->sprite.name = std::move(sprite);
    NodeTemplate node;
    node.name = std::move(name);
    node.position = position;
    node.components.push_back({prototype, &kind});
    return node;
}

TEST(BattleScenery, AThemesCampIsPlacedWithTheCampAndLeftOutWhereTheOtherSideHasABoard) {
    KindRegistry kinds;
    ComponentRegistry components(kinds);
    RegisterSceneryComponents(components);
    // The lookup is dereferenced at once, so the scenery components have to be registered before
    // it.
    const Kind& sprite = *kinds.Find("ScenerySprite");
    NodeTemplate theme;
    theme.name = "Theme";
    NodeTemplate camp;
    camp.name = "Camp";
    camp.children.push_back(Piece(sprite, "Tent", "props/tent", {-4.6f, 0, 13.8f}));
    // push_back copies the camp, so the tent has to be added to it beforehand.
    theme.children.push_back(camp);
    theme.children.push_back(Piece(sprite, "Pine", "props/pine", {-6.1f, 0, 1.2f}));

    Scene scene("Field");
    const Node& stage = BuildBattleScenery(scene.CreateNode("Stage"), -5, &theme);
    EXPECT_NE(stage.Find("Camp"), nullptr);
    // A count of exactly 1 also rules out the camp being placed twice, once on its own and once
    // with the theme.
    EXPECT_EQ(Sprites(stage, "props/tent"), 1);
    EXPECT_EQ(Sprites(stage, "props/pine"), 1);

    const Node& arena = BuildBattleScenery(scene.CreateNode("Arena"), -5, &theme, SceneryCamp::Omitted);
    EXPECT_EQ(arena.Find("Camp"), nullptr);
    EXPECT_EQ(arena.Find("Theme/Camp"), nullptr);
    EXPECT_EQ(Sprites(arena, "props/tent"), 0);
    // The rest stays: the wall, the yard and the theme's pieces down the sides.
    EXPECT_NE(arena.Find("Wall"), nullptr);
    EXPECT_NE(arena.Find("Yard"), nullptr);
    EXPECT_EQ(Sprites(arena, "props/pine"), 1);

    const Node& battle = BuildBattleScenery(scene.CreateNode("Battle"), -5, nullptr);
    EXPECT_EQ(battle.ChildCount(), 3u);  // the camp's ground, the yard and the wall
}

// Nothing that stands may hide the fight: the board and the castle before it, nor the camp where the
// enemies gather and the lane they walk down. Ground details lie under everything and may go anywhere.
bool HidesTheFight(glm::vec3 at) {
    // Height is ignored; x and z decide. The two zones meet at z = 6, which belongs to the second.
    // The pine above at x = -6.1 is clear of both by its x, and the tent at (-4.6, 13.8) is clear
    // because 13.8 lies beyond either zone.
    const bool boardOrCastle = std::abs(at.x) < 5.5f && at.z > -6.5f && at.z < 6.0f;
    const bool enemiesPath = std::abs(at.x) < 4.0f && at.z >= 6.0f && at.z < 13.4f;
    return boardOrCastle || enemiesPath;
}

TEST(BattleScenery, EveryStageHasALayoutThatDressesTheFieldWithoutStandingOnTheFight) {
    const ContentDatabase& content = LayoutContent();
    std::vector<const NodeTemplate*> layouts;
    for (const char* guid : {"template.layout_meadow", "template.layout_graveyard", "template.layout_desert",
                             "template.layout_jungle"}) {
        const NodeTemplate* layout = content.Find<NodeTemplate>(guid);
        // ASSERT rather than EXPECT, because the pointers collected here are dereferenced in the
        // loop below.
        ASSERT_NE(layout, nullptr) << guid;
        layouts.push_back(layout);
    }
    for (const StageData* stage : content.All<StageData>())
        EXPECT_NE(stage->LevelLayout(), nullptr) << stage->Guid() << " has no scenery";

    for (const NodeTemplate* layout : layouts) {
        Scene scene("Field");
        const Node& scenery = BuildBattleScenery(scene.CreateNode("Stage"), -5, layout);
        int standing = 0;
        ForEachPiece(scenery, [&](const Node& node, const ScenerySprite& piece) {
            // Pieces sorted below -10 count as ground and may lie anywhere; a piece at exactly -10
            // counts as standing.
            if (piece.sortingOrder < -10)
                return;
            ++standing;
            EXPECT_FALSE(HidesTheFight(node.WorldPosition()))
                << layout->guid << ": " << node.Path() << " stands on the fight";
        });
        // At least 13 standing pieces are required, so a layout cannot pass the placement check by
        // being nearly empty.
        EXPECT_GT(standing, 12) << layout->guid << " leaves the sides bare";
    }
}

}  // namespace
}  // namespace quorvane::test
