/*
 * Decides when the reroll button is visible and leads a press through payment to the derived
 * class's PerformReroll. InjectBase must come first, since without a payment object the button
 * stays hidden. While the view is enabled, changes of the ad status and of the skip-it amount run
 * UpdateButtonVisibility, which also redraws the price mark and the remaining count. A press locks
 * the button until the payment reports that it has settled, and then the button is refreshed the
 * same way.
 */
#include "ui/run/upgrades/base_ui_upgrades_reroll.h"

#include "battle/run/upgrades/reroll_payment.h"
#include "battle/run/upgrades/reroll_system.h"
#include "core/ads/ads_service.h"
#include "engine/scene/node.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "meta/economy/skip_it_system.h"
#include "ui/kit/ui_button_click.h"

#include <string>

namespace quorvane {

BaseUIUpgradesReroll::BaseUIUpgradesReroll(Parts parts)
    : _rerollButtonClick(parts.rerollButtonClick),
      _adIconObject(parts.adIconObject),
      _freeTextObject(parts.freeTextObject),
      _skipItIconObject(parts.skipItIconObject),
      _rerollsRemainingText(parts.rerollsRemainingText) {}

// Defined here because the header only forward declares RerollPayment, and the unique_ptr needs
// the full type to delete it.
BaseUIUpgradesReroll::~BaseUIUpgradesReroll() = default;

void BaseUIUpgradesReroll::InjectBase(IAdsService& adsService, RerollSystem& rerollSystem,
                                      VantorAnalyticsEvents& analytics, SkipItSystem& skipItSystem,
                                      EconomyAnalytics& economy) {
    _adsService = &adsService;
    _rerollSystem = &rerollSystem;
    _skipItSystem = &skipItSystem;
    _payment = std::make_unique<RerollPayment>(std::string(AdsPlacementName()), rerollSystem, adsService,
                                               skipItSystem, analytics, economy);
}

bool BaseUIUpgradesReroll::HasUnlimitedRvRerolls() const {
    return _rerollSystem != nullptr && _rerollSystem->HasUnlimitedRvRerolls();
}

bool BaseUIUpgradesReroll::IsButtonShown() const {
    return _rerollButtonClick.GetNode().IsActiveSelf();
}

// Listens for changes but does not show the button itself; UIRerollAllCards, for one, calls
// UpdateButtonVisibility right after it.
void BaseUIUpgradesReroll::OnEnabled() {
    _isViewShown = true;
    if (_payment == nullptr) {
        HideButton();
        return;
    }
    _statusConnections += _adsService->OnRewardedStatusChanged.Connect([this] { UpdateButtonVisibility(); });
    _statusConnections += _skipItSystem->OnAmountChanged.Connect([this] { UpdateButtonVisibility(); });
}

void BaseUIUpgradesReroll::Start() {
    _click = _rerollButtonClick.OnClick().Connect([this] { OnRerollButtonClicked(); });
}

void BaseUIUpgradesReroll::OnDisabled() {
    _isViewShown = false;
    _statusConnections.Clear();
    HideButton();
    if (_payment != nullptr)
        _payment->ForgetImpression();
}

void BaseUIUpgradesReroll::UpdateButtonVisibility() {
    if (_isViewShown && _payment != nullptr && _payment->CanShowButton(CanShowButton()))
        ShowButton();
    else
        HideButton();
}

void BaseUIUpgradesReroll::ShowButton() {
    if (_payment == nullptr)
        return;
    Node& button = _rerollButtonClick.GetNode();
    // Read before SetActive, because refreshes of a button already on screen also come through
    // here and OnButtonAppeared is only for the turn from hidden to shown.
    const bool wasShown = button.IsActiveSelf();
    button.SetActive(true);
    _rerollButtonClick.SetInteractable(IsButtonInteractable());
    if (!wasShown)
        OnButtonAppeared(*button.GetComponent<RectTransform>());
    _payment->TrackImpression();

    // A single mark is compared three times, so at most one of the three objects is visible.
    const RerollPayment::PriceMark mark = _payment->GetPriceMark();
    _freeTextObject.SetActive(mark == RerollPayment::PriceMark::Free);
    _skipItIconObject.SetActive(mark == RerollPayment::PriceMark::SkipIt);
    _adIconObject.SetActive(mark == RerollPayment::PriceMark::Video);
    const auto remaining = _payment->RemainingText();
    _rerollsRemainingText.GetNode().SetActive(remaining.has_value());
    if (remaining)
        _rerollsRemainingText.SetText(*remaining);
}

void BaseUIUpgradesReroll::HideButton() {
    _rerollButtonClick.GetNode().SetActive(false);
}

void BaseUIUpgradesReroll::OnRerollButtonClicked() {
    if (_payment == nullptr || _payment->IsPaying())
        return;
    // Until the payment settles, a press only shows the button's message.
    _rerollButtonClick.SetActionable(false);
    _payment->Pay([this] { PerformReroll(); }, [this] { OnPaymentSettled(); });
}

void BaseUIUpgradesReroll::OnPaymentSettled() {
    _rerollButtonClick.SetActionable(true);
    // The count or the price may differ after a payment. If the view was hidden in the meantime,
    // _isViewShown is false and the button stays hidden.
    UpdateButtonVisibility();
}

}  // namespace quorvane
