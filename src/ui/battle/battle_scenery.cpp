#include "ui/battle/battle_scenery.h"

#include "engine/content/node_template.h"
#include "engine/gfx/sprite_renderer.h"
#include "engine/scene/node.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <string>
#include <vector>

namespace quorvane {
namespace {

// Ground lies under whatever stands; a theme's ground of its own lies below -20, its ground details at -15.
constexpr int kGroundOrder = -20;
constexpr int kWallOrder = -6;

// Where the pieces stand, in world x and z: the battle's board fills x from -5.3 to 5.3 and z from -2.9 to
// 5.9, its castle stands at z -5, and the enemies gather between z 8 and 13.
constexpr float kCampBottom = 6.6f;
constexpr float kCampTop = 15.8f;
// The wall stands just behind the castle's base.
constexpr float kWallBehindCastle = 0.7f;
constexpr float kSceneryHalfWidth = 11.0f;

SpriteRenderer& AddGround(Node& parent, const std::string& name, const char* sprite, SpriteDrawMode mode,
                          glm::vec3 position, glm::vec2 size, int order) {
    Node& node = parent.AddChild(name);
    node.SetLocalPosition(position);
    SpriteRenderer& ground = node.AddComponent<SpriteRenderer>(sprite);
    ground.SetSortingOrder(order);
    ground.SetDrawMode(mode);
    ground.SetSize(size);
    ground.SetPivot({0.5f, 0.5f});
    return ground;
}

}  // namespace

Node& BuildBattleScenery(Node& parent, float castleZ, const NodeTemplate* theme, SceneryCamp camp) {
    Node& scenery = parent.AddChild("Scenery");
    const bool withCamp = camp == SceneryCamp::Shown;
    if (withCamp)
        AddGround(scenery, "Camp", "scenery/camp-ground", SpriteDrawMode::Simple,
                  {0, 0, (kCampBottom + kCampTop) / 2}, {12.8f, kCampTop - kCampBottom}, kGroundOrder);
    const float wallZ = castleZ + kWallBehindCastle;
    const float yardTop = wallZ - 0.2f;
    const float yardBottom = -16.0f;
    AddGround(scenery, "Yard", "scenery/flagstones", SpriteDrawMode::Tiled,
              {0, 0, (yardTop + yardBottom) / 2}, {2 * kSceneryHalfWidth, yardTop - yardBottom},
              kGroundOrder);
    SpriteRenderer& wall = AddGround(scenery, "Wall", "scenery/wall", SpriteDrawMode::Tiled, {0, 0, wallZ},
                                     {2 * kSceneryHalfWidth, 1.2f}, kWallOrder);
    wall.SetPivot({0.5f, 0});
    if (theme == nullptr)
        return scenery;
    if (withCamp) {
        Instantiate(*theme, scenery.GetScene(), &scenery);
        return scenery;
    }
    NodeTemplate withoutCamp = *theme;
    std::erase_if(withoutCamp.children, [](const NodeTemplate& child) { return child.name == "Camp"; });
    Instantiate(withoutCamp, scenery.GetScene(), &scenery);
    return scenery;
}

}  // namespace quorvane
