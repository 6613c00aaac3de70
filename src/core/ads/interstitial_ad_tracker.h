#pragma once
// The counters that pace interstitials: stage and arena wins counted towards the next one, the cooldown
// since the last, and whether the one-time choice popup was shown. The five lasting values are kept in
// the player record; the menu-visit and arena-return flags live only in memory.

#include "engine/base/date_time.h"

namespace quorvane {

class Clock;
struct AdsConfig;

class InterstitialAdTracker {
  public:
    InterstitialAdTracker(const AdsConfig& config, const Clock& clock) : _config(config), _clock(clock) {}

    void LoadData(int winCount, int arenaWinCount, bool isInterstitialChoiceShown,
                  int interstitialDisplayCount, DateTime lastInterstitialShownTime);

    int WinCount() const { return _winCount; }
    int ArenaWinCount() const { return _arenaWinCount; }
    bool IsInterstitialChoiceShown() const { return _isInterstitialChoiceShown; }
    int InterstitialDisplayCount() const { return _interstitialDisplayCount; }
    DateTime LastInterstitialShownTime() const { return _lastInterstitialShownTime; }
    bool IsInterstitialDisplayedThisMenuVisit() const { return _isInterstitialDisplayedThisMenuVisit; }
    bool IsReturningFromArena() const { return _isReturningFromArena; }
    bool WasLastArenaMatchVictory() const { return _wasLastArenaMatchVictory; }
    // True before the first interstitial.
    bool IsCooldownPassed() const;

    void ResetMenuVisit() { _isInterstitialDisplayedThisMenuVisit = false; }
    void RegisterArenaMatchStarted();
    void RegisterArenaMatchVictory() { _wasLastArenaMatchVictory = true; }
    void ClearArenaReturn();
    void MarkInterstitialChoiceShown() { _isInterstitialChoiceShown = true; }
    // Just before an interstitial is shown.
    void IncrementInterstitialDisplayCount();

    // Counts a win; true, with the count reset, when enough wins are counted and the cooldown has passed.
    // A win that reaches the number during the cooldown stays counted.
    bool IncrementAndCheckShouldShow();
    bool IncrementArenaAndCheckShouldShow();

  private:
    bool IncrementAndCheck(int& count, int perShow);

    const AdsConfig& _config;
    const Clock& _clock;
    int _winCount = 0;
    int _arenaWinCount = 0;
    bool _isInterstitialChoiceShown = false;
    int _interstitialDisplayCount = 0;
    DateTime _lastInterstitialShownTime;
    bool _isInterstitialDisplayedThisMenuVisit = false;
    bool _isReturningFromArena = false;
    bool _wasLastArenaMatchVictory = false;
};

}  // namespace quorvane
