#include "ui/battle/battle_scenery.h"

#include "engine/gfx/sprite_renderer.h"
#include "engine/scene/node.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <iterator>
#include <string>

namespace quorvane {
namespace {

// Ground lies under whatever stands; among the standing pieces the nearer one (lower z) covers the farther.
constexpr int kGroundOrder = -20;
constexpr int kGroundDetailOrder = -15;
constexpr int kWallOrder = -6;

// Where the pieces stand, in world x and z: the battle's board fills x from -5.3 to 5.3 and z from -2.9 to
// 5.9, its castle stands at z -5, and the enemies gather between z 8 and 13.
constexpr float kCampBottom = 6.6f;
constexpr float kCampTop = 15.8f;
// The wall stands just behind the castle's base.
constexpr float kWallBehindCastle = 0.7f;
constexpr float kSceneryHalfWidth = 11.0f;

struct Prop {
    const char* sprite;
    glm::vec3 position;
    float scale;
    bool flipped = false;
};

// Down both sides of the board, the near row first, then the row that only wide views show; and at the top,
// the outer woods.
constexpr Prop kProps[] = {
    {"props/rock", {-4.2f, 0, 7.3f}, 0.6f},       {"props/rock", {4.9f, 0, 9.4f}, 0.5f, true},
    {"props/pine", {-6.1f, 0, 8.6f}, 1.25f},      {"props/tree", {6.2f, 0, 7.4f}, 1.2f},
    {"props/tree", {-6.2f, 0, 4.8f}, 1.2f, true}, {"props/pine", {6.1f, 0, 4.0f}, 1.25f},
    {"props/pine", {-6.1f, 0, 1.2f}, 1.25f},      {"props/tree", {6.2f, 0, 0.4f}, 1.2f},
    {"props/tree", {-6.2f, 0, -2.2f}, 1.15f},     {"props/pine", {6.1f, 0, -2.8f}, 1.2f},
    {"props/pine", {-8.6f, 0, 11.0f}, 1.35f},     {"props/tree", {8.7f, 0, 11.6f}, 1.3f},
    {"props/tree", {-8.7f, 0, 6.6f}, 1.3f},       {"props/pine", {8.6f, 0, 5.8f}, 1.35f},
    {"props/pine", {-8.6f, 0, 2.6f}, 1.35f},      {"props/tree", {8.7f, 0, 1.8f}, 1.3f, true},
    {"props/tree", {-8.7f, 0, -1.4f}, 1.3f},      {"props/pine", {8.6f, 0, -1.0f}, 1.35f},
    {"props/pine", {-6.4f, 0, 17.2f}, 1.3f},      {"props/pine", {6.0f, 0, 17.1f}, 1.3f},
    {"props/bush", {-5.7f, 0, 6.4f}, 0.7f},       {"props/bush", {5.8f, 0, 5.9f}, 0.65f, true},
    {"props/bush", {-7.6f, 0, -3.4f}, 0.75f},     {"props/bush", {7.7f, 0, -3.6f}, 0.75f, true},
};

// The camp's tents and the woods just behind it, in the middle of the top.
constexpr Prop kCampProps[] = {
    {"props/tent", {-4.6f, 0, 13.8f}, 1.0f},
    {"props/tent", {4.7f, 0, 14.1f}, 1.0f, true},
    {"props/pine", {-2.2f, 0, 17.6f}, 1.25f},
    {"props/tree", {1.8f, 0, 17.3f}, 1.25f},
};

// Small enough to stand between the pieces without covering them.
constexpr Prop kFlowers[] = {
    {"props/flowers", {-5.8f, 0, -0.6f}, 0.8f},       {"props/flowers", {5.9f, 0, 2.3f}, 0.75f, true},
    {"props/flowers", {-2.8f, 0, 6.35f}, 0.7f},       {"props/flowers", {3.3f, 0, 6.3f}, 0.75f, true},
    {"props/flowers", {-7.4f, 0, 8.8f}, 0.8f},        {"props/flowers", {7.3f, 0, 9.2f}, 0.75f},
    {"props/flowers", {-7.3f, 0, 0.1f}, 0.75f, true}, {"props/flowers", {7.4f, 0, -2.1f}, 0.8f},
};

SpriteRenderer& AddSprite(Node& parent, const std::string& name, const char* sprite, glm::vec3 position,
                          float scale, int order) {
    Node& node = parent.AddChild(name);
    node.SetLocalPosition(position);
    node.SetLocalScale(scale);
    SpriteRenderer& renderer = node.AddComponent<SpriteRenderer>(sprite);
    renderer.SetSortingOrder(order);
    return renderer;
}

SpriteRenderer& AddGround(Node& parent, const std::string& name, const char* sprite, SpriteDrawMode mode,
                          glm::vec3 position, glm::vec2 size, int order) {
    SpriteRenderer& ground = AddSprite(parent, name, sprite, position, 1, order);
    ground.SetDrawMode(mode);
    ground.SetSize(size);
    ground.SetPivot({0.5f, 0.5f});
    return ground;
}

void AddProps(Node& scenery, const char* prefix, const Prop* props, int count, int order) {
    for (int i = 0; i < count; ++i) {
        const Prop& prop = props[i];
        AddSprite(scenery, prefix + std::to_string(i), prop.sprite, prop.position, prop.scale, order)
            .SetFlip(prop.flipped, false);
    }
}

}  // namespace

Node& BuildBattleScenery(Node& parent, float castleZ, SceneryCamp camp) {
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
    AddProps(scenery, "Flowers", kFlowers, static_cast<int>(std::size(kFlowers)), kGroundDetailOrder);
    if (withCamp)
        AddProps(scenery, "CampProp", kCampProps, static_cast<int>(std::size(kCampProps)), 0);
    AddProps(scenery, "Prop", kProps, static_cast<int>(std::size(kProps)), 0);
    return scenery;
}

}  // namespace quorvane
