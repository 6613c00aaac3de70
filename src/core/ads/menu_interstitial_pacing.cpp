/*
 * Turns each menu start into at most one interstitial placement, feeding the win that led there to
 * the tracker once the gate is open. An arena return is used up by the first menu start after it
 * and leaves the stage counter alone.
 */
#include "core/ads/menu_interstitial_pacing.h"

#include "core/ads/ads_config.h"
#include "core/ads/interstitial_ad_tracker.h"
#include "core/analytics/player_progress.h"

namespace quorvane {

std::optional<std::string_view> MenuInterstitialPacing::OnMenuStarted(bool holdsNoAdsItem) {
    _tracker.ResetMenuVisit();
    if (_tracker.IsReturningFromArena()) {
        const bool won = _tracker.WasLastArenaMatchVictory();
        // The victory is read beforehand because this call clears it along with the return flag.
        _tracker.ClearArenaReturn();
        // Each test runs only when the one before passed, so a closed gate counts nothing.
        if (won && IsGateOpen(holdsNoAdsItem) && _tracker.IncrementArenaAndCheckShouldShow())
            return ArenaPlacementName;
        return std::nullopt;
    }
    if (_stages.WasLastStageVictory() && IsGateOpen(holdsNoAdsItem) && _tracker.IncrementAndCheckShouldShow())
        return PlacementName;
    return std::nullopt;
}

bool MenuInterstitialPacing::IsGateOpen(bool holdsNoAdsItem) const {
    return !holdsNoAdsItem && _install.DaysSinceInstall() >= _config.interstitialMinDaysSinceInstall &&
           _stages.LastAvailableIndex() >= _config.interstitialMinStageIndex;
}

bool MenuInterstitialPacing::IsChoiceDue() const {
    return !_tracker.IsInterstitialChoiceShown();
}

}  // namespace quorvane
