#pragma once
// Turns a tower's weapon towards its current target while the board fights, and back to where it was
// authored otherwise, in the ground plane; while it points down the screen (a heading strictly between 90
// and 270 degrees) its sprite is drawn in front of the building.

#include "battle/buildings/building_state.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"

#include <boost/describe/class.hpp>
#include <glm/gtc/quaternion.hpp>

namespace quorvane {

class Drawable;
class TowerBuilding;

class CannonLookDirection : public Component {
  public:
    static constexpr int LOOKING_DOWN_SORTING_ORDER = 3;
    static constexpr float LOOKING_DOWN_MIN_ANGLE = 90;
    static constexpr float LOOKING_DOWN_MAX_ANGLE = 270;

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void Update(float deltaTime) override;
    void LateUpdate(float deltaTime) override;

    void RotateToTarget(float deltaTime);
    void ReturnToInitialRotation(float deltaTime);
    // The heading about the vertical axis, in [0, 360), +z being 0 and +x 90.
    float Heading() const;
    static bool IsLookingDown(float heading) {
        return heading > LOOKING_DOWN_MIN_ANGLE && heading < LOOKING_DOWN_MAX_ANGLE;
    }

  private:
    glm::quat WorldRotation() const;
    void SetWorldRotation(const glm::quat& rotation);
    void TurnTowards(const glm::quat& rotation, float deltaTime);

    TowerBuilding* _towerBuilding = nullptr;
    Drawable* _cannonRenderer = nullptr;
    float _rotationSpeed = 10;
    glm::quat _initialRotation{1.0f, 0.0f, 0.0f, 0.0f};
    BuildingState _currentBuildingState = BuildingState::DEFAULT;
    int _defaultSortingOrder = 0;
    Connection _stateChanged;
    BOOST_DESCRIBE_CLASS(CannonLookDirection, (Component), (), (), (_rotationSpeed))
};

}  // namespace quorvane
