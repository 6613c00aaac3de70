#pragma once
// The arena scene's world, made while the scene is built and gone with it: the two-sided battle, both
// castles, the player's board repositories and unit spawner, the opponent's whole board and its player,
// the round counter, the opponent's stat scaling, each side's unit count and the coins. The player's
// castle stands behind the player's board at the bottom of the field, the opponent's behind its board at
// the top, each board facing the other. The scene's container binds these as instances.

#include "app/scenes/gameplay_scene_world.h"
#include "battle/arena/arena_match_boards.h"
#include "battle/board/grid_position.h"
#include "battle/environment/world_bounds.h"
#include "defs/units/unit_types.h"
#include "engine/physics/layers.h"
#include "engine/scene/component.h"
#include "ui/board/board_slot_views.h"

#include <glm/vec3.hpp>

#include <memory>
#include <optional>

namespace quorvane {

class ArenaConfig;
class ArenaEnemyController;
class ArenaEnemyStaticStatSystem;
class ArenaOpponentBoard;
class ArenaSystem;
class ArenaUnitStateMachineFactory;
class ArenaWaveSystem;
class BoardProcessingPasses;
class BuildingPlacementHand;
class BuildingPlacementSystem;
class BuildingSlotGrid;
class GameplayInventorySystem;
class IBoardProcessing;
class TowerAttackFactory;

class ArenaSceneWorld : public Component {
  public:
    struct Setup {
        const ContentDatabase& content;
        const ArenaConfig& config;
        ArenaSystem& arenaSystem;
        const UnitStaticStatsRepository* unitStats = nullptr;
        const AbilityStaticStatsRepository* abilityStats = nullptr;
        // The battle camera, whose view bouncing and wandering ability objects keep to and random points
        // are drawn from; none: the authored field box serves for both.
        const Camera* camera = nullptr;
    };

    static constexpr glm::vec3 PLAYER_CASTLE_POSITION{0, 0, -5.0f};
    static constexpr glm::vec3 ENEMY_CASTLE_POSITION{0, 0, 21.0f};
    // Where the opponent's slot (x, y) stands: its board mirrors the player's, its first row nearest its
    // castle.
    static glm::vec3 EnemySlotPosition(GridPosition position);
    static BoardViewLayout EnemyBoardLayout();
    // The player's slot without views (auto-play), as the battle scene places it.
    static glm::vec3 PlayerSlotPosition(GridPosition position);

    explicit ArenaSceneWorld(const Setup& setup);
    ~ArenaSceneWorld() override;
    void OnCreated() override;
    // Re-targets the towers of both boards, a few each frame.
    void Update(float deltaTime) override;
    void OnDestroyed() override { Release(); }

    // The player's board; made by the scene's container, handed over before the states exist.
    void SetPlayerBoard(BuildingSlotGrid& grid, BuildingPlacementHand& hand, IBoardProcessing& processing);

    quorvane::Battle& Battle() const { return *_battle; }
    quorvane::Castle& Castle() const { return *_castle; }
    quorvane::Castle& EnemyCastle() const { return *_enemyCastle; }
    BuildingUnitSpawner& UnitSpawner() const { return *_unitSpawner; }
    UnitCountTrackerFactory& UnitCounts() const { return *_unitCounts; }
    EnvironmentBounds& Environment() const { return *_environmentBounds; }
    // What the camera sees, for the scene's container to tick; none without a camera.
    ScreenEnvironmentBounds* ScreenBounds() const { return _screenBounds.get(); }
    GameplayCoinObjectManager& Coins() const { return *_coins; }
    ShakeOffset& CameraShake() const { return *_cameraShake; }
    GameplayHitRelay& Hits() { return _hits; }
    BuildingRepository& Buildings() const { return *_buildings; }
    BuildingTargetRepository& BuildingTargets() const { return *_targets; }
    TrackedBuildingRepository& TrackedBuildings() const { return *_tracked; }
    BuildingBonusTrackers& BonusTrackers() const { return *_bonusTrackers; }
    ArenaWaveSystem& Waves() const { return *_waves; }
    ArenaEnemyStaticStatSystem& EnemyStats() const { return *_enemyStats; }
    ArenaOpponentBoard& Opponent() const { return *_opponent; }
    ArenaEnemyController& EnemyController() const;
    ArenaMatchBoards& Boards() { return *_boards; }

  private:
    void Release();
    quorvane::Castle& MakeCastle(const glm::vec3& position, UnitType side);

    Setup _setup;
    PhysicsLayers _layers;
    WorldBounds _fieldBounds{{0, 2.5f, 7.5f}, {7.0f, 3.5f, 15.0f}};
    EnvironmentBounds* _environmentBounds = nullptr;
    std::unique_ptr<ScreenEnvironmentBounds> _screenBounds;
    GameplayHitRelay _hits;
    std::unique_ptr<BuildingRepository> _buildings;
    std::unique_ptr<BuildingTargetRepository> _targets;
    std::unique_ptr<TrackedBuildingRepository> _tracked;
    std::unique_ptr<BuildingBonusTrackers> _bonusTrackers;
    std::unique_ptr<ShakeOffset> _cameraShake;
    std::unique_ptr<ArenaWaveSystem> _waves;
    std::unique_ptr<ArenaEnemyStaticStatSystem> _enemyStats;
    std::unique_ptr<ArenaUnitStateMachineFactory> _stateMachines;
    std::unique_ptr<quorvane::Battle> _battle;
    std::unique_ptr<BuildingUnitSpawner> _unitSpawner;
    std::unique_ptr<UnitCountTrackerFactory> _unitCounts;
    std::unique_ptr<TowerAttackFactory> _towerAttacks;
    std::unique_ptr<ArenaOpponentBoard> _opponent;
    std::optional<ArenaMatchBoards> _boards;
    quorvane::Castle* _castle = nullptr;
    quorvane::Castle* _enemyCastle = nullptr;
    GameplayCoinObjectManager* _coins = nullptr;
    Connections _connections;
};

}  // namespace quorvane
