#pragma once
// The battle's experience pickups: a pool of them (40 made up front, more when it runs dry), the ones
// lying on the field since the last collection, and the collection phase after each wave that flies them
// to the level bar. The experience reaches the run's level one pickup at a time, as each arrives, so
// level-ups happen mid-flight; the phase reports OnAllExperienceCollected exactly once, when the last one
// has arrived, or at once when nothing lies on the field.

#include "core/pools/object_pool.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "engine/tween/tween_handle.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace quorvane {

class Camera;
class ExperienceObject;
class GameplayLevelSystem;
class RectTransform;
struct NodeTemplate;

class ExperienceObjectManager : public Component {
  public:
    static constexpr int InitialPoolSize = 40;

    ExperienceObjectManager();
    ~ExperienceObjectManager() override;

    // Authored parts: the level bar element the pickups fly to and pulse, and the pickup's template
    // (a bare pickup when none).
    void SetCollectionTarget(RectTransform* target) { _collectionTarget = target; }
    void SetTemplate(const NodeTemplate* experienceObjectTemplate) {
        _experienceObjectTemplate = experienceObjectTemplate;
    }
    // Makes the pool; once, when the scene is built.
    void Inject(GameplayLevelSystem& gameplayLevelSystem, Camera* camera);

    Event<> OnAllExperienceSpawned;
    Event<> OnAllExperienceCollected;
    Event<> OnExperienceRewardAdded;

    void SpawnExperience(const glm::vec3& position, int experienceValue);
    void StartCollectionPhase();
    // An arriving pickup.
    void CollectExperience(int experienceValue);
    void ReturnToPool(ExperienceObject& experienceObject);
    // The revive flow drops what lies on the field.
    void DiscardAllExperience();
    void CompleteCollection();

    bool IsAllExperienceSpawned() const { return _isAllExperienceSpawned; }
    const std::vector<ExperienceObject*>& ActiveExperienceObjects() const { return _activeExperienceObjects; }
    std::int32_t SpawnedExperience() const { return _spawnedExperience; }
    std::int32_t CollectedExperience() const { return _collectedExperience; }

    void OnDestroyed() override;

  private:
    ExperienceObject* CreateObject();
    void TriggerCollectionAnimation();

    RectTransform* _collectionTarget = nullptr;
    const NodeTemplate* _experienceObjectTemplate = nullptr;
    std::vector<ExperienceObject*> _activeExperienceObjects;
    std::unique_ptr<ObjectPool<ExperienceObject>> _experiencePool;
    GameplayLevelSystem* _gameplayLevelSystem = nullptr;
    Camera* _camera = nullptr;
    TweenHandle _scaleTween;
    std::int32_t _spawnedExperience = 0;
    std::int32_t _collectedExperience = 0;
    bool _isAllExperienceSpawned = false;
};

}  // namespace quorvane
