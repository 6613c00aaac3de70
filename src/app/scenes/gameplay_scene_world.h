#pragma once
// The battle scene's world, made while the scene is built and gone with it: the battle, the enemies'
// spawner and boss controller, the player's unit spawner over the board, the wave driver and the wave's
// fight, the castle and the loot managers, the relay that shows every hit and hands it to whoever
// watches the run's hits, and the relay to the boss bar of an interface made after the world. The scene's
// container binds these as instances.

#include "battle/boss/boss_health_view.h"
#include "battle/environment/world_bounds.h"
#include "battle/units/unit_factory.h"
#include "engine/base/event.h"
#include "engine/base/handle.h"
#include "engine/scene/component.h"

#include <glm/vec3.hpp>

#include <functional>
#include <memory>

namespace quorvane {

class TowerAttackFactory;
class TowerUpdateIterator;

class Battle;
class BossFightController;
class Camera;
class BuildingBonusTrackers;
class BuildingRepository;
class BuildingTargetRepository;
class TrackedBuildingRepository;
class BuildingUnitSpawner;
class Castle;
class ContentDatabase;
class EndlessModeConfig;
class EnvironmentBounds;
class ExperienceObjectManager;
class GameplayCoinObjectManager;
class ScreenEnvironmentBounds;
class ShakeOffset;
class SlotGridUnitSpawnerEnemy;
class StageSystem;
class WaveModeProvider;
class UnitCountTrackerFactory;
class UnitStaticStatsRepository;
class AbilityStaticStatsRepository;
class WaveFight;
class WaveSystem;
struct SoundsConfig;

// Shows each hit, and lets a watcher see it first.
class GameplayHitRelay final : public IDamageNumbers {
  public:
    void ShowDamage(const Damage& damage) override {
        if (watcher)
            watcher(damage);
        if (view != nullptr)
            view->ShowDamage(damage);
    }
    void ShowEnemySideDamage(const Damage& damage) override {
        if (watcher)
            watcher(damage);
        if (view != nullptr)
            view->ShowEnemySideDamage(damage);
    }
    IDamageNumbers* view = nullptr;
    std::function<void(const Damage&)> watcher;
};

// Shows the boss fight on the bar of the interface, once there is one and while it lives: the interface
// may go before the world as the scene ends.
class GameplayBossBarRelay final : public IBossHealthView {
  public:
    template <class TView>
    void SetView(TView& view) {
        _view = &view;
        _alive = Handle<const Trackable>(&view);
    }
    void ShowBossHealth() override {
        if (IBossHealthView* view = View())
            view->ShowBossHealth();
    }
    void SetBossHealth(float currentHealth, float maxHealth) override {
        if (IBossHealthView* view = View())
            view->SetBossHealth(currentHealth, maxHealth);
    }
    void HideBossHealth() override {
        if (IBossHealthView* view = View())
            view->HideBossHealth();
    }

  private:
    IBossHealthView* View() const { return _alive.IsAlive() ? _view : nullptr; }

    IBossHealthView* _view = nullptr;
    Handle<const Trackable> _alive;
};

class GameplaySceneWorld : public Component {
  public:
    struct Setup {
        const ContentDatabase& content;
        StageSystem& stageSystem;
        const SoundsConfig& sounds;
        const UnitStaticStatsRepository* unitStats = nullptr;
        const AbilityStaticStatsRepository* abilityStats = nullptr;
        // Given for an endless run: its waves loop on by the endless rules instead of the stage's.
        const EndlessModeConfig* endlessMode = nullptr;
        // The battle camera, whose view is the field that bouncing and wandering ability objects keep to
        // and random points are drawn from; none: the authored field box serves for both.
        const Camera* camera = nullptr;
    };

    // Where the castle stands, behind the board.
    static constexpr glm::vec3 CASTLE_POSITION{0, 0, -5.0f};

    explicit GameplaySceneWorld(const Setup& setup);
    ~GameplaySceneWorld() override;
    // Everything is made here, as the scene is built, so the scene's container can bind it.
    void OnCreated() override;
    void OnDestroyed() override { Release(); }
    // Re-targets the board's towers, a few each frame.
    void Update(float deltaTime) override;

    quorvane::Battle& Battle() const { return *_battle; }
    WaveSystem& Waves() const { return *_waveSystem; }
    WaveModeProvider& WaveMode() const { return *_mode; }
    quorvane::WaveFight& WaveFight() const { return *_waveFight; }
    quorvane::Castle& Castle() const { return *_castle; }
    BuildingUnitSpawner& UnitSpawner() const { return *_unitSpawner; }
    UnitCountTrackerFactory& UnitCounts() const { return *_unitCounts; }
    ExperienceObjectManager& Experience() const { return *_experience; }
    GameplayCoinObjectManager& Coins() const { return *_coins; }
    BossFightController& Boss() const { return *_boss; }
    ShakeOffset& CameraShake() const { return *_cameraShake; }
    GameplayHitRelay& Hits() { return _hits; }
    GameplayBossBarRelay& BossBar() { return _bossBar; }
    BuildingRepository& Buildings() const { return *_buildings; }
    BuildingTargetRepository& BuildingTargets() const { return *_targets; }
    TrackedBuildingRepository& TrackedBuildings() const { return *_tracked; }
    BuildingBonusTrackers& BonusTrackers() const { return *_bonusTrackers; }
    EnvironmentBounds& Environment() const { return *_environmentBounds; }
    // What the camera sees, for the scene's container to tick; none without a camera.
    ScreenEnvironmentBounds* ScreenBounds() const { return _screenBounds.get(); }

  private:
    void Release();

    Setup _setup;
    // The play field, which straight-flying ability objects keep to; the camera sees all of it. Placed in
    // the scene as its authored box.
    WorldBounds _fieldBounds{{0, 2.5f, 3.5f}, {7.0f, 3.5f, 11.0f}};
    EnvironmentBounds* _environmentBounds = nullptr;
    std::unique_ptr<ScreenEnvironmentBounds> _screenBounds;
    GameplayHitRelay _hits;
    GameplayBossBarRelay _bossBar;
    std::unique_ptr<BuildingRepository> _buildings;
    std::unique_ptr<BuildingTargetRepository> _targets;
    std::unique_ptr<TrackedBuildingRepository> _tracked;
    std::unique_ptr<BuildingBonusTrackers> _bonusTrackers;
    std::unique_ptr<WaveModeProvider> _mode;
    std::unique_ptr<BossFightController> _boss;
    std::unique_ptr<ShakeOffset> _cameraShake;
    std::unique_ptr<quorvane::Battle> _battle;
    std::unique_ptr<SlotGridUnitSpawnerEnemy> _enemySpawner;
    std::unique_ptr<BuildingUnitSpawner> _unitSpawner;
    std::unique_ptr<UnitCountTrackerFactory> _unitCounts;
    std::unique_ptr<TowerUpdateIterator> _towers;
    std::unique_ptr<TowerAttackFactory> _towerAttacks;
    WaveSystem* _waveSystem = nullptr;
    quorvane::WaveFight* _waveFight = nullptr;
    quorvane::Castle* _castle = nullptr;
    ExperienceObjectManager* _experience = nullptr;
    GameplayCoinObjectManager* _coins = nullptr;
    Connections _connections;
};

}  // namespace quorvane
