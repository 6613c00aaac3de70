/*
 * Plays the sandbox battle in a scene and checks fielding, the fight, the sliders and the panels
 * against one set of settings. The fixture gives each config entry an attacker slot and a defender
 * slot, and the controller fields the amounts and stats that BattleSimulationSystem holds at the
 * start. The panels edit that same system, so a test can click a button and read the result from
 * the maps, or fill the maps and then press play. Interface() builds the panels on its first call
 * and has to run before At, Click, Shown or TextOf.
 */
#include "battle/battle_scene.h"

#include "battle/abilities/ability.h"
#include "battle/abilities/shared_ability.h"
#include "battle/arena/arena_unit_state_machine_factory.h"
#include "battle/combat/target_layers.h"
#include "battle/spawning/slots_unit_spawner.h"
#include "battle/units/states/base_unit_state_machine.h"
#include "battle/units/unit_health_points.h"
#include "battle/units/unit_pool_manager.h"
#include "battle/units/unit_repository.h"
#include "core/time/time_service.h"
#include "engine/base/clock.h"
#include "engine/loop/device_clock.h"
#include "engine/physics/layers.h"
#include "engine/platform/file_system.h"
#include "engine/platform/preferences.h"
#include "engine/platform/temp_folder.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "tools/sandbox/battle_simulation_config.h"
#include "tools/sandbox/battle_simulation_controller.h"
#include "tools/sandbox/battle_simulation_system.h"
#include "tools/sandbox/ui_battle_simulation_elements.h"
#include "tools/sandbox/ui_battle_simulation_panels.h"
#include "ui/kit/theme.h"
#include "ui/kit/ui_button_click.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <vector>

namespace quorvane::test {
namespace {

// The sandbox over the game's units: a battle of two sides without boards, a marker per entry and side,
// the settings on a preference file of the test's own, and the panels on a canvas.
class BattleSimulationFight : public ::testing::Test {
  protected:
    // Members are built in the order of their declaration, whatever the order written here:
    // machines takes layers, the battle's setup points at machines, and config points at unit data
    // held by battle. Reordering the fields would hand out pointers to objects not yet built.
    BattleSimulationFight()
        : layers(TargetLayerService::BattleLayers()),
          machines(layers, {}),
          battle(7,
                 [this] {
                     BattleSetup setup;
                     setup.stateMachines = &machines;
                     return setup;
                 }()),
          config({UnitBattleSimulationData("Knights and Orcs", &battle.Unit("enemy.orc"),
                                           &battle.Unit("unit.knight")),
                  UnitBattleSimulationData("Archers and Goblins", &battle.Unit("enemy.goblin"),
                                           &battle.Unit("unit.archer"))}) {
        std::vector<UnitSpawnerSlot*> enemySlots, playerSlots;
        for (std::size_t i = 0; i < config.Units().size(); ++i) {
            // Two entries stand at x = -1 and x = 1, with the attackers at z = 4 facing the
            // defenders at z = 0.
            const float x = static_cast<float>(i) * 2 - 1;
            Node& attacker = battle.GetScene().CreateNode("AttackerMarker");
            attacker.SetLocalPosition({x, 0, 4});
            enemySlots.push_back(&attacker.AddComponent<UnitSpawnerSlot>(config.Units()[i].Attacker()));
            Node& defender = battle.GetScene().CreateNode("DefenderMarker");
            defender.SetLocalPosition({x, 0, 0});
            playerSlots.push_back(&defender.AddComponent<UnitSpawnerSlot>(config.Units()[i].Defender()));
        }
        // Attackers draw on the enemy pools and defenders on the player pools, which is what puts
        // each side on its own team.
        enemySpawner = std::make_unique<SlotsUnitSpawner>(
            enemySlots, battle.Battle().UnitPools(UnitType::ENEMY), battle.Battle().EnemySharedUnits(), 1.0f);
        playerSpawner =
            std::make_unique<SlotsUnitSpawner>(playerSlots, battle.Battle().UnitPools(UnitType::PLAYER),
                                               battle.Battle().PlayerSharedUnits(), 1.0f);
        spawners = std::make_unique<BattleSimulationUnitSpawnerRepository>(*enemySpawner, *playerSpawner);
        system = std::make_unique<BattleSimulationSystem>(config, preferences);
        // Initialize fills the amount and stat maps. The preference file is new, so both entries
        // are present with amounts of 0; without this call the .at() lookups in the tests would
        // throw.
        system->Initialize();
        controller = std::make_unique<BattleSimulationController>(*spawners, *system, battle.Battle());
    }
    // The battle ends in the body, while the controller, the spawners and the panels still exist;
    // members are destroyed only after it, in reverse order of declaration.
    ~BattleSimulationFight() override {
        interfaceRoot = nullptr;
        battle.EndBattle();
    }

