/*
 * Places, exposes and removes the single chest that _activeChest points to. SpawnChest builds the
 * node, positions it and hands it the camera; the viewport, consume and destroy calls then work
 * through that pointer and still give a usable result when it is null. _chestSpawnedThisWave is
 * separate state: destroying the chest leaves it set, and a wave start clears it while the
 * component is enabled.
 */
#include "battle/minigames/boss_chest/boss_chest_manager.h"

#include "battle/minigames/boss_chest/boss_chest_object.h"
#include "battle/waves/wave_system.h"
#include "engine/content/node_template.h"
#include "engine/gfx/camera.h"
#include "engine/gfx/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace quorvane {

void BossChestManager::OnEnabled() {
    _waveStarted = _waveSystem.OnWaveStarted.Connect([this] { _chestSpawnedThisWave = false; });
}

void BossChestManager::OnDisabled() {
    _waveStarted.Disconnect();
}

// Both tests are needed: a chest left over from an earlier wave blocks a new one, and the mark
// blocks a second drop after this wave's chest was destroyed.
void BossChestManager::SpawnChest(const glm::vec3& position) {
    if (HasChest() || _chestSpawnedThisWave)
        return;
    _chestSpawnedThisWave = true;
    BossChestObject& chest = BuildChest();
    chest.GetNode().SetWorldPosition(position + _spawnOffset);
    chest.SetCamera(_mainCamera);
    _activeChest = &chest;
}

BossChestObject& BossChestManager::BuildChest() {
    if (_chestPrefab != nullptr) {
        Node& node = Instantiate(*_chestPrefab, GetScene(), &GetNode());
        // A template without the component still yields a working chest, which then runs on the
        // component's default values.
        BossChestObject* chest = node.GetComponent<BossChestObject>();
        return chest != nullptr ? *chest : node.AddComponent<BossChestObject>();
    }
    // A bare chest, for scenes without content.
    Node& node = GetNode().AddChild("BossChest");
    node.AddComponent<SpriteRenderer>("props/boss-chest").SetSortingOrder(5);
    return node.AddComponent<BossChestObject>();
}

glm::vec2 BossChestManager::GetChestViewportPosition() const {
    if (_activeChest == nullptr)
        return {0.5f, 0.5f};
    const Camera* camera = _activeChest->MainCamera();
    if (camera == nullptr)
        return {0.5f, 0.5f};
    return camera->WorldToViewport(_activeChest->GetNode().WorldPosition());
}

// Without a chest the callback runs before this returns, so a caller that waits for it still goes
// on.
void BossChestManager::ConsumeChest(std::function<void()> onComplete) {
    if (_activeChest == nullptr) {
        if (onComplete)
            onComplete();
        return;
    }
    _activeChest->PlayConsume(std::move(onComplete));
}

void BossChestManager::DestroyChest() {
    if (_activeChest == nullptr)
        return;
    _activeChest->GetNode().Destroy();
    _activeChest = nullptr;
}

void BossChestManager::OnDestroyed() {
    _waveStarted.Disconnect();
    _activeChest = nullptr;
}

}  // namespace quorvane
