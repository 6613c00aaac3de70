/*
 * Lets a rune modifier exist before its rune does: without one, Apply unlocks nothing and the
 * description reads "Rune: (Soon)".
 */
#include "meta/stats/unlock_modifiers.h"

#include "defs/stages/stage_run_settings.h"
#include "meta/stats/static_stat_system.h"

namespace quorvane {

UnlockBossChestRuneModifier::UnlockBossChestRuneModifier(const BaseGameplayUpgrade* rune) {
    // A null rune leaves the reference unassigned; otherwise guid and target are set together so
    // both name the same rune.
    if (rune != nullptr) {
        _rune.SetGuid(rune->Guid());
        _rune.SetTarget(rune);
    }
}

SpriteName UnlockBossChestRuneModifier::Icon() const {
    return IsRuneAssigned() ? _rune->Icon() : SpriteName{};
}

void UnlockBossChestRuneModifier::Apply(StaticStatSystem& system) const {
    if (IsRuneAssigned())
        system.UnlockRune(_rune.Get());
}

std::string UnlockBossChestRuneModifier::GetDescription() const {
    return "Rune: " + (IsRuneAssigned() ? _rune->Name() : std::string("(Soon)"));
}

}  // namespace quorvane
