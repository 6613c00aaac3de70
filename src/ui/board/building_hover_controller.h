#pragma once
// Which placed building is under the current press, during placement: a press that begins on a slot
// holding a building picks that building until the press ends; sliding onto another keeps the first.
// Nothing is picked while a card is picked up or expand mode is on, nor by a press over the interface.

#include "engine/base/event.h"
#include "engine/physics/layers.h"
#include "engine/scene/component.h"

namespace quorvane {

class BaseBuilding;
class BuildingPlacementHand;
class Camera;
class GridExpandSystem;

class BuildingHoverController : public Component {
  public:
    BuildingHoverController(const Camera& camera, LayerMask raycastLayerMask,
                            BuildingPlacementHand& placementHand, GridExpandSystem* gridExpandSystem)
        : _raycastLayerMask(raycastLayerMask),
          _camera(camera),
          _placementHand(placementHand),
          _gridExpandSystem(gridExpandSystem) {}

    // After HoveredBuilding changed.
    Event<> OnHoverStateChanged;

    BaseBuilding* HoveredBuilding() const { return _hoveredBuilding; }
    void SetHoveredBuilding(BaseBuilding* building);

    void Update(float deltaTime) override;

  private:
    void ClearHoveredBuilding();

    LayerMask _raycastLayerMask;
    const Camera& _camera;
    BuildingPlacementHand& _placementHand;
    GridExpandSystem* _gridExpandSystem;
    bool _isInputDown = false;
    BaseBuilding* _hoveredBuilding = nullptr;
};

}  // namespace quorvane
