#pragma once
// Taps in expand mode: a tap on a slot that can be opened spends one expand item and opens it. Only a
// press that begins this frame counts, and none over the interface.

#include "engine/physics/layers.h"
#include "engine/scene/component.h"

namespace quorvane {

class Camera;
class GridExpandSystem;

class ExpandInputController : public Component {
  public:
    ExpandInputController(const Camera& camera, GridExpandSystem& gridExpandSystem, LayerMask slotLayerMask)
        : _camera(camera), _gridExpandSystem(gridExpandSystem), _slotLayerMask(slotLayerMask) {}

    void Update(float deltaTime) override;

  private:
    const Camera& _camera;
    GridExpandSystem& _gridExpandSystem;
    LayerMask _slotLayerMask;
    bool _isEnabled = false;
    bool _wasDown = false;
};

}  // namespace quorvane
