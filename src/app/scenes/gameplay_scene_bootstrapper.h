#pragma once
// Starts a stage run once the battle scene's objects exist, in a fixed order: time reset, the debug
// switches, the board handed to the player's unit spawner, the stage's scenery, the castle's stats and
// the castle, the game speed, the rerolls, the snapshot, the upgrades and their presenter, the stage's
// waves and the run's end listener; then the run's levels, and the first state: the restore when a
// snapshot can be resumed, else the opening cards; then the battle music.
//
// Also places each building where its slot stands, and, in an auto-played run, hands the run's picks to
// the session's checksum and notes each state entered.

#include "battle/board/grid_position.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"

#include <glm/vec3.hpp>

#include <functional>

namespace quorvane {

class AutoPlaySession;
class Camera;
class GameplaySceneWorld;

namespace di {
class Container;
}

class GameplaySceneBootstrapper : public Component {
  public:
    // Where a slot's building stands in the world, on its tile's view; none: the board's own steps below the
    // battle's root, with no views to match.
    using SlotPlacement = std::function<glm::vec3(GridPosition)>;

    // The camera turns the interface's collection targets into world points for the flying pickups.
    GameplaySceneBootstrapper(di::Container& container, GameplaySceneWorld& world, Camera& camera,
                              AutoPlaySession* session, SlotPlacement slotPlacement = nullptr)
        : _container(container),
          _world(world),
          _camera(camera),
          _session(session),
          _slotPlacement(std::move(slotPlacement)) {}

    void Start() override;
    void OnDestroyed() override { _connections.Clear(); }

  private:
    void StartSystems();
    void StartRun();
    void FollowBoard();
    void FollowSession();

    di::Container& _container;
    GameplaySceneWorld& _world;
    Camera& _camera;
    AutoPlaySession* _session;
    SlotPlacement _slotPlacement;
    Connections _connections;
};

}  // namespace quorvane
