#pragma once
// A caster of the player's side with a main ability whose stats each test sets, enemies to hit, and the
// visible box a camera over the field would give, for the effect components of ability objects.

#include "battle/abilities/ability_object_templates.h"
#include "battle/abilities/objects/ability_object_pool_container.h"
#include "battle/environment/screen_environment_bounds.h"
#include "battle/units/base_unit.h"
#include "battle/units/targeting/unit_target_holders.h"
#include "battle/units/unit_health_points.h"
#include "engine/gfx/camera.h"
#include "engine/scene/node.h"

#include <gtest/gtest.h>

namespace quorvane::test {

class EffectComponents : public ::testing::Test {
  protected:
    EffectComponents() : world(CasterFiles("\"CAST_RANGE\": 5")) {
        caster = &world.Spawn("p.caster", {0, 0, -5});
    }

    Ability& Main() { return *caster->MainAbility(); }
    AbilityObjectPoolContainer& Pools() { return world.battle.Battle().AbilityObjects(); }
    void Stat(AbilityStatType stat, float value) { Main().Shared().AbilityStats().SetBaseStat(stat, value); }
    BaseUnit& Enemy(const glm::vec3& position, std::string_view guid = "e.target") {
        return world.Spawn(guid, position);
    }
    static float Lost(BaseUnit& unit) { return 100 - unit.HealthPoints().CurrentHealthPoints(); }
    void Aim(BaseUnit& target) { caster->TargetHolder()->SetForcedTarget(&target); }

    // A camera over the origin seeing 4.5 units each side in x and 8 in z.
    void AddScreen() {
        camera = &world.battle.GetScene().CreateNode("Camera").AddComponent<Camera>();
        camera->SetOrthographicSize(8);
        camera->SetViewportSize({540, 960});
        screen = std::make_unique<ScreenEnvironmentBounds>(*camera);
        camera->GetNode().SetWorldPosition({0, 0, 1e-6f});
        screen->Tick();
        Pools().SetPlayField(nullptr, &screen->Bounds());
    }

    ObjectTemplates templates;
    BattleWithDefinitions world;
    BaseUnit* caster = nullptr;
    Camera* camera = nullptr;
    std::unique_ptr<ScreenEnvironmentBounds> screen;
};

}  // namespace quorvane::test
