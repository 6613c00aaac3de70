/*
 * Builds the world a battle test runs in, drives its frames by hand and takes it down again. The
 * constructor seeds the random engine and makes it current, then creates the random service, the
 * scene with physics and crowd, and the battle on top. Step advances the clock and runs the
 * scene's phases, while Unit and Spawn look definitions up in the shared GameContent.
 */
#include "battle/battle_scene.h"

#include "battle/abilities/ability_components.h"
#include "battle/board/board_kinds.h"
#include "battle/combat/target_layers.h"
#include "battle/run/run_progress_kinds.h"
#include "battle/run/speed_up/speed_up_kinds.h"
#include "battle/run/upgrades/run_upgrades_kinds.h"
#include "battle/waves/waves_kinds.h"
#include "defs/arena/arena_kinds.h"
#include "defs/cards/unit_card_cohort_config.h"
#include "defs/features/features_kinds.h"
#include "defs/items/items_kinds.h"
#include "defs/stages/stages_collection.h"
#include "defs/units/unit_data.h"
#include "defs/units/units_kinds.h"
#include "engine/gfx/rig_record.h"
#include "engine/loop/scene_services.h"
#include "engine/physics/agent_crowd.h"
#include "engine/physics/physics_world.h"
#include "meta/endless/endless_mode_config.h"

#include <stdexcept>
#include <string>

namespace quorvane::test {

void RegisterBattleKinds(KindRegistry& kinds) {
    RegisterRigKinds(kinds);
    RegisterItemsKinds(kinds);
    RegisterStagesKinds(kinds);
    RegisterUnitsKinds(kinds);
    RegisterCardsKinds(kinds);
    RegisterWavesKinds(kinds);
    RegisterBoardKinds(kinds);
    RegisterRunUpgradesKinds(kinds);
    RegisterRunProgressKinds(kinds);
    RegisterAbilityObjectTemplates(kinds);
    RegisterFeaturesKinds(kinds);
    RegisterSpeedUpKinds(kinds);
    RegisterEndlessKinds(kinds);
    RegisterArenaKinds(kinds);
}

const ContentDatabase& GameContent() {
    // kinds is declared first because database is constructed from it, and the kinds are
    // registered before Load needs them.
    struct Loaded {
        Loaded() : database(kinds) {
            RegisterBattleKinds(kinds);
            database.Load(QUORVANE_TEST_CONTENT);
        }
        KindRegistry kinds;
        ContentDatabase database;
    };
    // Loaded on the first call and kept until the program ends, so references into it outlive any
    // one scene.
    static const Loaded loaded;
    return loaded.database;
}

BattleScene::BattleScene(std::uint32_t seed, const BattleSetup& setup, std::optional<GroundRect> field)
    : engine(seed) {
    // The current engine is shared state that the destructor clears, so two scenes must not
    // overlap in time.
    UniformRandom::SetCurrent(&engine);
    random = std::make_unique<RandomService>(&engine);
    random->Initialize();
    scene = std::make_unique<Scene>("Battle", &time);
    SceneServices& services = SceneServices::AddTo(*scene);
    if (field) {
        services.AddPhysics(TargetLayerService::BattleLayers(), PhysicsSettings{*field, 1.0f});
        services.AddCrowd(*field);
    } else {
        services.AddPhysics(TargetLayerService::BattleLayers());
        // Without a field the crowd covers 40 by 40 units centred on the origin.
        services.AddCrowd({{-20.0f, -20.0f}, {20.0f, 20.0f}});
    }
    battle = std::make_unique<quorvane::Battle>(*scene, setup);
}

BattleScene::~BattleScene() {
    // The battle goes before the scene it was built on. After EndBattle it is already empty, and
    // this reset does nothing.
    battle.reset();
    scene.reset();
    random.reset();
    UniformRandom::SetCurrent(nullptr);
}

void BattleScene::Step(float seconds) {
    time.delta = seconds;
    time.unscaledDelta = seconds;
    time.time += seconds;
    time.unscaledTime += seconds;
    ++time.frame;
    scene->RunStarts();
    _fixedCarry += seconds;
    // Leftover time carries over between frames. If fixedDelta were 0.02, a first frame of 0.0167
    // would run no step, and a second would bring the carry to 0.0333, run one and keep 0.0133.
    while (_fixedCarry >= time.fixedDelta) {
        _fixedCarry -= time.fixedDelta;
        scene->FixedUpdate(time.fixedDelta);
    }
    scene->Update(seconds);
    scene->LateUpdate(seconds);
    scene->FlushDestroyed();
}

const UnitData& BattleScene::Unit(std::string_view guid) const {
    const UnitData* unit = GameContent().Find<UnitData>(guid);
    if (unit == nullptr)
        throw std::runtime_error("no unit " + std::string(guid));
    return *unit;
}

BaseUnit& BattleScene::Spawn(std::string_view guid, const glm::vec3& position) {
    BaseUnit* unit = battle->SpawnUnit(Unit(guid), position);
    if (unit == nullptr)
        throw std::runtime_error("no unit spawned for " + std::string(guid));
    return *unit;
}

}  // namespace quorvane::test
