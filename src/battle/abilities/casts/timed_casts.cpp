/*
 * Spreads the releases of a cast over the battle clock. Begin stores the callbacks, then each cast
 * type releases at once and schedules its own next step until the count runs out. The casting flag
 * and the single pending timer are the shared state: Interrupt clears both, and each step checks
 * the flag after its release before going on.
 */
#include "battle/abilities/casts/timed_casts.h"

#include "battle/abilities/ability.h"
#include "battle/abilities/shared_ability.h"
#include "battle/abilities/targets/target_provider.h"
#include "battle/combat/battle_clock.h"
#include "core/values/stat_value.h"

namespace quorvane {
namespace {

float FinalStat(Ability& ability, AbilityStatType stat, float defaultValue) {
    return ability.Shared().AbilityStats().GetFinalStat(stat, defaultValue).Value();
}

}  // namespace

void TimedCast::Begin(Ability& ability, Callback onCastStart, Callback onCastEnd) {
    // A timer left from an earlier cast would otherwise release into the new one.
    _delayedCall.Kill();
    _ability = &ability;
    _onCastStart = std::move(onCastStart);
    _onCastEnd = std::move(onCastEnd);
    _isCasting = true;
}

void TimedCast::Interrupt() {
    _isCasting = false;
    _delayedCall.Kill();
    _delayedCall.Reset();
}

bool TimedCast::Release(const Handle<Ability>& held) {
    // Held by copy: the release may start the next cast of this very module.
    const Callback onCastStart = _onCastStart;
    onCastStart();
    // The handle is tested first because the ability owns this module: once the ability is gone,
    // the flag is gone too.
    return held && _isCasting;
}

void TimedCast::Schedule(float seconds, Callback next) {
    _delayedCall = _ability->Clock().DelayedCall(seconds, std::move(next));
}

void MultipleReleaseCast::Cast(Ability& ability, Callback onCastStart, Callback onCastEnd) {
    Begin(ability, std::move(onCastStart), std::move(onCastEnd));
    const int amount = static_cast<int>(FinalStat(ability, AbilityStatType::RELEASE_AMOUNT, 0));
    const float delay = FinalStat(ability, AbilityStatType::RELEASE_DELAY, 0);
    ability.ReleaseIndex = 0;
    ReleaseRemaining(amount, delay);
}

// With an amount of 3 and a delay of 0.2, releases come at 0, 0.2 and 0.4 with ReleaseIndex 0, 1
// and 2, and the cast ends with the third. An amount of 0 still makes one release, as the count is
// tested afterwards.
void MultipleReleaseCast::ReleaseRemaining(int remaining, float delay) {
    const Handle<Ability> held(_ability);
    if (!Release(held))
        return;
    _ability->ReleaseIndex += 1;
    if (remaining - 1 > 0) {
        Schedule(delay, [this, remaining, delay] { ReleaseRemaining(remaining - 1, delay); });
        return;
    }
    _isCasting = false;
    // Copied because the callback may lead to a new cast that overwrites the member while it runs.
    const Callback onCastEnd = _onCastEnd;
    onCastEnd();
}

void DurationCast::Cast(Ability& ability, Callback onCastStart, Callback onCastEnd) {
    Begin(ability, std::move(onCastStart), std::move(onCastEnd));
    const int amount = std::max(1, static_cast<int>(FinalStat(ability, AbilityStatType::RELEASE_AMOUNT, 1)));
    const float delay = FinalStat(ability, AbilityStatType::RELEASE_DELAY, 0);
    ReleaseRemaining(amount, delay);
}

void DurationCast::ReleaseRemaining(int remaining, float delay) {
    const Handle<Ability> held(_ability);
    if (!Release(held))
        return;
    ITargetProvider* spawnTargets = _ability->Modules().SpawnTargetProvider();
    if (remaining - 1 > 0 && spawnTargets != nullptr && spawnTargets->HasTarget(*_ability)) {
        Schedule(delay, [this, remaining, delay] { ReleaseRemaining(remaining - 1, delay); });
        return;
    }
    // The hold counts from the last release: 3 releases 0.5 apart with a DURATION of 2 end the
    // cast at 3.
    Schedule(FinalStat(*_ability, AbilityStatType::DURATION, 0), [this] {
        _isCasting = false;
        const Callback onCastEnd = _onCastEnd;
        onCastEnd();
    });
}

}  // namespace quorvane
