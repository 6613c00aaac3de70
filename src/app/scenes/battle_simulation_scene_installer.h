#pragma once
// Fills the battle sandbox scene's container: the scene's camera, damage numbers and battle with its unit
// registries, pools and side spawns as instances, the two sides' spawners, the line-up, and as single
// objects the settings (made at once), the controller and the panels' navigation. The scene builder makes
// the world first and hands it over.

#include "engine/di/hooks.h"

namespace quorvane {

class Battle;
class BattleSimulationConfig;
class BattleSimulationUnitSpawnerRepository;
class Camera;
class UIDamageView;

class BattleSimulationSceneInstaller final : public di::Installer {
  public:
    struct SceneObjects {
        Camera& camera;
        UIDamageView& damageView;
        Battle& battle;
        BattleSimulationUnitSpawnerRepository& spawners;
        BattleSimulationConfig& config;
    };

    explicit BattleSimulationSceneInstaller(SceneObjects objects) : _objects(objects) {}
    void InstallBindings(di::Container& container) override;

  private:
    SceneObjects _objects;
};

}  // namespace quorvane
