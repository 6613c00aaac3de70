/*
 * Moves the camera between two stored views while keeping its resting place, the home, apart from
 * where it is drawn. A switch either jumps at once or runs a tween sequence that changes the home
 * and the orthographic size together. LateUpdate then places the node at the home plus the current
 * shake, so a move and a shake can overlap without disturbing each other.
 */
#include "ui/board/camera_state_controller.h"

#include "battle/buildings/shake_offset.h"
#include "battle/run/gameplay_debug_settings.h"
#include "engine/gfx/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_runner.h"

namespace quorvane {

void CameraStateController::OnCreated() {
    ApplyStateImmediate(CameraStateType::BUILDING);
}

// The tweens' functions hold this controller and its camera by pointer and reference, so they must
// not run after it is gone.
void CameraStateController::OnDestroyed() {
    _transitionSequence.Kill();
}

void CameraStateController::LateUpdate(float) {
    const glm::vec3 offset = _shake != nullptr ? _shake->Offset() : glm::vec3(0.0f);
    GetNode().SetWorldPosition(_home + offset);
}

void CameraStateController::ApplyStateImmediate(CameraStateType state) {
    const CameraStateSettings& settings = GetSettings(state);
    _home = settings.Position();
    GetNode().SetWorldPosition(_home);
    _camera.SetOrthographicSize(settings.OrthographicSize());
}

// Any state other than FIGHT gets the building view.
const CameraStateSettings& CameraStateController::GetSettings(CameraStateType state) const {
    return state == CameraStateType::FIGHT ? _fightStateSettings : _buildingStateSettings;
}

void CameraStateController::SwitchToState(CameraStateType newState, std::function<void()> onComplete) {
    auto* tweens = GetScene().Service<TweenRunner>();
    const bool skip = _gameplayDebugSettings != nullptr && _gameplayDebugSettings->SkipAnimations;
    if (skip || tweens == nullptr) {
        // A move still running would go on writing the home and the size over the view applied
        // next.
        _transitionSequence.Kill();
        ApplyStateImmediate(newState);
        OnStateTransition(newState, 0.0f);
        if (onComplete)
            onComplete();
        return;
    }
    // A copy, taken before the event, so a listener that replaces the stored views doesn't change
    // this move's target.
    const CameraStateSettings settings = GetSettings(newState);
    // Killed without completing, so the cancelled move's callback never runs.
    _transitionSequence.Kill();
    OnStateTransition(newState, _transitionDuration);

    Camera& camera = _camera;
    Sequence& sequence = tweens->CreateSequence();
    // The move is the home's; the drawn place follows it, shake included, every frame.
    sequence.Append(tweens
                        ->To<glm::vec3>([this] { return _home; },
                                        [this](const glm::vec3& home) { _home = home; }, settings.Position(),
                                        _transitionDuration)
                        .SetEase(_transitionEase));
    // Joined, so the size changes alongside the home and both end together.
    sequence.Join(tweens
                      ->To<float>([&camera] { return camera.OrthographicSize(); },
                                  [&camera](const float& size) { camera.SetOrthographicSize(size); },
                                  settings.OrthographicSize(), _transitionDuration)
                      .SetEase(_transitionEase));
    // Appended after the joined pair, so it runs once both have arrived.
    if (onComplete)
        sequence.AppendCallback(std::move(onComplete));
    sequence.SetUnscaled(true).SetTarget(GetNode());
    _transitionSequence = sequence;
}

}  // namespace quorvane
