#pragma once
// The tutorials' drag hint: a line from a card of the hand to a slot of the board, a mark at each end and
// a hand that slides along it again and again. It appears a second after tracking starts, and hides while
// the player holds a finger down, so that it never covers the drag it teaches. When the card or the slot it
// points between is gone, it stops.

#include "engine/base/handle.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/widgets/rect_transform.h"

#include <glm/vec2.hpp>

namespace quorvane {

class Camera;

class UIDragPointer : public Component {
  public:
    struct Parts {
        RectTransform& canvasTransform;
        RectTransform& lineTransform;
        RectTransform& startPointerTransform;
        RectTransform& endPointerTransform;
        RectTransform& directionPointerTransform;
        float directionPointerSpeed = 250;
        float displayDelay = 1;
    };

    explicit UIDragPointer(Parts parts) : _parts(parts) {}

    void Inject(Camera& camera) { _mainCamera = &camera; }

    void StartTracking(RectTransform& fromRectTransform, Node& toWorldTransform);
    void StopTracking();
    bool IsTracking() const { return _startRectTransform.IsAlive() && _endWorldTransform.IsAlive(); }
    bool AreVisualsVisible() const { return _areVisualsVisible; }

    void Update(float deltaTime) override;

  private:
    void SetVisualsVisible(bool visible);
    void UpdatePositions();
    void UpdateVisuals(float deltaTime);
    bool IsPointerHeld() const;

    Parts _parts;
    Camera* _mainCamera = nullptr;
    Handle<RectTransform> _startRectTransform;
    Handle<Node> _endWorldTransform;
    glm::vec2 _previousStartAnchoredPosition{0};
    glm::vec2 _startAnchoredPosition{0};
    glm::vec2 _endAnchoredPosition{0};
    float _angle = 0;
    float _elapsedDisplayTime = 0;
    bool _areVisualsVisible = false;
};

}  // namespace quorvane
