/*
 * Counts wins towards the next interstitial and says when one is due. Stage and arena wins have
 * separate counters but share one cooldown, so an interstitial from either delays both. A true
 * answer does not start that cooldown; only IncrementInterstitialDisplayCount stamps the time, so
 * it must be called for each interstitial.
 */
#include "core/ads/interstitial_ad_tracker.h"

#include "core/ads/ads_config.h"
#include "engine/base/clock.h"

namespace quorvane {

void InterstitialAdTracker::LoadData(int winCount, int arenaWinCount, bool isInterstitialChoiceShown,
                                     int interstitialDisplayCount, DateTime lastInterstitialShownTime) {
    _winCount = winCount;
    _arenaWinCount = arenaWinCount;
    _isInterstitialChoiceShown = isInterstitialChoiceShown;
    _interstitialDisplayCount = interstitialDisplayCount;
    _lastInterstitialShownTime = lastInterstitialShownTime;
}

bool InterstitialAdTracker::IsCooldownPassed() const {
    // "Never" is year 1, so the first interstitial is always past any cooldown.
    const double seconds = (_clock.UtcNow() - _lastInterstitialShownTime).TotalSeconds();
    return seconds >= _config.interstitialCooldownSeconds;
}

void InterstitialAdTracker::RegisterArenaMatchStarted() {
    _isReturningFromArena = true;
    // A match counts as not won until RegisterArenaMatchVictory follows, so the start has to be
    // registered first.
    _wasLastArenaMatchVictory = false;
}

void InterstitialAdTracker::ClearArenaReturn() {
    _isReturningFromArena = false;
    _wasLastArenaMatchVictory = false;
}

void InterstitialAdTracker::IncrementInterstitialDisplayCount() {
    ++_interstitialDisplayCount;
    _isInterstitialDisplayedThisMenuVisit = true;
    _lastInterstitialShownTime = _clock.UtcNow();
}

bool InterstitialAdTracker::IncrementAndCheck(int& count, int perShow) {
    ++count;
    if (count < perShow || !IsCooldownPassed())
        return false;
    // Surplus wins are dropped, not carried over: with 3 per show, a fifth win that ends a
    // cooldown wait resets 5 to 0.
    count = 0;
    return true;
}

bool InterstitialAdTracker::IncrementAndCheckShouldShow() {
    return IncrementAndCheck(_winCount, _config.interstitialWinsPerShow);
}

bool InterstitialAdTracker::IncrementArenaAndCheckShouldShow() {
    return IncrementAndCheck(_arenaWinCount, _config.arenaInterstitialWinsPerShow);
}

}  // namespace quorvane
