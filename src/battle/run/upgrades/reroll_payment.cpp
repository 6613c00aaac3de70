/*
 * Settles the price of one reroll, trying a free reroll first, then a skip-it, then a rewarded
 * video. The last two share OnVideoRewarded and both use up a rewarded reroll. One flag spans the
 * whole payment, so a video that is still open blocks further calls.
 */
#include "battle/run/upgrades/reroll_payment.h"

#include "battle/run/upgrades/reroll_system.h"
#include "core/ads/ads_service.h"
#include "core/analytics/vantor_analytics_events.h"
#include "meta/economy/economy_event.h"
#include "meta/economy/skip_it_system.h"

#include <fmt/core.h>

namespace quorvane {

RerollPayment::RerollPayment(std::string adsPlacementName, RerollSystem& rerollSystem,
                             IAdsService& adsService, SkipItSystem& skipItSystem,
                             VantorAnalyticsEvents& analytics, EconomyAnalytics& economy)
    : _adsPlacementName(std::move(adsPlacementName)),
      _rerollSystem(rerollSystem),
      _adsService(adsService),
      _skipItSystem(skipItSystem),
      _analytics(analytics),
      _economy(economy) {}

bool RerollPayment::HasUnlimitedRvRerolls() const {
    return _rerollSystem.HasUnlimitedRvRerolls();
}

bool RerollPayment::CanShowButton(bool placeAllows) const {
    // With no free reroll, no skip-it and no video ready, the button stays hidden even if rewarded
    // rerolls remain.
    const bool canPay =
        _rerollSystem.HasFreeRerolls() || _skipItSystem.IsAvailable() || _adsService.IsRewardedAdsReady();
    return placeAllows && _rerollSystem.HasRerollsAvailable() && canPay;
}

RerollPayment::PriceMark RerollPayment::GetPriceMark() const {
    if (_rerollSystem.HasFreeRerolls())
        return PriceMark::Free;
    // Video is the fallback and says nothing about whether one is ready; CanShowButton checks
    // that.
    return _skipItSystem.IsAvailable() ? PriceMark::SkipIt : PriceMark::Video;
}

// Three free rerolls give "Left: 3", while a single free one gives no text. A limited rewarded
// count is always shown, even at 1.
std::optional<std::string> RerollPayment::RemainingText() const {
    const bool free = _rerollSystem.HasFreeRerolls();
    if (free && _rerollSystem.FreeRerollsRemaining() == 1)
        return std::nullopt;
    if (!free && HasUnlimitedRvRerolls())
        return std::nullopt;
    return fmt::format("Left: {}",
                       free ? _rerollSystem.FreeRerollsRemaining() : _rerollSystem.RvRerollsRemaining());
}

// The impression is reported once in this object's lifetime, however often it is called.
void RerollPayment::TrackImpression() {
    if (_impressionTracked)
        return;
    _analytics.TrackMonetisationImpression(_adsPlacementName);
    _impressionTracked = true;
}

void RerollPayment::Pay(std::function<void()> performReroll, std::function<void()> onSettled) {
    if (_isPaying)
        return;
    _isPaying = true;
    if (_rerollSystem.HasFreeRerolls()) {
        _analytics.TrackMonetisationClick(_adsPlacementName, "free");
        // The reroll is used up before performReroll runs, so a refresh from there reads the
        // lowered count.
        _rerollSystem.UseFreeReroll();
        if (performReroll)
            performReroll();
        // Cleared before onSettled, so that callback may start the next payment; a Pay call from
        // within performReroll is ignored.
        _isPaying = false;
        if (onSettled)
            onSettled();
        return;
    }
    if (_skipItSystem.TryConsume()) {
        _analytics.TrackMonetisationClick(_adsPlacementName, "skip_it");
        _economy.TrackEconomy(
            EconomyEvent{_adsPlacementName, _economy.CurrentLocation(), _skipItSystem.BuildSpentPrice()});
        OnVideoRewarded(true, performReroll, onSettled);
        return;
    }
    _analytics.TrackMonetisationClick(_adsPlacementName, "rv");
    // The answer may arrive after this object is gone. The lock then fails, and neither callback
    // runs.
    std::weak_ptr<RerollPayment*> self = _self;
    _adsService.ShowRewardedAds(_adsPlacementName, [self, performReroll, onSettled](bool success) {
        if (const auto payment = self.lock())
            (*payment)->OnVideoRewarded(success, performReroll, onSettled);
    });
}

void RerollPayment::OnVideoRewarded(bool success, const std::function<void()>& performReroll,
                                    const std::function<void()>& onSettled) {
    // A failed video uses up nothing and performs no reroll, but the payment still ends and
    // onSettled runs.
    if (success) {
        _rerollSystem.UseRvReroll();
        if (performReroll)
            performReroll();
    }
    _isPaying = false;
    if (onSettled)
        onSettled();
}

}  // namespace quorvane
