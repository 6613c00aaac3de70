#pragma once
// The player's standing in the arena: the rating, the matches fought, the win streak, whether the last
// match was won and the opponent strategies met last. Every match takes two steps. Entering stakes the
// tier's lose rating at once and breaks the streak, and the caller saves right after, so a match that never
// ends (a surrender, or the game closed mid-match) keeps exactly that. The result step then gives the
// stake back for a victory or a draw, and a victory adds the tier's win rating grown by the streak.
//
// The stake kept is what the entry really took: at a rating below the tier's lose rating the floor at 0
// takes less, and only that comes back, so a draw never leaves the player above the rating held before.
//
// Saved in "PlayerData" (ArenaRating, ArenaFightCount, ArenaWinStreak, ArenaLastMatchWon,
// ArenaRecentStrategies); the entry's values live only until the match's result.

#include "meta/arena/arena_match_result.h"
#include "meta/features/feature_item.h"

#include "engine/base/event.h"

#include <string>
#include <vector>

namespace quorvane {

class ArenaConfig;
class ArenaTierData;

class ArenaSystem final : public IFeatureUnlockSystem {
  public:
    explicit ArenaSystem(const ArenaConfig& arenaConfig);

    // As stored, without an event; a negative rating, count or streak, which no play makes, reads as 0
    // with a warning.
    void LoadData(int rating, int fightCount, int winStreak, bool isLastMatchWon,
                  const std::vector<std::string>* recentStrategyNames);
    void UnlockFeature(bool isFirstUnlock) override;

    void AddRecentStrategy(const std::string& name);
    void SetRating(int rating);
    void SetFightCount(int fightCount);
    void SetWinStreak(int winStreak);

    void ApplyMatchEntry();
    ArenaMatchResult ApplyMatchResult(ArenaMatchOutcome outcome);

    bool IsFeatureUnlocked() const { return _isFeatureUnlocked; }
    int Rating() const { return _rating; }
    int FightCount() const { return _fightCount; }
    int WinStreak() const { return _winStreak; }
    bool IsLastMatchWon() const { return _isLastMatchWon; }
    // Whether the match before the one being fought was won.
    bool IsAfterWin() const { return _isLastMatchWonBeforeEntry; }
    const ArenaTierData* CurrentTier() const;
    int CurrentTierIndex() const;
    const std::vector<std::string>& RecentStrategyNames() const { return _recentStrategyNames; }
    // The rating the last entry took.
    int EntryPenalty() const { return _entryPenalty; }
    const ArenaConfig& Config() const { return _arenaConfig; }

    Event<> OnRatingChanged;
    Event<> OnMatchStarted;
    Event<const ArenaMatchResult&, ArenaMatchOutcome> OnMatchFinished;

  private:
    const ArenaConfig& _arenaConfig;
    std::vector<std::string> _recentStrategyNames;  // oldest first
    int _entryPenalty = 0;
    int _winStreakBeforeEntry = 0;
    bool _isLastMatchWonBeforeEntry = false;
    bool _isFeatureUnlocked = false;
    int _rating = 1000;
    int _fightCount = 0;
    int _winStreak = 0;
    bool _isLastMatchWon = false;
};

}  // namespace quorvane