    // The maps of the system are keyed by the address of an entry, so this has to return a
    // reference into config; the address of a copy would find nothing.
    const UnitBattleSimulationData& Knights() const { return config.Units()[0]; }
    const UnitBattleSimulationData& Archers() const { return config.Units()[1]; }
    // Returns a vector of its own, so a test can kill units while looping over the result, and a
    // list taken before a stop keeps its size.
    std::vector<BaseUnit*> Units(UnitType side) {
        return side == UnitType::ENEMY ? battle.Battle().EnemyUnits().Units()
                                       : battle.Battle().PlayerUnits().Units();
    }
    // Later calls return the same panels. The step after the build lets the battle run once before
    // a test reads or clicks anything.
    BattleSimulationInterface& Interface() {
        if (!built) {
            interfaceRoot = &battle.GetScene().CreateNode("UI");
            interfaceRoot->AddComponent<RectTransform>();
            interfaceRoot->AddComponent<Canvas>();
            navigation = std::make_unique<UIBattleSimulationSceneNavigation>(*system);
            built.emplace(BuildBattleSimulationInterface(*interfaceRoot, theme, *navigation, *system,
                                                         *controller, battle.Battle().Repositories()));
            battle.Step();
        }
        return *built;
    }
    // Paths start at the interface root, which is null until Interface() has run. A wrong path
    // throws with its name, so the test fails with a readable message and not on a null pointer.
    Node& At(std::string_view path) {
        Node* node = interfaceRoot->Find(path);
        if (node == nullptr)
            throw std::runtime_error("no " + std::string(path));
        return *node;
    }
    // Raises the button's signal directly, without a pointer or a hit test, so even a hidden
    // button can be clicked. The step afterwards lets the battle run once before the result is
    // read.
    void Click(std::string_view path) {
        At(path).GetComponent<Button>()->onClick.Raise();
        battle.Step();
    }
    // Reads the panel's own flag only; a hidden parent would not show here.
    bool Shown(std::string_view panel) { return At(panel).IsActiveSelf(); }
    std::string TextOf(std::string_view path) { return At(path).GetComponent<Text>()->GetText(); }

