/*
 * Registers the enemy hint record together with its content folder, and the three pickup
 * components. The two functions fill different registries and do not depend on each other.
 */
#include "battle/run/run_progress_kinds.h"

#include "battle/minigames/boss_chest/boss_chest_object.h"
#include "battle/run/coins/gameplay_coin_object.h"
#include "battle/run/hints/enemy_hint_config.h"
#include "battle/run/progress/experience_object.h"
#include "defs/units/unit_data.h"
#include "engine/content/component_binding.h"
#include "engine/content/kind_registry.h"
#include "engine/content/record_binding.h"

namespace quorvane {

void RegisterRunProgressKinds(KindRegistry& kinds) {
    kinds.Register<EnemyHintConfig>();
    kinds.AddFolder<EnemyHintConfig>("enemy_hints");
}

// A new pickup component has to be added to this chain before a template can name it.
void RegisterRunPickupComponents(ComponentRegistry& components) {
    components.Register<ExperienceObject>().Register<GameplayCoinObject>().Register<BossChestObject>();
}

}  // namespace quorvane

// Stands outside the namespace, hence the type's full name.
QUORVANE_BIND_RECORD(quorvane::EnemyHintConfig);
