/*
 * Builds the objects that let one unit, building or castle switch between the two sides' looks.
 * Each public function first looks for a swapper already on the root and returns it, otherwise it
 * gathers renderers with a player and an enemy picture name for each and hands the lists to a new
 * UnitTypeSpriteSwapper. Nothing is set to a side here; the swapper holds both looks until its
 * caller chooses one. Enemy pictures of buildings are not separate files but the same name with a
 * colour replacement appended.
 */
#include "battle/arena/arena_side_marks.h"

#include "battle/arena/unit_type_sprite_swapper.h"
#include "battle/buildings/building_template_parts.h"
#include "engine/gfx/sprite_renderer.h"
#include "engine/gfx/unit_rig.h"
#include "engine/scene/node.h"

#include <glm/vec3.hpp>

#include <vector>

namespace quorvane {
namespace {

// The blue ramp and the red one of the palette, base, dark and light.
constexpr const char* kBlueToRed = "3d9bff=f0484f&2468d6=b82a4a&8fd0ff=ff9a8f";

SpriteRenderer& AddMark(Node& root, const char* name, const char* sprite, glm::vec2 size, glm::vec3 position,
                        int sortingOrder) {
    Node& node = root.AddChild(name);
    node.SetLocalPosition(position);
    auto& renderer = node.AddComponent<SpriteRenderer>();
    renderer.SetSprite(sprite);
    renderer.SetSize(size);
    renderer.SetSortingOrder(sortingOrder);
    return renderer;
}

// Three lists matched by index: renderers[i] shows player[i] or enemy[i]. Filling them only
// through Add keeps their lengths equal. Attach moves them out, so it has to be the last call on a
// Pictures.
struct Pictures {
    std::vector<SpriteRenderer*> renderers;
    std::vector<std::string> player;
    std::vector<std::string> enemy;

    void Add(SpriteRenderer& renderer, std::string playerSprite, std::string enemySprite) {
        renderers.push_back(&renderer);
        player.push_back(std::move(playerSprite));
        enemy.push_back(std::move(enemySprite));
    }
    // The ring on the ground under the object.
    void AddRing(Node& root, glm::vec2 size) {
        Add(AddMark(root, ArenaSideMarks::RING_NODE_NAME, ArenaSideMarks::PLAYER_RING, size, {0, 0, 0}, -2),
            ArenaSideMarks::PLAYER_RING, ArenaSideMarks::ENEMY_RING);
    }
    // Every picture of the object's own, the shadow excepted.
    void AddBuildingPictures(Node& root) {
        std::vector<BuildingSprite*> sprites;
        root.GetComponentsInChildren(sprites);
        for (BuildingSprite* sprite : sprites)
            if (!sprite->Sprite().empty() && sprite->Sprite() != "props/shadow")
                Add(*sprite, sprite->Sprite(), ArenaSideMarks::EnemyVariant(sprite->Sprite()));
    }
    UnitTypeSpriteSwapper& Attach(Node& root) {
        return root.AddComponent<UnitTypeSpriteSwapper>(std::move(renderers), std::move(player),
                                                        std::move(enemy));
    }
};

}  // namespace

std::string ArenaSideMarks::EnemyVariant(const std::string& sprite) {
    // A name that already carries parameters is extended rather than given a second question mark:
    // "a" becomes "a?3d9bff=...", while "a?x=y" becomes "a?x=y&3d9bff=...".
    return sprite + (sprite.find('?') == std::string::npos ? "?" : "&") + kBlueToRed;
}

UnitTypeSpriteSwapper& ArenaSideMarks::AddBuildingMarks(Node& root, glm::vec2 ringSize) {
    if (auto* made = root.GetComponent<UnitTypeSpriteSwapper>())
        return *made;
    Pictures pictures;
    pictures.AddRing(root, ringSize);
    // At the building's back left corner, clear of its level badge at the right.
    pictures.Add(AddMark(root, PENNANT_NODE_NAME, PLAYER_PENNANT, {0.42f, 0.72f}, {-0.62f, 0, 0.55f}, 1),
                 PLAYER_PENNANT, ENEMY_PENNANT);
    // The names are read at this moment, so the building must already show its final pictures. The
    // ring and pennant are plain SpriteRenderers, not BuildingSprites, and so are not gathered a
    // second time.
    pictures.AddBuildingPictures(root);
    return pictures.Attach(root);
}

UnitTypeSpriteSwapper& ArenaSideMarks::AddUnitMarks(Node& root, glm::vec2 ringSize) {
    if (auto* made = root.GetComponent<UnitTypeSpriteSwapper>())
        return *made;
    Pictures pictures;
    pictures.AddRing(root, ringSize);
    UnitTypeSpriteSwapper& swapper = pictures.Attach(root);
    // A unit's own pictures are not collected as a building's are; its body changes side through
    // the rig's cloth colour.
    swapper.SetRigCloth(root.GetComponentInChildren<UnitRig>(), std::nullopt, std::string(ENEMY_CLOTH));
    return swapper;
}

UnitTypeSpriteSwapper& ArenaSideMarks::AddCastleMarks(Node& root) {
    if (auto* made = root.GetComponent<UnitTypeSpriteSwapper>())
        return *made;
    Pictures pictures;
    pictures.AddBuildingPictures(root);
    return pictures.Attach(root);
}

}  // namespace quorvane
