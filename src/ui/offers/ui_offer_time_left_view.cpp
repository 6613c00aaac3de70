/*
 * Rewrites the time text on a countdown and reports the window's expiry to the presenter at most
 * once per Setup.
 */
#include "ui/offers/ui_offer_time_left_view.h"

#include "core/formats/time_format.h"
#include "engine/scene/frame_time.h"
#include "engine/widgets/text.h"
#include "meta/offers/offer_system.h"
#include "ui/offers/menu_offer_presenter.h"

#include <fmt/format.h>

namespace quorvane {

void UIOfferTimeLeftView::Setup(Offer& offer) {
    _offer = &offer;
    _refreshTimer = REFRESH_INTERVAL_SECONDS;
    _isExpiryReported = false;
    Refresh();
}

void UIOfferTimeLeftView::Update(float) {
    if (_offer == nullptr)
        return;
    _refreshTimer -= Time().unscaledDelta;
    if (_refreshTimer > 0)
        return;
    // Restarts from the full interval, so an overshoot is dropped: a frame of 2.5 seconds gives
    // one refresh, not two.
    _refreshTimer = REFRESH_INTERVAL_SECONDS;
    Refresh();
}

void UIOfferTimeLeftView::Refresh() {
    _timeLeftText.SetText(
        fmt::format(fmt::runtime(_timeLeftFormat), ToCooldownString(_offer->TimeRemaining())));
    if (!_offer->IsAvailabilityWindowExpired() || _isExpiryReported)
        return;
    // Set before the call, so a Refresh reached from within it cannot report again.
    _isExpiryReported = true;
    if (_menuOfferPresenter != nullptr)
        _menuOfferPresenter->RefreshOfferStatuses();
}

}  // namespace quorvane
