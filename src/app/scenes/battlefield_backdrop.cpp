#include "app/scenes/battlefield_backdrop.h"

#include "engine/gfx/color.h"
#include "engine/gfx/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <string>

namespace quorvane {
namespace {

// Below the board's plate (-12) and everything that stands on the field.
constexpr int kGroundOrder = -20;
constexpr int kPropOrder = -14;

SpriteRenderer& AddSprite(Node& parent, const std::string& name, const std::string& sprite, glm::vec3 position,
                          float scale, int order) {
    Node& node = parent.AddChild(name);
    node.SetLocalPosition(position);
    node.SetLocalScale(scale);
    SpriteRenderer& renderer = node.AddComponent<SpriteRenderer>(sprite);
    renderer.SetSortingOrder(order);
    return renderer;
}

SpriteRenderer& AddGround(Node& parent, const std::string& name, glm::vec3 center, glm::vec2 size,
                          const char* tint) {
    SpriteRenderer& ground = AddSprite(parent, name, "ui/panel-paper", center, 1.0f, kGroundOrder);
    ground.SetDrawMode(SpriteDrawMode::Sliced);
    ground.SetSize(size);
    ground.SetPivot({0.5f, 0.5f});
    ground.SetTint(Color::Hex(tint));
    return ground;
}

}  // namespace

Node& BuildBattlefieldBackdrop(Scene& scene) {
    Node& field = scene.CreateNode("Battlefield");
    // The waves come down the dirt from its far end; the board stops them at its near edge.
    AddGround(field, "Dirt", {0, 0, 10.6f}, {11.4f, 8.4f}, "#c98f5e");
    AddSprite(field, "TentLeft", "props/tent", {-4.9f, 0, 13.6f}, 0.75f, kPropOrder);
    AddSprite(field, "TentRight", "props/tent", {4.9f, 0, 13.6f}, 0.75f, kPropOrder);
    AddSprite(field, "RockLeft", "props/rock", {-5.0f, 0, 8.4f}, 0.45f, kPropOrder);
    AddSprite(field, "RockRight", "props/rock", {5.1f, 0, 9.6f}, 0.4f, kPropOrder);
    // The meadow's edges, in and out of the placement view's sides.
    const glm::vec3 trees[] = {{-6.3f, 0, 6.2f}, {6.4f, 0, 5.4f},  {-6.5f, 0, 2.6f}, {6.3f, 0, 1.6f},
                               {-6.2f, 0, -1.2f}, {6.5f, 0, -2.0f}, {-6.4f, 0, -4.6f}, {6.2f, 0, -5.2f}};
    for (int i = 0; i < static_cast<int>(std::size(trees)); ++i)
        AddSprite(field, "Tree" + std::to_string(i), i % 3 == 1 ? "props/tree" : "props/pine", trees[i],
                  0.75f, kPropOrder);
    AddSprite(field, "BushLeft", "props/bush", {-5.6f, 0, 4.4f}, 0.5f, kPropOrder);
    AddSprite(field, "BushRight", "props/bush", {5.7f, 0, -0.2f}, 0.5f, kPropOrder);
    // The wall runs the width of the field behind the castle, over the paving the hand is held above.
    AddGround(field, "Paving", {0, 0, -11.0f}, {22.0f, 11.0f}, "#55506e");
    for (int i = 0; i < 9; ++i)
        AddSprite(field, "Wall" + std::to_string(i), "buildings/wall", {-8.8f + 2.2f * i, 0, -5.9f}, 1.0f,
                  kPropOrder);
    return field;
}

}  // namespace quorvane
