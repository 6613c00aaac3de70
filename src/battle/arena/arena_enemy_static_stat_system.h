#pragma once
// How strong the opponent is, fixed when the match starts: its castle's health, drawn from the tier's
// range, and the multipliers of its units' and towers' health and damage. Between one tier's rating (1000
// at the least) and the next tier's, the multipliers run from the one tier's values to the next's; past
// the top tier's rating they keep growing by the config's step per 100 rating.
//
// The rating read is the one held during the match, after the entry's stake.

#include <functional>

namespace quorvane {

class ArenaConfig;
class ArenaTierData;

class ArenaEnemyStaticStatSystem {
  public:
    static constexpr float DEFAULT_HP_MULTIPLIER = 1;
    static constexpr float DEFAULT_DAMAGE_MULTIPLIER = 1;
    static constexpr float DEFAULT_CASTLE_HP = 100;
    static constexpr int FIRST_TIER_INTERPOLATION_START = 1000;
    static constexpr int TOP_TIER_RATING_STEP = 100;

    // Draws an integer from min to max, both included.
    using IntDraw = std::function<int(int min, int max)>;

    ArenaEnemyStaticStatSystem(const ArenaConfig& arenaConfig, IntDraw draw)
        : _arenaConfig(arenaConfig), _draw(std::move(draw)) {}

    void OverrideTier(const ArenaTierData* tier) { _tierOverride = tier; }
    // The multipliers stay at 1 for the match; the castle's health is still drawn.
    void DisableMultipliers() {
        _multipliersDisabled = true;
        _hpMultiplier = DEFAULT_HP_MULTIPLIER;
        _damageMultiplier = DEFAULT_DAMAGE_MULTIPLIER;
    }
    // The match's rating and, without a tier override, the tier it falls in.
    void Initialize(int rating);

    const ArenaTierData* ActiveTier() const { return _activeTier; }
    float HpMultiplier() const { return _hpMultiplier; }
    float DamageMultiplier() const { return _damageMultiplier; }
    float CastleHp() const { return _castleHp; }

  private:
    const ArenaConfig& _arenaConfig;
    IntDraw _draw;
    const ArenaTierData* _tierOverride = nullptr;
    const ArenaTierData* _activeTier = nullptr;
    bool _multipliersDisabled = false;
    float _hpMultiplier = DEFAULT_HP_MULTIPLIER;
    float _damageMultiplier = DEFAULT_DAMAGE_MULTIPLIER;
    float _castleHp = DEFAULT_CASTLE_HP;
};

}  // namespace quorvane
