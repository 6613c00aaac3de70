#pragma once
// Writes every canvas of a scene into a draw list, after the world: one pass in canvas units, projected
// for the window, in drawing order (draw-order overrides included). Drawing reads the tree and changes
// nothing that rules can see, apart from laying it out, which the frame does anyway.

#include <glm/vec2.hpp>

namespace quorvane {

class DrawList;
class Scene;

void DrawCanvases(const Scene& scene, DrawList& list, glm::vec2 windowSize);

}  // namespace quorvane
