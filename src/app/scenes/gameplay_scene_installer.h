#pragma once
// Fills the battle scene's container for a stage or an endless run, group by group in a fixed order that
// decides the order of the initialise and dispose hooks: the scene's objects as instances, the board and
// the run's systems, the gameplay components, the units and their spawns, the abilities and upgrades, the
// experience, the coins, the configurations, the collections, the listeners, the debug tools and the
// tutorials. The scene builder makes the world and the interface first and hands them over.
//
// Whether an endless run is in progress is read once, as the bindings begin: it picks the run machine and
// the game-over listener of that run (the world has already made the wave rules of that run). The endless
// run's two trackers are bound in every run and act only in an endless one. The mini-games bind their
// rules from files of their own (gameplay_scene_<game>.h). Left for later work: the rune aid and the debug
// actions' menu.

#include "engine/base/event.h"
#include "engine/di/hooks.h"

namespace quorvane {

class Battle;
class BuildingRepository;
class BuildingUnitSpawner;
class GameplaySceneWorld;
class IDamageNumbers;
struct BuildingFactoryServices;
class IAutoPlayPanels;
class ICameraStateController;
class IGameplaySceneNavigation;
class IStatChangeDisplays;
class IUpgradesPanelNavigation;
class Scene;
class TweenRunner;
struct KeyEvent;

// What the player's board factory builds with in either battle scene: the battle's player side, the
// scene's hits, the player's spawner and board.
BuildingFactoryServices PlayerBoardFactoryServices(di::Container& container, Battle& battle,
                                                   IDamageNumbers& hits, BuildingUnitSpawner& spawner,
                                                   BuildingRepository& buildings);
// The player's board rules both battle scenes bind after its factory: the sharing of fight-start buffs,
// the placement hand and system, the five processors and their passes, and the grid's expansion.
void BindPlayerBoardRules(di::Container& container);

class GameplaySceneInstaller final : public di::Installer {
  public:
    struct SceneObjects {
        Scene& scene;
        GameplaySceneWorld& world;
        IGameplaySceneNavigation& navigation;
        IUpgradesPanelNavigation& upgradesPanel;
        IAutoPlayPanels& autoPlayPanels;
        ICameraStateController& camera;
        IStatChangeDisplays& statChangeDisplays;
        TweenRunner& tweens;
        Event<const KeyEvent&>& keys;
    };

    explicit GameplaySceneInstaller(SceneObjects objects) : _objects(objects) {}
    void InstallBindings(di::Container& container) override;

  private:
    void BindSceneObjects(di::Container& container);
    void BindSystems(di::Container& container);
    void BindUnits(di::Container& container);
    void BindAbilities(di::Container& container);
    void BindExperience(di::Container& container);
    void BindCoins(di::Container& container);
    void BindConfigs(di::Container& container);
    void BindCollections(di::Container& container);
    void BindListeners(di::Container& container);
    void BindDebug(di::Container& container);

    SceneObjects _objects;
    bool _isEndlessRun = false;
};

}  // namespace quorvane
