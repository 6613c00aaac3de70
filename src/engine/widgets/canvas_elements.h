#pragma once
// The scene's interface flattened into drawing order: what drawing walks forwards and hit tests walk
// backwards, so that what is drawn on top is hit first.
//
// A node's order is its nearest draw-order override, else its canvas's sort order; elements sort by order
// and keep tree order within one. The walk carries down what a node inherits: group alpha, whether
// controls are interactable, whether pointers see it, and the clip of scroll views above it.

#include "engine/widgets/rect_transform.h"

#include <glm/vec2.hpp>

#include <optional>
#include <vector>

namespace quorvane {

class Canvas;
class Graphic;
class Node;
class Scene;

struct CanvasElement {
    Node* node = nullptr;
    RectTransform* rect = nullptr;
    Canvas* canvas = nullptr;
    int order = 0;
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    std::optional<Rect> clip;  // canvas units
};

// The canvases of the scene, active ones only, in tree order.
std::vector<Canvas*> FindCanvases(const Scene& scene);

// Lays every canvas out for the window (keeping each canvas's safe area), then flattens them.
std::vector<CanvasElement> CollectElements(const Scene& scene, glm::vec2 windowSize);
// Flattens as laid out last.
std::vector<CanvasElement> CollectElements(const Scene& scene);

struct CanvasHit {
    Node* node = nullptr;
    Graphic* graphic = nullptr;
    glm::vec2 canvasPoint{0.0f};
};

// Every raycast target under a window point, the topmost first.
std::vector<CanvasHit> RaycastElements(const std::vector<CanvasElement>& elements, glm::vec2 window,
                                       bool firstOnly = false);

}  // namespace quorvane
