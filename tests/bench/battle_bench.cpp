// One frame of a battle in full: both armies of the game's own units re-targeting, walking round each
// other and striking, with every ability, timer and crowd step of a real fight. Health is raised so that
// the fight stays steady: the figure is that of the middle of a battle, not of its end.

#include "battle/battle.h"
#include "battle/combat/target_layers.h"
#include "battle/units/base_unit.h"
#include "core/random/random_service.h"
#include "defs/cards/unit_card_cohort_config.h"
#include "defs/items/items_kinds.h"
#include "defs/stages/stages_collection.h"
#include "defs/units/unit_data.h"
#include "defs/units/units_kinds.h"
#include "engine/content/content_database.h"
#include "engine/content/kind_registry.h"
#include "engine/gfx/rig_record.h"
#include "engine/loop/scene_services.h"
#include "engine/platform/install_paths.h"
#include "engine/platform/uniform_random.h"
#include "engine/scene/frame_time.h"
#include "engine/scene/scene.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace quorvane {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

const ContentDatabase& Content() {
    struct Loaded {
        Loaded() : database(kinds) {
            RegisterRigKinds(kinds);
            RegisterItemsKinds(kinds);
            RegisterStagesKinds(kinds);
            RegisterUnitsKinds(kinds);
            RegisterCardsKinds(kinds);
            database.Load(BuiltInContentFolder());
        }
        KindRegistry kinds;
        ContentDatabase database;
    };
    static const Loaded loaded;
    return loaded.database;
}

class Fight {
  public:
    explicit Fight(int units) : _engine(7) {
        UniformRandom::SetCurrent(&_engine);
        _random = std::make_unique<RandomService>(&_engine);
        _random->Initialize();
        _scene = std::make_unique<Scene>("Battle", &_time);
        const float grow = std::sqrt(static_cast<float>(units) / 500.0f);
        const glm::vec2 half{8.0f * grow, 24.0f * grow};
        SceneServices& services = SceneServices::AddTo(*_scene);
        services.AddPhysics(TargetLayerService::BattleLayers(), PhysicsSettings{{-half, half}, 1.0f});
        services.AddCrowd({-half, half});
        _battle = std::make_unique<Battle>(*_scene);

        const UnitData* knight = Content().Find<UnitData>("unit.knight");
        const UnitData* goblin = Content().Find<UnitData>("enemy.goblin");
        const int columns = static_cast<int>(half.x * 2.0f / 1.1f);
        for (int i = 0; i < units; ++i) {
            const bool player = i % 2 == 0;
            const int rank = i / 2;
            const float x = -half.x + 0.55f + 1.1f * static_cast<float>(rank % columns);
            const float z = (1.0f + 1.1f * static_cast<float>(rank / columns)) * (player ? -1.0f : 1.0f);
            BaseUnit* unit = _battle->SpawnUnit(player ? *knight : *goblin, {x, 0, z});
            unit->ApplyHealthMultiplier(1e5f);
        }
        _battle->StartFight();
        // Past the first contact: everyone has a target and the pools have grown to their peak.
        for (int i = 0; i < 300; ++i)
            Step();
    }
    ~Fight() {
        _battle.reset();
        _scene.reset();
        _random.reset();
        UniformRandom::SetCurrent(nullptr);
    }

    void Step() {
        _time.delta = kFrame;
        _time.unscaledDelta = kFrame;
        _time.time += kFrame;
        _time.unscaledTime += kFrame;
        ++_time.frame;
        _scene->RunStarts();
        _fixed += kFrame;
        while (_fixed >= _time.fixedDelta) {
            _fixed -= _time.fixedDelta;
            _scene->FixedUpdate(_time.fixedDelta);
        }
        _scene->Update(kFrame);
        _scene->LateUpdate(kFrame);
        _scene->FlushDestroyed();
    }

  private:
    FrameTime _time;
    UniformRandom _engine;
    std::unique_ptr<RandomService> _random;
    std::unique_ptr<Scene> _scene;
    std::unique_ptr<Battle> _battle;
    float _fixed = 0;
};

void BattleStep(benchmark::State& state) {
    Fight fight(static_cast<int>(state.range(0)));
    for (auto _ : state)
        fight.Step();
}
BENCHMARK(BattleStep)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvane
