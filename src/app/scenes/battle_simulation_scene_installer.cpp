/*
 * Makes the sandbox's objects available through the container. What the scene has already built is
 * bound as instances, and the system, the controller and the navigation are singles whose
 * factories resolve those instances, so all three work on one shared system.
 */
#include "app/scenes/battle_simulation_scene_installer.h"

#include "battle/battle.h"
#include "battle/units/side_unit_spawn_provider.h"
#include "battle/units/unit_pool_manager.h"
#include "battle/units/unit_repository_factory.h"
#include "core/lifecycle/application_lifecycle_service.h"
#include "engine/di/container.h"
#include "engine/gfx/camera.h"
#include "engine/loop/loop.h"
#include "engine/platform/preferences.h"
#include "tools/sandbox/battle_simulation_config.h"
#include "tools/sandbox/battle_simulation_controller.h"
#include "tools/sandbox/battle_simulation_system.h"
#include "tools/sandbox/ui_battle_simulation_panels.h"
#include "ui/battle/ui_damage_view.h"

namespace quorvane {

void BattleSimulationSceneInstaller::InstallBindings(di::Container& container) {
    container.Instance(_objects.camera);
    container.Instance(_objects.damageView);
    container.Instance(_objects.battle);
    // The battle's parts are bound separately, so a class can ask for the repositories or pools
    // alone without depending on the whole battle.
    container.Instance(_objects.battle.Repositories());
    container.Instance(_objects.battle.UnitPools());
    container.Instance(_objects.battle.SideSpawns());
    container.Instance(_objects.spawners);
    container.Instance(_objects.config);

    // The config and the preferences are required. The lifecycle service and the loop are asked
    // for with TryResolve, so the system can also be made in a container that lacks them.
    container.Single<BattleSimulationSystem>().FromMethod([](di::Container& c) {
        return std::make_unique<BattleSimulationSystem>(
            c.Resolve<BattleSimulationConfig>(), c.Resolve<Preferences>(),
            c.TryResolve<ApplicationLifecycleService>(), c.TryResolve<Loop>());
    });
    // Joins the spawners, the settings and the battle.
    container.Single<BattleSimulationController>().FromMethod([](di::Container& c) {
        return std::make_unique<BattleSimulationController>(
            c.Resolve<BattleSimulationUnitSpawnerRepository>(), c.Resolve<BattleSimulationSystem>(),
            c.Resolve<Battle>());
    });
    container.Single<UIBattleSimulationSceneNavigation>().FromMethod([](di::Container& c) {
        return std::make_unique<UIBattleSimulationSceneNavigation>(c.Resolve<BattleSimulationSystem>());
    });
}

}  // namespace quorvane
