/*
 * Turns a rating into the opponent's castle health and unit multipliers. The tier is chosen first,
 * the health is drawn from it, and the multipliers are then taken flat, blended or extrapolated.
 */
#include "battle/arena/arena_enemy_static_stat_system.h"

#include "defs/arena/arena_config.h"

#include <algorithm>

namespace quorvane {

void ArenaEnemyStaticStatSystem::Initialize(int rating) {
    _activeTier = _tierOverride != nullptr ? _tierOverride : _arenaConfig.GetTierForRating(rating);
    // Without a tier the health and multipliers stay as they were, at first their defaults.
    if (_activeTier == nullptr)
        return;
    // Sorting the two bounds lets a tier authored with them swapped still give the draw a proper
    // range.
    const int low = std::min(_activeTier->EnemyCastleHpMin(), _activeTier->EnemyCastleHpMax());
    const int high = std::max(_activeTier->EnemyCastleHpMin(), _activeTier->EnemyCastleHpMax());
    _castleHp = static_cast<float>(_draw ? _draw(low, high) : low);
    if (_multipliersDisabled)
        return;
    const float hp = _activeTier->EnemyHpMultiplier();
    const float damage = _activeTier->EnemyDamageMultiplier();
    // An overriding tier need not contain the rating, so its values are taken without blending.
    if (_tierOverride != nullptr) {
        _hpMultiplier = hp;
        _damageMultiplier = damage;
        return;
    }
    if (const ArenaTierData* next = _arenaConfig.GetNextTierForRating(rating)) {
        // With a tier from 0, the next from 1500 and rating 1200, start is 1000 and t is 200 / 500
        // = 0.4; multipliers 1 and 1.5 then give 1.2. Below start, t clamps to 0.
        const int start = std::max(_activeTier->RequiredRating(), FIRST_TIER_INTERPOLATION_START);
        const int span = next->RequiredRating() - start;
        const float t =
            span < 1 ? 0.0f
                     : std::clamp(static_cast<float>(rating - start) / static_cast<float>(span), 0.0f, 1.0f);
        _hpMultiplier = hp + t * (next->EnemyHpMultiplier() - hp);
        _damageMultiplier = damage + t * (next->EnemyDamageMultiplier() - damage);
        return;
    }
    // The cast comes before the division, so part of a step counts: 250 rating past the tier at
    // 0.1 per 100 adds 0.25.
    const float bonus = _arenaConfig.TopTierMultiplierPer100Rating() *
                        static_cast<float>(rating - _activeTier->RequiredRating()) /
                        static_cast<float>(TOP_TIER_RATING_STEP);
    _hpMultiplier = hp + bonus;
    _damageMultiplier = damage + bonus;
}

}  // namespace quorvane
