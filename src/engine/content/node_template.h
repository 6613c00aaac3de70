#pragma once
// World objects as content: a template is a tree of nodes, each with a name, an active flag, a transform
// and components, and Instantiate clones it into a scene. A component is written as its class name in
// "$type" followed by its described fields; the rotation as a yaw in degrees or a quaternion [x, y, z, w].
//
//   {"guid": "template.arrow", "name": "Arrow", "rotation": 90,
//    "components": [{"$type": "Projectile", "speed": 12}], "children": [{"name": "Trail"}]}

#include "engine/content/kind_registry.h"

#include <boost/describe/class.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <memory>
#include <string>
#include <vector>

namespace quorvane {

class Component;
class Node;
class Scene;

// One component as authored: an unattached prototype holding the fields, and the kind that copies them.
struct ComponentTemplate {
    std::shared_ptr<Component> prototype;
    const Kind* kind = nullptr;
};

struct NodeTemplate {
    std::string guid;  // on the root of a template file only
    std::string name;
    bool active = true;
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
    std::vector<ComponentTemplate> components;
    std::vector<NodeTemplate> children;
};
BOOST_DESCRIBE_STRUCT(NodeTemplate, (), (guid, name, active, position, rotation, scale, components, children))

// Builds the tree under the parent (a new root when null) and returns its root. The tree stays inactive
// while it is built, so every component has its fields, and every sibling exists, before the first hook.
Node& Instantiate(const NodeTemplate& root, Scene& scene, Node* parent = nullptr);

// Makes NodeTemplate a kind and content/<folder>/ its folder.
void RegisterNodeTemplates(KindRegistry& kinds, std::string folder = "templates");

}  // namespace quorvane
