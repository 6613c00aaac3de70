#pragma once
// The boss chest on the field: at most one lies there, and at most one drops per wave (the mark clears at
// each wave start). The boss-chest state has it consumed before the rune offer and destroyed once the
// panel's cards exist. Its viewport position centres the panel's dissolve; the screen's centre without a
// chest or a camera.

#include "engine/base/event.h"
#include "engine/scene/component.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <functional>

namespace quorvane {

class BossChestObject;
class Camera;
class WaveSystem;
struct NodeTemplate;

class BossChestManager : public Component {
  public:
    explicit BossChestManager(WaveSystem& waveSystem) : _waveSystem(waveSystem) {}

    // Authored parts: the chest's template and the offset from where the boss fell.
    void SetChest(const NodeTemplate* chestTemplate, const glm::vec3& spawnOffset) {
        _chestPrefab = chestTemplate;
        _spawnOffset = spawnOffset;
    }
    // The battle camera, absent when nothing is drawn.
    void SetCamera(Camera* camera) { _mainCamera = camera; }

    bool HasChest() const { return _activeChest != nullptr; }
    void SpawnChest(const glm::vec3& position);
    glm::vec2 GetChestViewportPosition() const;
    void ConsumeChest(std::function<void()> onComplete);
    void DestroyChest();

    BossChestObject* ActiveChest() const { return _activeChest; }

    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

  private:
    BossChestObject& BuildChest();

    WaveSystem& _waveSystem;
    const NodeTemplate* _chestPrefab = nullptr;
    glm::vec3 _spawnOffset{0.0f};
    Camera* _mainCamera = nullptr;
    BossChestObject* _activeChest = nullptr;
    bool _chestSpawnedThisWave = false;
    Connection _waveStarted;
};

}  // namespace quorvane