    // The order of these fields matters: each one is built from fields above it, and destruction
    // runs the other way, so the panels and the controller go before the battle they refer to.
    PhysicsLayers layers;
    ArenaUnitStateMachineFactory machines;
    BattleScene battle;
    BattleSimulationConfig config;
    TempFolder folder;
    FileSystem files;
    Preferences preferences{files, folder.Path("preferences.json")};
    VirtualDeviceClock clock{0};
    FixedTimeZone zone;
    TimeService time{clock, zone};
    std::unique_ptr<SlotsUnitSpawner> enemySpawner, playerSpawner;
    std::unique_ptr<BattleSimulationUnitSpawnerRepository> spawners;
    std::unique_ptr<BattleSimulationSystem> system;
    std::unique_ptr<BattleSimulationController> controller;
    Theme theme;
    std::unique_ptr<UIBattleSimulationSceneNavigation> navigation;
    std::optional<BattleSimulationInterface> built;
    // Not owned: the node belongs to the battle's scene.
    Node* interfaceRoot = nullptr;
};

TEST_F(BattleSimulationFight, AnEntrysAttackersAndDefendersTakeItsSidesAndNumbersOnceUntilStopped) {
    system->AttackerUnitsAmount().at(&Knights()) = 3;
    system->DefenderUnitsAmount().at(&Knights()) = 2;
    // An entry has one set of stats for both of its sides, so the attackers and the defenders
    // below are checked against the same 333 and 44.
    UnitBattleSimulationStats& stats = system->UnitStats().at(&Knights());
    stats.HealthPoints = 333;
    stats.AttackDamage = 44;
    stats.MoveSpeed = 4;
    controller->StartSimulation();
    // The second start has to be ignored; otherwise the sides would not stay at 3 and 2.
    controller->StartSimulation();
    ASSERT_TRUE(controller->IsSimulationRunning());
    const std::vector<BaseUnit*> attackers = Units(UnitType::ENEMY), defenders = Units(UnitType::PLAYER);
    ASSERT_EQ(attackers.size(), 3u);
    ASSERT_EQ(defenders.size(), 2u);
    for (BaseUnit* unit : attackers)
        EXPECT_EQ(unit->Data(), Knights().Attacker());
    for (BaseUnit* unit : defenders)
        EXPECT_EQ(unit->Data(), Knights().Defender());
    std::vector<BaseUnit*> fielded = attackers;
    fielded.insert(fielded.end(), defenders.begin(), defenders.end());
    for (BaseUnit* unit : fielded) {
        EXPECT_FLOAT_EQ(unit->HealthPoints().MaxHealthPoints(), 333);
        // Current health is checked as well as the maximum, so a unit cannot enter the fight with
        // its new maximum but its old health.
        EXPECT_FLOAT_EQ(unit->HealthPoints().CurrentHealthPoints(), 333);
        EXPECT_FLOAT_EQ(
            unit->MainAbility()->Shared().AbilityStats().GetFinalStat(AbilityStatType::DAMAGE, 0).Value(),
            44);
        // Units start out following a target, with no further call needed.
        EXPECT_EQ(unit->GetStateMachine()->CurrentState(), unit->GetStateMachine()->TargetFollowState());
    }
    // Each side keeps to its layer, whichever side the definition was written for.
    EXPECT_EQ(defenders[0]->Side(), UnitType::PLAYER);
    EXPECT_EQ(attackers[0]->Side(), UnitType::ENEMY);

    controller->StopSimulation();
    EXPECT_FALSE(controller->IsSimulationRunning());
    EXPECT_TRUE(Units(UnitType::ENEMY).empty());
    EXPECT_TRUE(Units(UnitType::PLAYER).empty());
    // The three attackers are back in the pool as idle units, ready for the next start.
    EXPECT_EQ(battle.Battle().UnitPools(UnitType::ENEMY).IdleCount(*Knights().Attacker()), 3u);
    // A stop while nothing runs changes nothing.
    controller->StopSimulation();
    EXPECT_FALSE(controller->IsSimulationRunning());

    // With nothing to field, a start fields nothing and still counts as running.
    system->AttackerUnitsAmount().at(&Knights()) = 0;
    system->DefenderUnitsAmount().at(&Knights()) = 0;
    controller->StartSimulation();
    EXPECT_TRUE(controller->IsSimulationRunning());
    EXPECT_TRUE(Units(UnitType::ENEMY).empty());
}

TEST_F(BattleSimulationFight, TheFightGoesOnUntilOneSideIsGone) {
    system->AttackerUnitsAmount().at(&Archers()) = 2;
    system->DefenderUnitsAmount().at(&Knights()) = 4;
    // Amounts add up across entries: 4 knights and 1 archer make the 5 defenders. The knights'
    // entry keeps 0 attackers, so an entry may field one side only.
    system->DefenderUnitsAmount().at(&Archers()) = 1;
    controller->StartSimulation();
    ASSERT_EQ(Units(UnitType::ENEMY).size(), 2u);
    ASSERT_EQ(Units(UnitType::PLAYER).size(), 5u);
    // The wait is bounded, so a fight that stalls fails the check and does not hang the run.
    EXPECT_TRUE(battle.StepUntil([&] { return Units(UnitType::ENEMY).empty(); }, 60));
    EXPECT_FALSE(Units(UnitType::PLAYER).empty());
}

TEST_F(BattleSimulationFight, ASliderSnapsToItsStepWithHalvesToTheEvenMultiple) {
    struct Case {
        float value, step, snapped;
    };
    // The value is divided by the step, rounded and multiplied back: 1.25 / 0.5 = 2.5 goes to 2
    // and gives 1.0, 1.75 / 0.5 = 3.5 goes to 4 and gives 2.0, and 2.34 / 0.1 = 23.4 goes to 23
    // and gives 2.3. A step of 0 leaves the value alone.
    for (const Case& c : {Case{1.25f, 0.5f, 1.0f}, Case{1.75f, 0.5f, 2.0f}, Case{1.3f, 0.5f, 1.5f},
                          Case{2.34f, 0.1f, 2.3f}, Case{7, 0, 7}}) {
        SCOPED_TRACE(c.value);
        EXPECT_NEAR(UISliderElement::Snap(c.value, c.step), c.snapped, 1e-5f);
    }
    Node& root = battle.GetScene().CreateNode("Sliders");
    root.AddComponent<RectTransform>();
    UISliderElement& slider = BuildSliderElement(root, "Slider", theme);
    std::vector<float> raised;
    // Connected before the setup, so that the signal for the initial value is recorded too.
    Connection raisedConnection =
        slider.OnValueChanged.Connect([&](float value) { raised.push_back(value); });
    // The start value of 30 lies above the maximum of 10 and is clamped to it.
    slider.SetupInitialValue("Speed", 30, 1, 10, 0.5f);
    EXPECT_FLOAT_EQ(slider.GetSlider().Value(), 10);
    EXPECT_EQ(root.Find("Slider/CurrentValue")->GetComponent<Text>()->GetText(), "10.0");
    EXPECT_EQ(root.Find("Slider/MinValue")->GetComponent<Text>()->GetText(), "1.0");
    // 1.3 / 0.5 = 2.6 rounds to 3 steps, so the slider moves on to 1.5.
    slider.GetSlider().SetValue(1.3f);
    EXPECT_FLOAT_EQ(slider.GetSlider().Value(), 1.5f);
    EXPECT_EQ(root.Find("Slider/CurrentValue")->GetComponent<Text>()->GetText(), "1.5");
    // Listeners get the clamped and snapped values only: neither 30 nor 1.3 is raised, and
    // correcting the slider does not raise the signal twice.
    EXPECT_EQ(raised, (std::vector<float>{10, 1.5f}));
}

TEST_F(BattleSimulationFight, CountRowsEditTheMapOfTheirPanelAndNeverGoBelowZero) {
    Interface();
    Click("UIBattleSimulationMainPanel/SettingsButton");
    EXPECT_TRUE(Shown("UIBattleSimulationSettingsPanel"));
    Click("UIBattleSimulationSettingsPanel/Frame/Body/AttackerUnitsButton");
    EXPECT_FALSE(Shown("UIBattleSimulationSettingsPanel"));
    EXPECT_EQ(TextOf("UIBattleSimulationUnitAmountPanel/Frame/Ribbon/Title"), "Attackers");
    const std::string row = "UIBattleSimulationUnitAmountPanel/Frame/Body/UnitAmountContainer/UnitAmount0/";
    UIUnitAmountElement& knights = *At(row).GetComponent<UIUnitAmountElement>();
    int raised = 0;
    Connection counted = knights.OnUnitAmountChanged.Connect([&](const UnitData*, int) { ++raised; });
    // The amount is already 0, so the click changes nothing and raises nothing.
    Click(row + "RemoveUnitButton");
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(TextOf(row + "UnitTitle"), "Knights and Orcs: 0");
    // The amount goes 0, 1, 2, 1: three changes and three signals.
    Click(row + "AddUnitButton");
    Click(row + "AddUnitButton");
    Click(row + "RemoveUnitButton");
    EXPECT_EQ(raised, 3);
    EXPECT_EQ(TextOf(row + "UnitTitle"), "Knights and Orcs: 1");
    EXPECT_EQ(system->AttackerUnitsAmount().at(&Knights()), 1);
    // Disconnected while the row still exists. The next panel rebuilds the rows, so the reference
    // knights must not be used after that.
    counted.Disconnect();

    // The defenders' panel rebuilds its rows from the other map.
    navigation->OpenDefenderUnitsPanel();
    // The panel was opened by a direct call and not through Click, so the step has to be taken
    // here.
    battle.Step();
    EXPECT_EQ(TextOf("UIBattleSimulationUnitAmountPanel/Frame/Ribbon/Title"), "Defenders");
    Node& container = At("UIBattleSimulationUnitAmountPanel/Frame/Body/UnitAmountContainer");
    // Two rows and not four: the attackers' rows are gone before the new ones are counted.
    EXPECT_EQ(container.ChildCount(), 2u);
    // The same row path now reads the defenders' map, still at 0 although the attackers' amount is
    // 1.
    EXPECT_EQ(TextOf(row + "UnitTitle"), "Knights and Orcs: 0");
    EXPECT_EQ(TextOf(row + "SideUnit"), "Knight");
    Click(row + "AddUnitButton");
    EXPECT_EQ(system->DefenderUnitsAmount().at(&Knights()), 1);
    EXPECT_EQ(system->AttackerUnitsAmount().at(&Knights()), 1);

    // Closing goes back to the settings, and closing those saves.
    Click("UIBattleSimulationUnitAmountPanel/Frame/CloseButton");
    EXPECT_TRUE(Shown("UIBattleSimulationSettingsPanel"));
    EXPECT_FALSE(Shown("UIBattleSimulationUnitAmountPanel"));
    // The amounts are already in the maps, but nothing is written until the settings panel closes.
    EXPECT_FALSE(preferences.HasKey(BattleSimulationSystem::PREFS_KEY));
    Click("UIBattleSimulationSettingsPanel/Frame/CloseButton");
    EXPECT_FALSE(Shown("UIBattleSimulationSettingsPanel"));
    const auto stored = nlohmann::json::parse(preferences.GetString(BattleSimulationSystem::PREFS_KEY));
    // The record names a side by its unit's guid, so one entry appears as enemy.orc among the
    // attackers and unit.knight among the defenders.
    EXPECT_EQ(stored["AttackerUnitsAmount"]["enemy.orc"], 1);
    EXPECT_EQ(stored["DefenderUnitsAmount"]["unit.knight"], 1);
}

TEST_F(BattleSimulationFight, TheStatsPanelWritesMovedSlidersIntoTheEntrysStatsAndKeepsTheRest) {
    UnitBattleSimulationStats& stats = system->UnitStats().at(&Archers());
    stats.HealthPoints = 2000;  // beyond the health slider's 800
    Interface();
    Click("UIBattleSimulationMainPanel/SettingsButton");
    Click("UIBattleSimulationSettingsPanel/Frame/Body/UnitStatsButton");
    // Rows are numbered from 0 in the order of the config, so UnitSelect1 is the archers' entry.
    Click("UIBattleSimulationUnitSelectPanel/Frame/Body/UnitSelectContainer/UnitSelect1");
    EXPECT_FALSE(Shown("UIBattleSimulationUnitSelectPanel"));
    EXPECT_EQ(TextOf("UIBattleSimulationUnitStatsPanel/Frame/Ribbon/Title"), "Archers and Goblins");
    const std::string body = "UIBattleSimulationUnitStatsPanel/Frame/Body/";
    EXPECT_EQ(TextOf(body + "HealthSlider/CurrentValue"), "800.0");
    // The slider can only show 800, but opening the panel must not write that back; the stat
    // changes when its slider is moved.
    EXPECT_FLOAT_EQ(stats.HealthPoints, 2000);
    // 42.26 snaps to 42.3 before it reaches the stat.
    At(body + "AttackDamageSlider/Track").GetComponent<Slider>()->SetValue(42.26f);
    EXPECT_NEAR(stats.AttackDamage, 42.3f, 1e-4f);
    At(body + "HealthSlider/Track").GetComponent<Slider>()->SetValue(500);
    EXPECT_FLOAT_EQ(stats.HealthPoints, 500);
    // The knights' entry keeps the 180 from its unit data, so a slider writes to the selected
    // entry alone.
    EXPECT_FLOAT_EQ(system->UnitStats().at(&Knights()).HealthPoints, 180);
    Click("UIBattleSimulationUnitStatsPanel/Frame/CloseButton");
    EXPECT_TRUE(Shown("UIBattleSimulationUnitSelectPanel"));
    EXPECT_FALSE(Shown("UIBattleSimulationUnitStatsPanel"));
}

TEST_F(BattleSimulationFight, PlayFieldsOnceAndTheHealthBarsFallOncePerGameSecond) {
    system->AttackerUnitsAmount().at(&Knights()) = 2;
    system->DefenderUnitsAmount().at(&Knights()) = 3;
    BattleSimulationInterface& ui = Interface();
    EXPECT_TRUE(At("UIBattleSimulationMainPanel/PlayButton").IsActiveSelf());
    EXPECT_FALSE(At("UIBattleSimulationMainPanel/StopButton").IsActiveSelf());
    Click("UIBattleSimulationMainPanel/StopButton");  // hidden, and nothing runs: nothing happens
    EXPECT_FALSE(controller->IsSimulationRunning());
    ui.mainPanel.Play();
    // A second play while the fight runs fields no more units.
    ui.mainPanel.Play();
    EXPECT_EQ(Units(UnitType::ENEMY).size(), 2u);
    EXPECT_EQ(Units(UnitType::PLAYER).size(), 3u);
    EXPECT_FALSE(At("UIBattleSimulationMainPanel/PlayButton").IsActiveSelf());
    EXPECT_FALSE(At("UIBattleSimulationMainPanel/SettingsButton").IsActiveSelf());
    EXPECT_TRUE(At("UIBattleSimulationMainPanel/StopButton").IsActiveSelf());

    auto* defenders = At("UIBattleSimulationMainPanel/UIBattleSimulationHpTracker/DefenderHpSlider")
                          .GetComponent<UIBattleSimulationHpSlider>();
    auto* attackers = At("UIBattleSimulationMainPanel/UIBattleSimulationHpTracker/AttackerHpSlider")
                          .GetComponent<UIBattleSimulationHpSlider>();
    EXPECT_TRUE(defenders->IsShown());
    // Both sides take the entry's 180 health points, so the bars start at 3 * 180 = 540 and 2 *
    // 180 = 360.
    EXPECT_FLOAT_EQ(defenders->InitialTotalHp(), 3 * 180.0f);
    EXPECT_FLOAT_EQ(attackers->Value(), 2 * 180.0f);
    // Damage between two updates shows only at the next one.
    Units(UnitType::ENEMY)[0]->Kill();
    // Half a second in, the bar still shows 360 although one attacker is dead.
    battle.StepFor(0.5f);
    EXPECT_FLOAT_EQ(attackers->Value(), 2 * 180.0f);
    // Now 1.05 seconds have passed, beyond the first update. One attacker is left with at most
    // 180, perhaps less after a hit, hence a bound and not an exact value.
    battle.StepFor(0.55f);
    EXPECT_LT(attackers->Value(), 181.0f);

    // The fight's end shows the winner.
    EXPECT_FALSE(At("UIBattleSimulationMainPanel/BattleResult").IsActiveSelf());
    for (BaseUnit* unit : Units(UnitType::ENEMY))
        unit->Kill();
    // The result is read only after a step, which gives the battle a chance to notice that the
    // attackers are gone.
    battle.Step();
    EXPECT_TRUE(At("UIBattleSimulationMainPanel/BattleResult").IsActiveSelf());
    EXPECT_EQ(TextOf("UIBattleSimulationMainPanel/BattleResult/Text"), "Defenders win");

    // Stopping after a win also clears the result, the health bars and the defenders still
    // standing, so the next play begins from an empty field.
    ui.mainPanel.Stop();
    EXPECT_FALSE(controller->IsSimulationRunning());
    EXPECT_FALSE(At("UIBattleSimulationMainPanel/BattleResult").IsActiveSelf());
    EXPECT_FALSE(defenders->IsShown());
    EXPECT_TRUE(Units(UnitType::PLAYER).empty());
    EXPECT_TRUE(At("UIBattleSimulationMainPanel/PlayButton").IsActiveSelf());
}

}  // namespace
}  // namespace quorvane::test
