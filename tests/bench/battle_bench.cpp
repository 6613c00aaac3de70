// One frame of a battle in full: both armies of the game's own units re-targeting, walking round each
// other and striking, with every ability, timer and crowd step of a real fight. Health is raised so that
// the fight stays steady: the figure is that of the middle of a battle, not of its end.

#include "battle/battle_scene.h"
#include "battle/units/base_unit.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace quorvane {
namespace {

using test::BattleScene;

// The field grows with the armies, so that they stand as densely at every size.
GroundRect FieldFor(int units) {
    const float grow = std::sqrt(static_cast<float>(units) / 500.0f);
    const glm::vec2 half{8.0f * grow, 24.0f * grow};
    return {-half, half};
}

class Fight {
  public:
    explicit Fight(int units) : _world(7, {}, FieldFor(units)) {
        const glm::vec2 half = FieldFor(units).max;
        const UnitData& knight = _world.Unit("unit.knight");
        const UnitData& goblin = _world.Unit("enemy.goblin");
        const int columns = static_cast<int>(half.x * 2.0f / 1.1f);
        for (int i = 0; i < units; ++i) {
            const bool player = i % 2 == 0;
            const int rank = i / 2;
            const float x = -half.x + 0.55f + 1.1f * static_cast<float>(rank % columns);
            const float z = (1.0f + 1.1f * static_cast<float>(rank / columns)) * (player ? -1.0f : 1.0f);
            BaseUnit* unit = _world.Battle().SpawnUnit(player ? knight : goblin, {x, 0, z});
            unit->ApplyHealthMultiplier(1e5f);
        }
        _world.Battle().StartFight();
        // Past the first contact: everyone has a target and the pools have grown to their peak.
        for (int i = 0; i < 300; ++i)
            Step();
    }

    void Step() { _world.Step(); }

  private:
    BattleScene _world;
};

void BattleStep(benchmark::State& state) {
    Fight fight(static_cast<int>(state.range(0)));
    for (auto _ : state)
        fight.Step();
}
BENCHMARK(BattleStep)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvane
