#include "battle/abilities/casts/single_release_casts.h"

#include "battle/abilities/ability.h"
#include "battle/abilities/shared_ability.h"
#include "battle/combat/battle_clock.h"
#include "core/values/stat_value.h"

namespace quorvane {

void SingleReleaseCast::Cast(Ability& ability, Callback onCastStart, Callback onCastEnd) {
    const Handle<Ability> held(&ability);
    _isCasting = true;
    ability.ReleaseIndex = 0;
    onCastStart();
    // A release that stunned or killed its own caster has interrupted the cast: it must not end into a
    // cooldown and wake the ability again.
    if (!held || !_isCasting)
        return;
    ability.ReleaseIndex += 1;
    _isCasting = false;
    onCastEnd();
}

void LimitedDurationCast::Cast(Ability& ability, Callback onCastStart, Callback onCastEnd) {
    const float duration = ability.Shared().AbilityStats().GetFinalStat(AbilityStatType::DURATION, 0).Value();
    const float now = ability.Clock().Now();
    if (_firstCastTime < 0)
        _firstCastTime = now;
    if (duration > 0 && now - _firstCastTime >= duration) {
        ability.Deactivate();
        return;
    }
    SingleReleaseCast::Cast(ability, std::move(onCastStart), std::move(onCastEnd));
}

}  // namespace quorvane
