#pragma once
// The open field that the developer fight scenes play on: a patch of ground between the enemies' camp and
// the wall, the battle's physics and crowd on it, a camera that keeps it in view whatever the window's
// shape, and an interface root with the units' health bars and the floating damage numbers.

#include "engine/physics/uniform_grid.h"

#include <string>

namespace quorvane {

class Camera;
class Node;
class Scene;
struct NodeTemplate;
class UIDamageView;
struct Theme;

namespace OpenField {

// The ground the units walk on, in world x and z: the camp at the top, the wall at the bottom.
inline constexpr GroundRect kGround{{-6.0f, -6.0f}, {6.0f, 14.0f}};
inline constexpr float kWallZ = -5.0f;

// The scene's services: the battle's physics layers and a crowd on the ground.
void AddServices(Scene& scene);

struct World {
    Camera& camera;
    Node& field;
};

// The camera, then the field's scenery under a node "Field", dressed by a theme's layout when given.
World BuildWorld(Scene& scene, const NodeTemplate* layout);

struct Interface {
    Node& root;
    UIDamageView& damageView;
};

// A canvas named `name` seen by `camera`, with the health bars and the damage numbers over the field.
Interface BuildInterface(Scene& scene, const std::string& name, const Theme& theme, Camera& camera);

}  // namespace OpenField
}  // namespace quorvane
