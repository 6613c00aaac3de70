#pragma once
// The battle camera's two views, the building view close over the board and the fight view over the board
// and the field, and the eased move between them. The run's states pick the view; listeners hear when a
// move starts and how long it takes. The move runs on unscaled time, so it goes on while the game is
// paused, and a new switch cancels a running one without its completion. The controller keeps no notion
// of the current view: the camera is wherever the last move put it. The castle's hits shake the camera as
// an offset from that place, which the camera draws at and no move or shake ever shifts.

#include "battle/run/camera_state_controller.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_handle.h"

#include <glm/vec3.hpp>

namespace quorvane {

class Camera;
class ShakeOffset;
struct GameplayDebugSettings;

// Where the camera stands for one view and how much it shows.
class CameraStateSettings {
  public:
    CameraStateSettings() = default;
    CameraStateSettings(glm::vec3 position, float orthographicSize)
        : _position(position), _orthographicSize(orthographicSize) {}

    glm::vec3 Position() const { return _position; }
    float OrthographicSize() const { return _orthographicSize; }

  private:
    glm::vec3 _position{0.0f};
    float _orthographicSize = 10.0f;
};

class CameraStateController : public Component, public ICameraStateController {
  public:
    static constexpr float DEFAULT_TRANSITION_DURATION = 0.5f;

    // Without debug settings the moves are always animated.
    CameraStateController(Camera& camera, CameraStateSettings buildingStateSettings,
                          CameraStateSettings fightStateSettings,
                          const GameplayDebugSettings* gameplayDebugSettings = nullptr)
        : _camera(camera),
          _buildingStateSettings(buildingStateSettings),
          _fightStateSettings(fightStateSettings),
          _gameplayDebugSettings(gameplayDebugSettings) {}

    // The target view and the move's length in seconds; 0 for an immediate switch.
    Event<CameraStateType, float> OnStateTransition;

    void OnCreated() override;
    void OnDestroyed() override;
    void LateUpdate(float deltaTime) override;

    // The castle's shake of this camera; none: it never shakes.
    void SetShakeOffset(const ShakeOffset* shake) { _shake = shake; }
    // Where the camera rests, without the shake.
    glm::vec3 Home() const { return _home; }

    void SwitchToState(CameraStateType newState, std::function<void()> onComplete = nullptr) override;
    // Without an event.
    void ApplyStateImmediate(CameraStateType state);
    const CameraStateSettings& GetSettings(CameraStateType state) const;

    Camera& ViewCamera() const { return _camera; }
    const CameraStateSettings& BuildingStateSettings() const { return _buildingStateSettings; }
    void SetBuildingStateSettings(const CameraStateSettings& settings) { _buildingStateSettings = settings; }
    const CameraStateSettings& FightStateSettings() const { return _fightStateSettings; }
    void SetFightStateSettings(const CameraStateSettings& settings) { _fightStateSettings = settings; }
    void SetTransition(float duration, Ease ease) {
        _transitionDuration = duration;
        _transitionEase = ease;
    }

  private:
    Camera& _camera;
    CameraStateSettings _buildingStateSettings;
    CameraStateSettings _fightStateSettings;
    float _transitionDuration = DEFAULT_TRANSITION_DURATION;
    Ease _transitionEase = Ease::InOutQuad;
    const GameplayDebugSettings* _gameplayDebugSettings;
    TweenHandle _transitionSequence;
    const ShakeOffset* _shake = nullptr;
    glm::vec3 _home{0.0f};
};

}  // namespace quorvane
