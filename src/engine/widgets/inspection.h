#pragma once
// What scripts and tests see of the interface: visible nodes, their texts and window rectangles, and
// whether a finger could tap them now. The same hit test that routes touches decides "tappable".

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

class Scene;

struct VisibleNode {
    std::string name;  // the node's path from its canvas root, e.g. "UIMenuHeader/EnergyBar/Value"
    std::string text;  // its text without tags, empty for a control without one
    glm::vec4 rect;    // window pixels: x, y from the top-left, width, height
    bool tappable = false;
};

// Every visible text and control of the scene's canvases, in drawing order.
std::vector<VisibleNode> ListVisibleNodes(const Scene& scene, glm::vec2 windowSize);

// The visible node whose path is `name` or ends with "/name"; the topmost when several match.
// Board slots and hand cards are found here too: they register world-space rectangles.
const VisibleNode* FindVisibleNode(const std::vector<VisibleNode>& nodes, std::string_view name);

}  // namespace quorvane
