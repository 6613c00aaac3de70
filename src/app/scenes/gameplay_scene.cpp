#include "app/scenes/gameplay_scene.h"

#include "app/scenes/gameplay_scene_bootstrapper.h"
#include "app/scenes/gameplay_scene_installer.h"
#include "app/scenes/gameplay_scene_interface.h"
#include "app/scenes/gameplay_scene_world.h"
#include "battle/buildings/castle.h"
#include "battle/combat/target_layers.h"
#include "battle/run/run_castle.h"
#include "battle/waves/wave_system.h"
#include "core/sound/sound_data.h"
#include "engine/content/content_database.h"
#include "engine/di/container.h"
#include "engine/gfx/camera.h"
#include "engine/loop/scene_services.h"
#include "engine/physics/agent_crowd.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_runner.h"
#include "engine/widgets/event_system.h"
#include "meta/endless/endless_mode_config.h"
#include "meta/endless/endless_run_context.h"
#include "meta/stages/stage_system.h"
#include "meta/stats/ability_static_stats_repository.h"
#include "meta/stats/unit_static_stats_repository.h"
#include "tools/autoplay/auto_play_navigation.h"
#include "tools/autoplay/auto_play_session.h"
#include "ui/battle/battle_scenery.h"
#include "ui/board/camera_state_controller.h"
#include "ui/run/ui_gameplay_scene_navigation.h"

#include <algorithm>

namespace quorvane {
namespace {

// The field the units walk on, in world x and z: the enemy grid at the top, the board before the castle.
constexpr GroundRect kField{{-6.0f, -7.0f}, {6.0f, 14.0f}};

// The run's interface as auto-play has it, alive as long as the scene.
class AutoPlayInterface : public Component {
  public:
    // The navigation's callbacks capture this object while _waves is still unset, as it is
    // declared later. They may be called only after construction, which is why the session gets
    // its own callback in the body.
    AutoPlayInterface(AutoPlaySession& session, WaveSystem& waves, Castle& castle)
        : runCastle(castle),
          navigation(
              session, [this] { return Standing().waves; }, [this] { return Standing().castleHealth; }),
          _session(session),
          _waves(waves) {
        session.WatchStanding([this] { return Standing(); });
    }
    // The session's callback points into this component, so it has to be dropped before the
    // component goes away.
    void OnDestroyed() override { _session.StopWatchingStanding(); }

    RunCastle runCastle;
    AutoPlayNavigation navigation;

  private:
    AutoPlaySession::Standing Standing() const {
        // The wave index counts from 0 and is reported from 1, capped at the total: of 10 waves,
        // index 0 gives 1, and index 10 gives 10 instead of 11.
        return {std::min(_waves.WaveIndex() + 1, _waves.WavesAmount()), runCastle.CurrentHealthPercent()};
    }

    AutoPlaySession& _session;
    WaveSystem& _waves;
};

}  // namespace

void BuildGameplayScene(Scene& scene, di::Container& container) {
    SceneServices& services = SceneServices::AddTo(scene);
    services.AddPhysics(TargetLayerService::BattleLayers());
    services.AddCrowd(kField);
    Node& cameraNode = scene.CreateNode("Camera");
    cameraNode.SetLocalPosition({0, 10, 4.0f});
    Camera& camera = cameraNode.AddComponent<Camera>();
    camera.SetBackground(Color::Hex("#7cc95a"));
    // The stage's own layout dresses the field once the battle starts.
    BuildBattleScenery(scene.CreateNode("Field"), GameplaySceneWorld::CASTLE_POSITION.z, nullptr);

    // A session bound directly wins; the slot's current one is used only when there is none. If
    // both are absent the pointer stays null and the scene is built for a player.
    AutoPlaySession* session = container.TryResolve<AutoPlaySession>();
    if (const AutoPlaySessionSlot* slot = container.TryResolve<AutoPlaySessionSlot>();
        session == nullptr && slot)
        session = slot->Current();
    const EndlessRunContext* endless = container.TryResolve<EndlessRunContext>();
    const bool isEndlessRun = endless != nullptr && endless->IsEndlessRun();
    Node& run = scene.CreateNode("GameplayRun");
    // The endless config is resolved only for an endless run; in any other run the world gets null
    // in its place.
    GameplaySceneWorld& world = run.AddComponent<GameplaySceneWorld>(GameplaySceneWorld::Setup{
        container.Resolve<ContentDatabase>(), container.Resolve<StageSystem>(),
        container.Resolve<SoundsConfig>(), container.TryResolve<UnitStaticStatsRepository>(),
        container.TryResolve<AbilityStaticStatsRepository>(),
        isEndlessRun ? &container.Resolve<EndlessModeConfig>() : nullptr, &camera});
    GameplaySceneBootstrapper::SlotPlacement slotPlacement;
    if (session != nullptr) {
        AutoPlayNavigation& navigation =
            run.AddComponent<AutoPlayInterface>(*session, world.Waves(), world.Castle()).navigation;
        // One navigation object fills five roles here, which the other branch divides between the
        // screen, its navigation and its camera states.
        GameplaySceneInstaller installer({scene, world, navigation, navigation, navigation, navigation,
                                          navigation, services.Tweens(), services.Events().onKey});
        container.Install(installer);
    } else {
        GameplaySceneInterface& screen =
            run.AddComponent<GameplaySceneInterface>(scene, cameraNode, container, world);
        UIGameplaySceneNavigation& navigation = screen.Navigation();
        GameplaySceneInstaller installer({scene, world, navigation, navigation, screen, screen.CameraStates(),
                                          screen, services.Tweens(), services.Events().onKey});
        container.Install(installer);
        // Wiring follows the installation, so the screen gets a container that already holds the
        // run's bindings.
        screen.Wire(container, world);
        slotPlacement = [](GridPosition position) {
            return SlotWorldPosition(GameplaySceneInterface::BOARD_LAYOUT, position);
        };
    }
    // In an auto-play run the slot placement is still empty here, as no board is on screen to take
    // positions from.
    run.AddComponent<GameplaySceneBootstrapper>(container, world, camera, session, std::move(slotPlacement));
}

}  // namespace quorvane
