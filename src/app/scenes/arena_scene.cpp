/*
 * Builds an arena match into an empty scene, either with the drawn interface or, when the
 * container holds an AutoPlaySession, with an interface that shows nothing and a player that acts
 * by itself. Both paths share the services, camera, scenery and ArenaSceneWorld, and then follow
 * the same order: make the interface, install the bindings that refer to it, connect it to the
 * container, and add the bootstrapper last. The auto-play component also reports to the session:
 * hits and picks go into its checksum, entered states count as progress, and the end of the match
 * sets the result.
 */
#include "app/scenes/arena_scene.h"

#include "app/scenes/arena_scene_installer.h"
#include "app/scenes/arena_scene_interface.h"
#include "app/scenes/arena_scene_world.h"
#include "battle/arena/arena_upgrades_presenter.h"
#include "battle/arena/arena_wave_system.h"
#include "battle/board/building_placement_system.h"
#include "battle/board/grid_expand_system.h"
#include "battle/buildings/castle.h"
#include "battle/combat/target_layers.h"
#include "battle/run/gameplay_simulation_settings.h"
#include "battle/run/gameplay_state_machine.h"
#include "battle/run/upgrades/gameplay_upgrades_system.h"
#include "defs/arena/arena_config.h"
#include "defs/upgrades/base_gameplay_upgrade.h"
#include "engine/content/content_database.h"
#include "engine/content/node_template.h"
#include "engine/di/container.h"
#include "engine/gfx/camera.h"
#include "engine/loop/scene_services.h"
#include "engine/physics/agent_crowd.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_runner.h"
#include "meta/arena/arena_system.h"
#include "meta/stats/ability_static_stats_repository.h"
#include "meta/stats/unit_static_stats_repository.h"
#include "tools/autoplay/arena_auto_play.h"
#include "tools/autoplay/auto_play_session.h"
#include "ui/arena/arena_match_views.h"
#include "ui/battle/battle_scenery.h"
#include "ui/board/camera_state_controller.h"

namespace quorvane {
namespace {

// The field both armies walk on, in world x and z: the player's castle at the bottom, the opponent's at
// the top.
constexpr GroundRect kField{{-6.0f, -7.0f}, {6.0f, 23.0f}};

// The match's interface and player as auto-play has them, alive as long as the scene.
class ArenaAutoPlayInterface : public Component {
  public:
    // The navigation member is constructed before this body runs, so the handler can be attached
    // at once. The lambdas hold the session and the world by reference, so both have to outlive
    // their use.
    explicit ArenaAutoPlayInterface(AutoPlaySession& session, ArenaSceneWorld& world) : _session(session) {
        navigation.OnMatchEnded([&session, &world](ArenaMatchOutcome outcome, const ArenaMatchResult&) {
            // Whatever is neither a victory nor a defeat is reported as a draw.
            const AutoPlayResult result = outcome == ArenaMatchOutcome::Victory  ? AutoPlayResult::Victory
                                          : outcome == ArenaMatchOutcome::Defeat ? AutoPlayResult::Defeat
                                                                                 : AutoPlayResult::Draw;
            // The standing is read at the moment the match ends, so the result carries the round
            // and castle health of that moment.
            const AutoPlaySession::Standing reached = Standing(world);
            session.SetResult(result, reached.waves, reached.castleHealth);
        });
        // The session can ask for the standing while the match runs. The callback refers to the
        // world, which is why OnDestroyed withdraws it.
        session.WatchStanding([&world] { return Standing(world); });
    }
    // The round is reported one higher than CurrentRound(): a value of 0 gives 1 wave reached, a
    // value of 4 gives 5. The health is that of the player's castle.
    static AutoPlaySession::Standing Standing(ArenaSceneWorld& world) {
        return {world.Waves().CurrentRound() + 1, world.Castle().HealthPoints().CurrentHealthPoints()};
    }
    // Has to run after the installer, because the systems are resolved from the container, and
    // before the bootstrapper starts the match, so that the first state entered already counts as
    // progress.
    void StartPlayer(di::Container& c, AutoPlaySession& session, ArenaSceneWorld& world) {
        world.Hits().watcher = [&session](const Damage& damage) { session.Checksum().AddHit(damage); };
        // A pick enters the checksum as its guid plus its source as a number, so the same upgrade
        // from another source is a different entry. Reordering UpgradeSource would change those
        // numbers.
        picks = c.Resolve<GameplayUpgradesSystem>().OnUpgradeAppliedObserved.Connect(
            [&session](const BaseGameplayUpgrade& upgrade, UpgradeSource source) {
                session.Checksum().AddPick(upgrade.Guid(), static_cast<int>(source));
            });
        // The player is given the navigation member of this component. Since player is declared
        // after navigation, it is also destroyed before it.
        player = std::make_unique<ArenaAutoPlayer>(ArenaAutoPlayer::Collaborators{
            navigation, c.Resolve<GameplayUpgradesSystem>(), c.Resolve<ArenaUpgradesPresenter>(),
            c.Resolve<GameplayStateMachine>(), c.Resolve<BuildingPlacementSystem>(),
            c.Resolve<GridExpandSystem>(), c.Resolve<TweenRunner>(),
            session.Strategy().BuildingPlacementConfig()});
        connection = c.Resolve<GameplayStateMachine>().OnStateEntered.Connect(
            [&session](BaseGameplayState&) { session.NoteProgress(); });
    }
    // Cuts the callbacks that lead back into the world and the session first, then destroys the
    // player, while the navigation it was given still exists.
    void OnDestroyed() override {
        _session.StopWatchingStanding();
        connection.Disconnect();
        picks.Disconnect();
        player.reset();
    }

