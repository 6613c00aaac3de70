/*
 * Sets up a sandbox fight between two sides on an open field. BuildBattleSimulationScene makes the
 * camera and canvas, then a BattleSimulationField that owns the battle and both spawners, then
 * installs these into the container and builds the panels from what it resolves. The order
 * matters: the installer takes references to the field's battle and spawners, and the simulation
 * system can be resolved only once the installer has bound it.
 */
#include "app/scenes/battle_simulation_scene.h"

#include "app/scenes/battle_simulation_scene_installer.h"
#include "app/scenes/open_field.h"
#include "battle/abilities/round_event_provider.h"
#include "battle/arena/arena_unit_state_machine_factory.h"
#include "battle/battle.h"
#include "battle/combat/target_layers.h"
#include "battle/environment/environment_bounds.h"
#include "battle/environment/screen_environment_bounds.h"
#include "battle/environment/world_bounds.h"
#include "battle/spawning/slots_unit_spawner.h"
#include "engine/content/content_database.h"
#include "engine/content/node_template.h"
#include "engine/di/container.h"
#include "engine/physics/layers.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/rect_transform.h"
#include "tools/sandbox/battle_simulation_config.h"
#include "tools/sandbox/battle_simulation_controller.h"
#include "tools/sandbox/battle_simulation_scene_objects.h"
#include "tools/sandbox/battle_simulation_system.h"
#include "tools/sandbox/ui_battle_simulation_panels.h"
#include "ui/battle/battle_scenery.h"
#include "ui/battle/ui_damage_view.h"
#include "ui/kit/theme.h"

#include <memory>
#include <string>
#include <vector>

namespace quorvane {
namespace {

constexpr const char* kLineUp = "battle_simulation_config.main";
// Where each entry's units appear: attackers up the field, defenders before the wall, near enough that
// every unit has an enemy within its aggression range once the fight starts (there is no board or castle
// to march on, so a unit without one waits).
constexpr float kAttackerZ = 6.0f;
constexpr float kDefenderZ = 2.5f;
// The width over which a side's markers are spread, centred on x = 0.
constexpr float kMarkerSpan = 3.0f;
constexpr float kSpawnRadius = 1.6f;

// The fight's world: a battle of two sides as the arena's, without boards or castles, and each side's
// spawner with a marker per entry. The battle goes first when the scene ends.
class BattleSimulationField : public Component {
  public:
    // The line-up is copied into _config, while the camera and the damage numbers stay outside
    // objects that must outlive the field. The opposing board is left empty for good, since this
    // fight has no boards.
    BattleSimulationField(const BattleSimulationConfig& config, IDamageNumbers& damageNumbers,
                          const Camera& camera)
        : _config(config),
          _layers(TargetLayerService::BattleLayers()),
          _machines(_layers, ArenaOpposingBoard{}),
          _screenBounds(camera) {
        _damageNumbers = &damageNumbers;
    }
    ~BattleSimulationField() override { Release(); }

    // Fills the setup from members, so the addresses stay valid for as long as the battle lives,
    // then makes the battle, the markers and the spawners that draw on its unit pools.
    void OnCreated() override {
        BattleSetup setup;
        setup.damageNumbers = _damageNumbers;
        // The bounds sit on this node as a component, where the scene builder finds them again to
        // bind them.
        setup.environmentBounds = &GetNode().AddComponent<EnvironmentBounds>(_fieldBounds).Bounds();
        setup.screenBounds = &_screenBounds.Bounds();
        setup.randomFieldPoint = &_screenBounds;
        setup.roundEvents = &_noRounds;
        setup.stateMachines = &_machines;
        _battle = std::make_unique<quorvane::Battle>(GetScene(), setup);

        std::vector<UnitSpawnerSlot*> enemySlots, playerSlots;
        const std::size_t count = _config.Units().size();
        for (std::size_t i = 0; i < count; ++i) {
            const UnitBattleSimulationData& entry = _config.Units()[i];
            // Spreads the markers evenly from edge to edge: three entries stand at x = -1.5, 0 and
            // 1.5. A single entry stands at 0, which also avoids dividing by count - 1 = 0. An
            // empty line-up makes no markers.
            const float x = count > 1 ? -kMarkerSpan / 2 + kMarkerSpan * static_cast<float>(i) /
                                                               static_cast<float>(count - 1)
                                      : 0.0f;
            Node& attacker = GetNode().AddChild("AttackerMarker" + std::to_string(i));
            attacker.SetLocalPosition({x, 0, kAttackerZ});
            // The lists are filled in the order of the entries, so index i means the same entry in
            // both spawners and in the marker names.
            enemySlots.push_back(&attacker.AddComponent<UnitSpawnerSlot>(entry.Attacker()));
            Node& defender = GetNode().AddChild("DefenderMarker" + std::to_string(i));
            defender.SetLocalPosition({x, 0, kDefenderZ});
            playerSlots.push_back(&defender.AddComponent<UnitSpawnerSlot>(entry.Defender()));
        }
        // Each spawner gets the pools and the shared units of its own side; mixing the sides here
        // would field units for the wrong one.
        _enemySpawner = std::make_unique<SlotsUnitSpawner>(enemySlots, _battle->UnitPools(UnitType::ENEMY),
                                                           _battle->EnemySharedUnits(), kSpawnRadius);
        _playerSpawner = std::make_unique<SlotsUnitSpawner>(playerSlots, _battle->UnitPools(UnitType::PLAYER),
                                                            _battle->PlayerSharedUnits(), kSpawnRadius);
        _spawners = std::make_unique<BattleSimulationUnitSpawnerRepository>(*_enemySpawner, *_playerSpawner);
    }
    void OnDestroyed() override { Release(); }

