/*
 * Takes a pickup through its flight: Initialize sets its worth and manager, StartCollection
 * launches it, and CompleteCollection credits the experience and returns it to the pool.
 * OnPoolRelease also ends the flight, so a pickup released in mid-air does not arrive later.
 */
#include "battle/run/progress/experience_object.h"

#include "battle/run/progress/collection_target.h"
#include "battle/run/progress/experience_object_manager.h"
#include "core/sound/audio_service.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_runner.h"

#include <glm/geometric.hpp>

namespace quorvane {

void ExperienceObject::Initialize(int experienceValue, ExperienceObjectManager& manager) {
    _experienceValue = experienceValue;
    _manager = &manager;
}

void ExperienceObject::StartCollection(const glm::vec3& collectionTarget) {
    _moveTween.Kill();
    TweenRunner* tweens = GetScene().Service<TweenRunner>();
    if (tweens == nullptr) {
        // Without a tween runner the pickup arrives inside this call, so the manager's active list
        // shrinks while the phase is still starting.
        CompleteCollection();
        return;
    }
    const float distance = glm::distance(GetNode().WorldPosition(), collectionTarget);
    // A distance of 10 at speed 5 takes 2 seconds; a speed of 0 or less gives 0 instead of a
    // division by zero.
    const float duration = _moveSpeed > 0 ? distance / _moveSpeed : 0.0f;
    _moveTween = tweens->MoveWorld(GetNode(), collectionTarget, duration)
                     .SetEase(Ease::InCubic)
                     .SetDelay(CollectionStartDelay())
                     .OnComplete([this] { CompleteCollection(); });
}

void ExperienceObject::CompleteCollection() {
    AudioService::PlaySfx(&_collectSound);
    if (_manager == nullptr)
        return;
    ExperienceObjectManager& manager = *_manager;
    // Credited before the return, so the last pickup is still on the active list when
    // OnAllExperienceCollected fires.
    manager.CollectExperience(_experienceValue);
    manager.ReturnToPool(*this);
}

void ExperienceObject::OnPoolGet() {
    GetNode().SetActive(true);
}

void ExperienceObject::OnPoolRelease() {
    GetNode().SetActive(false);
    _moveTween.Kill();
    _moveTween.Reset();
}

}  // namespace quorvane
