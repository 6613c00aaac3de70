#pragma once
// Small helpers of the interface: an image's alpha alone, a rectangle that fills its parent, a node
// emptied of its children, whether the pointer is over the interface, and a camera sized to the screen.

#include "core/formats/camel_case.h"
#include "engine/scene/component.h"

namespace quorvane {

class EventSystem;
class Graphic;
class Node;
class RectTransform;

// Keeps the colour, replaces the alpha.
void SetAlpha(Graphic& image, float alpha);
// Anchors at the parent's corners and no offsets.
void FitContainer(RectTransform& rect);
// Every child, last first, at the end of the frame; nothing for no node.
void DestroyChildren(Node* node);
// The first finger when one is down, else the mouse; false with no event system.
bool IsPointerOverUI(const EventSystem* events);

// Sets its node's camera once, when it starts, to the size for the screen's aspect.
class CameraAspectRatioResizer : public Component {
  public:
    explicit CameraAspectRatioResizer(CameraAspectSizes sizes = {}) : _sizes(sizes) {}
    void Start() override;

  private:
    CameraAspectSizes _sizes;
};

}  // namespace quorvane
