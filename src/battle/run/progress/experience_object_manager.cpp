/*
 * Keeps the books for pickups from spawn to arrival. Spawning takes one from the pool, lists it as
 * active and adds its worth to the spawned total; arriving feeds the run's level and the collected
 * total, and the phase ends once collected reaches spawned. Both totals count experience, not
 * pickups. Inject must come first, since spawning does nothing without the pool.
 */
#include "battle/run/progress/experience_object_manager.h"

#include "battle/run/progress/collection_target.h"
#include "battle/run/progress/experience_object.h"
#include "battle/run/progress/gameplay_level_system.h"
#include "engine/content/node_template.h"
#include "engine/gfx/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_runner.h"
#include "engine/widgets/rect_transform.h"

#include <algorithm>

namespace quorvane {

ExperienceObjectManager::ExperienceObjectManager() = default;
ExperienceObjectManager::~ExperienceObjectManager() = default;

void ExperienceObjectManager::Inject(GameplayLevelSystem& gameplayLevelSystem, Camera* camera) {
    _gameplayLevelSystem = &gameplayLevelSystem;
    _camera = camera;
    // A repeated call changes the level system and camera but keeps the pool and its pickups.
    if (!_experiencePool)
        _experiencePool = std::make_unique<ObjectPool<ExperienceObject>>([this] { return CreateObject(); },
                                                                         InitialPoolSize);
}

ExperienceObject* ExperienceObjectManager::CreateObject() {
    if (_experienceObjectTemplate == nullptr) {
        Node& node = GetNode().AddChild("ExperienceObject");
        node.SetLocalScale(0.35f);
        node.AddComponent<SpriteRenderer>("fx/energy-orb").SetSortingOrder(5);
        return &node.AddComponent<ExperienceObject>();
    }
    Node& node = Instantiate(*_experienceObjectTemplate, GetScene(), &GetNode());
    ExperienceObject* object = node.GetComponent<ExperienceObject>();
    // A template without the component gets one added, so the pool receives a usable pickup either
    // way.
    return object != nullptr ? object : &node.AddComponent<ExperienceObject>();
}

void ExperienceObjectManager::SpawnExperience(const glm::vec3& position, int experienceValue) {
    if (!_experiencePool)
        return;
    ExperienceObject* object = _experiencePool->GetObject();
    object->GetNode().SetWorldPosition(position);
    object->Initialize(experienceValue, *this);
    _activeExperienceObjects.push_back(object);

    _spawnedExperience += experienceValue;
    // Compares what was spawned since the last collection with the current level's whole
    // threshold: at a threshold of 50, pickups of 20, 20 and 10 set the flag on the third.
    _isAllExperienceSpawned =
        _gameplayLevelSystem != nullptr && _spawnedExperience >= _gameplayLevelSystem->NextLevelExperience();
    if (_isAllExperienceSpawned)
        OnAllExperienceSpawned();
}

void ExperienceObjectManager::StartCollectionPhase() {
    // CompleteCollection leaves the collected total readable after a phase, so it is cleared here,
    // before the next arrivals are counted.
    _collectedExperience = 0;
    // With nothing spawned no arrival would ever end the phase, so it ends here.
    if (_spawnedExperience == 0) {
        OnAllExperienceCollected();
        return;
    }
    const glm::vec3 target = GetPositionFromScreen(_camera, _collectionTarget);
    // A pickup may arrive at once (no tweens): walk a copy, as arrivals leave the list.
    const std::vector<ExperienceObject*> flying = _activeExperienceObjects;
    for (ExperienceObject* object : flying)
        object->StartCollection(target);
}

void ExperienceObjectManager::CollectExperience(int experienceValue) {
    // The level gets the experience first, so it is up to date when OnAllExperienceCollected fires
    // below.
    if (_gameplayLevelSystem != nullptr)
        _gameplayLevelSystem->AddExperience(experienceValue);
    _collectedExperience += experienceValue;
    TriggerCollectionAnimation();
    // With pickups of 3 and 5 on the field, the first arrival leaves 3 of 8 and the second reaches
    // 8, which ends the phase.
    if (_collectedExperience >= _spawnedExperience)
        CompleteCollection();
}

void ExperienceObjectManager::CompleteCollection() {
    // Cleared before the event, so experience spawned by a listener counts towards the next
    // collection.
    _spawnedExperience = 0;
    OnAllExperienceCollected();
}

void ExperienceObjectManager::TriggerCollectionAnimation() {
    // Arrivals during a running pulse neither restart it nor raise OnExperienceRewardAdded, so a
    // dense stream gives one event per pulse rather than one per pickup.
    if (_scaleTween.IsPlaying())
        return;
    OnExperienceRewardAdded();
    _scaleTween.Kill();
    TweenRunner* tweens = GetScene().Service<TweenRunner>();
    if (tweens == nullptr || _collectionTarget == nullptr)
        return;
    // One loop up to 1.05 and one back, 0.15 seconds in all.
    _scaleTween = tweens->Scale(_collectionTarget->GetNode(), 1.05f, 0.075f)
                      .SetEase(Ease::OutQuad)
                      .SetLoops(2, LoopType::Yoyo);
}

void ExperienceObjectManager::ReturnToPool(ExperienceObject& experienceObject) {
    if (auto found =
            std::find(_activeExperienceObjects.begin(), _activeExperienceObjects.end(), &experienceObject);
        found != _activeExperienceObjects.end())
        _activeExperienceObjects.erase(found);
    if (_experiencePool)
        _experiencePool->ReleaseObject(&experienceObject);
}

void ExperienceObjectManager::DiscardAllExperience() {
    // Emptied before the releases, so the active list no longer names pickups that are going back.
    // The pool needs no check: without one nothing could have been spawned, and the loop has
    // nothing to walk.
    const std::vector<ExperienceObject*> active = std::move(_activeExperienceObjects);
    _activeExperienceObjects.clear();
    for (auto it = active.rbegin(); it != active.rend(); ++it)
        _experiencePool->ReleaseObject(*it);
    // No event is raised for the dropped experience; what had already arrived stays in the run's
    // level.
    _isAllExperienceSpawned = false;
    _spawnedExperience = 0;
    _collectedExperience = 0;
}

void ExperienceObjectManager::OnDestroyed() {
    _scaleTween.Kill();
}

}  // namespace quorvane
