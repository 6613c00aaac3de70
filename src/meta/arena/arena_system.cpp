/*
 * The rating and streak change in two steps that must come in pairs: ApplyMatchEntry takes the
 * stake and sets aside the earlier streak, and ApplyMatchResult uses those values to settle the
 * match. Events are raised after the fields they concern are set, so listeners read the new
 * standing. Tiers and multipliers come from the config, and a rating without a tier stakes and
 * wins 0.
 */
#include "meta/arena/arena_system.h"

#include "core/saves/saved_values.h"
#include "defs/arena/arena_config.h"

#include <algorithm>
#include <cmath>

namespace quorvane {

ArenaSystem::ArenaSystem(const ArenaConfig& arenaConfig) : _arenaConfig(arenaConfig) {}

void ArenaSystem::LoadData(int rating, int fightCount, int winStreak, bool isLastMatchWon,
                           const std::vector<std::string>* recentStrategyNames) {
    _rating = SavedAtLeast("The arena rating", rating, 0);
    _fightCount = SavedAtLeast("The arena's fight count", fightCount, 0);
    _winStreak = SavedAtLeast("The arena's win streak", winStreak, 0);
    _isLastMatchWon = isLastMatchWon;
    _recentStrategyNames.clear();
    if (recentStrategyNames != nullptr)
        _recentStrategyNames = *recentStrategyNames;
}

void ArenaSystem::UnlockFeature(bool) {
    _isFeatureUnlocked = true;
}

void ArenaSystem::AddRecentStrategy(const std::string& name) {
    // A name met again moves to the end instead of appearing twice: with a limit of 2, adding a to
    // [a, b] gives [b, a], and adding c then gives [a, c].
    std::erase(_recentStrategyNames, name);
    _recentStrategyNames.push_back(name);
    // Clamped before the cast, since a negative number would become a huge limit. A limit of 0
    // drops even the name just added.
    const auto limit = static_cast<std::size_t>(std::max(0, _arenaConfig.RecentStrategiesToSkip()));
    while (_recentStrategyNames.size() > limit)
        _recentStrategyNames.erase(_recentStrategyNames.begin());
}

void ArenaSystem::SetRating(int rating) {
    _rating = std::max(0, rating);
    OnRatingChanged();
}

void ArenaSystem::SetFightCount(int fightCount) {
    _fightCount = std::max(0, fightCount);
}

void ArenaSystem::SetWinStreak(int winStreak) {
    _winStreak = std::max(0, winStreak);
}

const ArenaTierData* ArenaSystem::CurrentTier() const {
    return _arenaConfig.GetTierForRating(_rating);
}

int ArenaSystem::CurrentTierIndex() const {
    return _arenaConfig.GetTierIndexForRating(_rating);
}

void ArenaSystem::ApplyMatchEntry() {
    const ArenaTierData* tier = CurrentTier();
    const int stake = tier != nullptr ? tier->LoseRating() : 0;
    // Saved before the reset below. A second entry without a result in between saves the already
    // broken streak, so the older one is lost.
    _winStreakBeforeEntry = _winStreak;
    _isLastMatchWonBeforeEntry = _isLastMatchWon;
    _winStreak = 0;
    _isLastMatchWon = false;
    const int before = _rating;
    // At rating 10 with a stake of 30 the rating becomes 0 and the penalty 10.
    _rating = std::max(0, _rating - stake);
    // What the floor at 0 let the stake take, which is all a victory or a draw gives back.
    _entryPenalty = before - _rating;
    ++_fightCount;
    OnRatingChanged();
    OnMatchStarted();
}

// Call once per entry: the penalty is not cleared here, so a second victory or draw would add it
// again.
ArenaMatchResult ArenaSystem::ApplyMatchResult(ArenaMatchOutcome outcome) {
    const int attempt = _fightCount;
    const int tierIndex = CurrentTierIndex();
    _isLastMatchWon = outcome == ArenaMatchOutcome::Victory;
    ArenaMatchResult result;
    switch (outcome) {
        case ArenaMatchOutcome::Victory: {
            _winStreak = _winStreakBeforeEntry + 1;
            // The win rating is that of the tier held before the stake, unlike tierIndex above,
            // which is read after it.
            const ArenaTierData* tier = _arenaConfig.GetTierForRating(_entryPenalty + _rating);
            const int winRating = tier != nullptr ? tier->WinRating() : 0;
            const float multiplier = _arenaConfig.GetStreakRatingMultiplier(_winStreak);
            const float product = static_cast<float>(winRating) * multiplier;
            // From 1000 with a stake of 20, a win rating of 30 at multiplier 1.25 gives 37.5,
            // rounded to 38, and a new rating of 1038.
            const int gain = static_cast<int>(std::nearbyint(product));  // ties to even
            _rating = _entryPenalty + _rating + gain;
            OnRatingChanged();
            result = {outcome, gain, _rating, attempt, tierIndex, _winStreak, multiplier};
            break;
        }
        // The stake and the broken streak from the entry already are the defeat, so nothing
        // changes here, though the event is still raised.
        case ArenaMatchOutcome::Defeat:
            OnRatingChanged();
            result = {outcome, -_entryPenalty, _rating, attempt, tierIndex, _winStreak, 1};
            break;
        case ArenaMatchOutcome::Draw:
            // The streak survives a draw, but the last match no longer counts as won.
            _winStreak = _winStreakBeforeEntry;
            _rating += _entryPenalty;
            OnRatingChanged();
            result = {outcome, 0, _rating, attempt, tierIndex, _winStreak, 1};
            break;
    }
    OnMatchFinished(result, outcome);
    return result;
}

}  // namespace quorvane
