/*
 * Registers the sample kinds, ties the folders "abilities" and "units" to the class their files
 * hold, and binds three records, by qualified names outside the namespace.
 */
#include "test_records.h"

#include "engine/content/record_binding.h"

namespace quorvane::test {

void RegisterTestKinds(quorvane::KindRegistry& kinds) {
    kinds.Register<Burn>();
    kinds.Register<Stun>();
    kinds.Register<Slow>();
    kinds.Register<AbilityDef>();
    kinds.Register<UnitDef>();
    kinds.AddFolder<AbilityDef>("abilities");
    kinds.AddFolder<UnitDef>("units");
}

}  // namespace quorvane::test

QUORVANE_BIND_RECORD(quorvane::test::ProfileSave);
QUORVANE_BIND_RECORD(quorvane::test::UnitDef);
QUORVANE_BIND_RECORD(quorvane::test::AbilityDef);
