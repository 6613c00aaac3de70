#pragma once
// Turns the presses on one card view into play: a press picks the card up; while it is picked up, the
// slot view under the pointer previews it; a press that moves more than 10 pixels drags it, and the
// release over a slot plays it there. A press anywhere else, outside the card and away from elements
// marked IgnoreCardDeselect, puts it down. A tap on the card and then a tap on a slot plays it as a drag
// would. One finger is tracked; a second one changes nothing.

#include "engine/physics/layers.h"
#include "engine/widgets/pointer_handler.h"

#include <glm/vec2.hpp>

namespace quorvane {

class BuildingSlotView;
class Camera;
class UICardHandItem;

// Marks an interface element that a press may touch without putting the picked-up card down.
class IgnoreCardDeselect : public Component {};

class UICardHandController : public Selectable {
  public:
    static constexpr float DRAG_THRESHOLD = 10.0f;

    UICardHandController(UICardHandItem& uiCardHandItem, const Camera& mainCamera, LayerMask raycastLayerMask)
        : _uiCardHandItem(uiCardHandItem), _mainCamera(mainCamera), _raycastLayerMask(raycastLayerMask) {}

    std::uint16_t Accepts() const override { return static_cast<std::uint16_t>(PointerKind::Down); }
    bool OnPointerDown(const PointerData& data) override;
    void Update(float deltaTime) override;
    void OnDisabled() override;

    BuildingSlotView* CurrentSlotView() const { return _currentBuildingSlotView; }

  private:
    void EnterSlotView(BuildingSlotView& view);
    void LeaveSlotView();
    bool ReadPressDown(glm::vec2& position);
    bool IsDeselectIgnoredAt(glm::vec2 position) const;

    UICardHandItem& _uiCardHandItem;
    const Camera& _mainCamera;
    LayerMask _raycastLayerMask;
    BuildingSlotView* _currentBuildingSlotView = nullptr;
    glm::vec2 _mouseDownPosition{0.0f};
    glm::vec2 _pointerPosition{0.0f};
    bool _isMouseDown = false;
    bool _isMouseDragging = false;
    int _trackedTouchId = -1;
};

}  // namespace quorvane
