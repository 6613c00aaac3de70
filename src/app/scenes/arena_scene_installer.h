#pragma once
// Fills the arena scene's container: the scene's objects as instances (both boards, the battle, the
// castles, the round counter, the opponent), the player's board classes as in a stage, the run's upgrades
// and rewards, the arena's in-match systems and the match's state machine, made eagerly. The scene builder
// makes the world and the interface first and hands them over.
//
// ArenaSceneBootstrapper then starts the match in a fixed order: time reset, the player's board to its
// unit spawner, the castle's stats and the castle, the rerolls, the upgrades with the arena's opening
// rule, the opponent's stats, the opponent and its castle; then the upgrade selection and the game music.

#include "battle/board/grid_position.h"
#include "engine/base/event.h"
#include "engine/di/hooks.h"
#include "engine/scene/component.h"

#include <glm/vec3.hpp>

#include <functional>

namespace quorvane {

class ArenaSceneWorld;
class AutoPlaySession;
class IArenaSceneNavigation;
class ICameraStateController;
class IStatChangeDisplays;
class IUpgradesPanelNavigation;
class Scene;
class TweenRunner;

class ArenaSceneInstaller final : public di::Installer {
  public:
    struct SceneObjects {
        Scene& scene;
        ArenaSceneWorld& world;
        IArenaSceneNavigation& navigation;
        IUpgradesPanelNavigation& upgradesPanel;
        ICameraStateController& camera;
        IStatChangeDisplays& statChangeDisplays;
        TweenRunner& tweens;
    };

    explicit ArenaSceneInstaller(SceneObjects objects) : _objects(objects) {}
    void InstallBindings(di::Container& container) override;

  private:
    SceneObjects _objects;
};

class ArenaSceneBootstrapper : public Component {
  public:
    using SlotPlacement = std::function<glm::vec3(GridPosition)>;

    ArenaSceneBootstrapper(di::Container& container, ArenaSceneWorld& world, SlotPlacement slotPlacement)
        : _container(container), _world(world), _slotPlacement(std::move(slotPlacement)) {}

    void Start() override;
    void OnDestroyed() override { _connections.Clear(); }

  private:
    di::Container& _container;
    ArenaSceneWorld& _world;
    SlotPlacement _slotPlacement;
    Connections _connections;
};

}  // namespace quorvane