    quorvane::Battle& Battle() const { return *_battle; }
    BattleSimulationUnitSpawnerRepository& Spawners() const { return *_spawners; }
    BattleSimulationConfig& Config() { return _config; }
    ScreenEnvironmentBounds& ScreenBounds() { return _screenBounds; }

  private:
    // The repository goes first because it refers to both spawners. The battle then goes before
    // the spawners, while the members' own order of destruction would leave it until after them.
    // Runs from OnDestroyed and again from the destructor, where the pointers are already empty.
    void Release() {
        _spawners.reset();
        _battle.reset();
        _enemySpawner.reset();
        _playerSpawner.reset();
    }

    // The field's own copy, handed out as mutable by Config(), so changes made in the sandbox do
    // not reach the content's line-up.
    BattleSimulationConfig _config;
    // Declared before _machines, whose constructor takes it; members are made in the order of
    // their declaration.
    PhysicsLayers _layers;
    ArenaUnitStateMachineFactory _machines;
    // Not owned; the scene's damage view is passed in here.
    IDamageNumbers* _damageNumbers = nullptr;
    // The authored field that straight-flying ability objects keep to, and what the camera sees, which
    // bouncing and wandering ones keep to and random points are drawn from.
    WorldBounds _fieldBounds{{0, 0, 4}, {6, 4, 10}};
    ScreenEnvironmentBounds _screenBounds;
    // One fight and no waves: round-start abilities never release.
    NullRoundEventProvider _noRounds;
    std::unique_ptr<quorvane::Battle> _battle;
    std::unique_ptr<SlotsUnitSpawner> _enemySpawner;
    std::unique_ptr<SlotsUnitSpawner> _playerSpawner;
    std::unique_ptr<BattleSimulationUnitSpawnerRepository> _spawners;
};

}  // namespace

void BuildBattleSimulationScene(Scene& scene, di::Container& container) {
    OpenField::AddServices(scene);

    const Theme& theme = container.Resolve<Theme>();
    const ContentDatabase& content = container.Resolve<ContentDatabase>();
    const BattleSimulationConfig* lineUp = content.Find<BattleSimulationConfig>(kLineUp);
    // Without a line-up there is nothing to field, so the scene stops with an error that names the
    // entry.
    if (lineUp == nullptr)
        throw di::Error(std::string("the battle sandbox fields the line-up ") + kLineUp +
                        ", which content does not have");
    Camera& camera = OpenField::BuildWorld(scene, content.Find<NodeTemplate>(kMeadowLayout)).camera;
    const OpenField::Interface canvas =
        OpenField::BuildInterface(scene, "UIBattleSimulationScene", theme, camera);
    UIDamageView& damageView = canvas.damageView;

    // Made before the interface, so the battle exists for the panels that read its sides.
    Node& fieldNode = scene.CreateNode("BattleSimulation");
    // The field's OnCreated must have run by the time this returns, since its battle and spawners
    // are dereferenced a few lines further down.
    BattleSimulationField& field = fieldNode.AddComponent<BattleSimulationField>(*lineUp, damageView, camera);
    fieldNode.AddComponent<TestBattleSimulation>();

    // This is the component that the field added to its own node, so the container and the battle
    // share one set of bounds.
    container.Instance(*fieldNode.GetComponent<EnvironmentBounds>());
    // Bound under its interfaces as well as its own type, so code that knows only an interface
    // gets this same object.
    container.Instance(field.ScreenBounds()).WithInterfaces();
    // The objects are given by position, in the order in which the installer's struct declares
    // them.
    BattleSimulationSceneInstaller installer(
        {camera, damageView, field.Battle(), field.Spawners(), field.Config()});
    container.Install(installer);
    // Resolved after the install, which binds it, and then shared by the bootstrapper and the
    // panels.
    BattleSimulationSystem& system = container.Resolve<BattleSimulationSystem>();
    scene.CreateNode("BattleSimulationSceneBootstrapper")
        .AddComponent<BattleSimulationSceneBootstrapper>(system);

    Node& safe = AddRectChild(canvas.root, "Safe").Stretch().GetNode();
    safe.AddComponent<SafeArea>();
    BuildBattleSimulationInterface(safe, theme, container.Resolve<UIBattleSimulationSceneNavigation>(),
                                   system, container.Resolve<BattleSimulationController>(),
                                   field.Battle().Repositories());
}

}  // namespace quorvane
