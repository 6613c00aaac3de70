#pragma once
// A battle for the effect components' tests: a player caster of a test ability with the given stats, its
// enemies, code-made templates, and a play field and a screen box that the free flyers keep to.

#include "battle/abilities/ability_object_templates.h"
#include "battle/environment/world_bounds.h"
#include "battle/units/targeting/unit_target_holders.h"

#include <gtest/gtest.h>

namespace quorvane::test {

class ComponentWorld {
  public:
    explicit ComponentWorld(const std::string& stats)
        : field{{0, 0, 0}, {10, 5, 10}},
          screen{{0, 0, 0}, {4, 5, 4}},
          world(CasterFiles(stats), 7, Setup(field, screen)) {
        caster = &world.Spawn("p.caster", {0, 0, -5});
    }

    Ability& Main() { return *caster->MainAbility(); }
    AbilityObjectPoolContainer& Pools() { return world.battle.Battle().AbilityObjects(); }
    BattleScene& Battle() { return world.battle; }
    BaseUnit& Enemy(const glm::vec3& at, std::string_view guid = "e.target") { return world.Spawn(guid, at); }
    void Aim(BaseUnit& target) { caster->TargetHolder()->SetCurrentTarget(&target); }
    void SetStat(AbilityStatType stat, float value) {
        Main().Shared().AbilityStats().SetBaseStat(stat, value);
    }
    static float Lost(BaseUnit& unit) { return 100 - unit.HealthPoints().CurrentHealthPoints(); }

    WorldBounds field;
    WorldBounds screen;
    ObjectTemplates templates;
    BattleWithDefinitions world;
    BaseUnit* caster = nullptr;

  private:
    static BattleSetup Setup(const WorldBounds& field, const WorldBounds& screen) {
        BattleSetup setup;
        setup.environmentBounds = &field;
        setup.screenBounds = &screen;
        return setup;
    }
};

// A child node of a template, with its components.
inline NodeTemplate& AddChild(NodeTemplate& parent, const std::string& name,
                              std::vector<ComponentTemplate> parts,
                              const glm::vec3& position = glm::vec3(0.0f)) {
    NodeTemplate child;
    child.name = name;
    child.position = position;
    child.components = std::move(parts);
    parent.children.push_back(std::move(child));
    return parent.children.back();
}

}  // namespace quorvane::test