    ArenaAutoPlayNavigation navigation;
    std::unique_ptr<ArenaAutoPlayer> player;
    Connection connection;
    Connection picks;

  private:
    AutoPlaySession& _session;
};

}  // namespace

void BuildArenaScene(Scene& scene, di::Container& container) {
    SceneServices& services = SceneServices::AddTo(scene);
    services.AddPhysics(TargetLayerService::BattleLayers());
    services.AddCrowd(kField);
    Node& cameraNode = scene.CreateNode("Camera");
    cameraNode.SetLocalPosition({0, 10, 7.5f});
    Camera& camera = cameraNode.AddComponent<Camera>();
    camera.SetBackground(Color::Hex("#7cc95a"));
    BuildBattleScenery(scene.CreateNode("Field"), ArenaSceneWorld::PLAYER_CASTLE_POSITION.z,
                       container.Resolve<ContentDatabase>().Find<NodeTemplate>(kMeadowLayout),
                       SceneryCamp::Omitted);

    // Null in a normal match; its presence alone selects the auto-play path below.
    AutoPlaySession* session = container.TryResolve<AutoPlaySession>();
    Node& match = scene.CreateNode("ArenaMatch");
    // The two stat repositories are passed as pointers that may be null, while the content, the
    // config and the arena system are required.
    ArenaSceneWorld& world = match.AddComponent<ArenaSceneWorld>(ArenaSceneWorld::Setup{
        container.Resolve<ContentDatabase>(), container.Resolve<ArenaConfig>(),
        container.Resolve<ArenaSystem>(), container.TryResolve<UnitStaticStatsRepository>(),
        container.TryResolve<AbilityStaticStatsRepository>(), &camera});
    if (session != nullptr) {
        auto& autoPlay = match.AddComponent<ArenaAutoPlayInterface>(*session, world);
        ArenaAutoPlayNavigation& navigation = autoPlay.navigation;
        // One navigation object fills four roles here: scene navigation, upgrades panel, camera
        // states and stat change displays.
        ArenaSceneInstaller installer(
            {scene, world, navigation, navigation, navigation, navigation, services.Tweens()});
        container.Install(installer);
        autoPlay.StartPlayer(container, *session, world);
        // With no drawn board, slot positions come from the world instead of from
        // ArenaSceneInterface.
        match.AddComponent<ArenaSceneBootstrapper>(container, world, [](GridPosition position) {
            return ArenaSceneWorld::PlayerSlotPosition(position);
        });
        return;
    }
    // The interface comes before the installer, which binds references to its navigation and
    // camera states.
    ArenaSceneInterface& screen =
        match.AddComponent<ArenaSceneInterface>(scene, cameraNode, container, world);
    ArenaSceneInstaller installer({scene, world, screen.Navigation(), screen.Navigation(),
                                   screen.CameraStates(), screen, services.Tweens()});
    container.Install(installer);
    // Wire resolves systems that the installer has just bound, so it cannot move above Install. It
    // also comes before the bootstrapper, so the views are connected when the first state is
    // entered.
    screen.Wire(container, world);
    match.AddComponent<ArenaSceneBootstrapper>(container, world, [](GridPosition position) {
        return ArenaSceneInterface::PlayerSlotWorldPosition(position);
    });
}

}  // namespace quorvane
