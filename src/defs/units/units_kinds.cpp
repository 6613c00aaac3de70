#include "defs/units/units_kinds.h"

#include "defs/abilities/ability_data.h"
#include "defs/abilities/debuff_data.h"
#include "defs/buildings/tower_data.h"
#include "defs/units/unit_data.h"
#include "engine/content/node_template.h"
#include "engine/content/record_binding.h"
#include "engine/gfx/rig_record.h"

namespace quorvane {

void RegisterUnitsKinds(KindRegistry& kinds) {
    kinds.Register<UnitData>();
    kinds.AddFolder<UnitData>("units");
    kinds.Register<AbilityData>();
    kinds.AddFolder<AbilityData>("abilities");
    kinds.Register<BaseDebuffData>();
    kinds.Register<ExtraDamageDebuffData>();
    kinds.Register<FireDebuffData>();
    kinds.Register<SlowDownDebuffData>();
    kinds.Register<StunDebuffData>();
    kinds.AddFolder<BaseDebuffData>("debuffs");
    kinds.Register<TowerData>();
    kinds.AddFolder<TowerData>("towers");
}

}  // namespace quorvane
