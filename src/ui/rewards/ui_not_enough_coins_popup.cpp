/*
 * Decides between two offers when coins are short, then carries out the one the player picks.
 * TryOpen works out the shortfall, the gem price and the mode, and stores them with the caller's
 * target and callback; OnShow connects the buttons, whose handlers read that stored state. Both
 * Purchase and GoToShop close the popup.
 */
#include "ui/rewards/ui_not_enough_coins_popup.h"

#include "engine/scene/node.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "meta/economy/coins_for_gems.h"
#include "ui/kit/ui_button_click.h"
#include "ui/rewards/ui_reward_floating.h"

#include <fmt/core.h>

namespace quorvane {

int UINotEnoughCoinsPopup::GetMissingCoins(const Price& price) const {
    return _exchange.GetMissingCoins(price);
}

bool UINotEnoughCoinsPopup::TryOpen(const Price& price, std::string placement, RectTransform* coinsTarget,
                                    std::function<void()> onShopOpened) {
    const int missing = GetMissingCoins(price);
    // Zero means there is nothing this popup can offer, so it stays closed and the caller learns
    // so from the false.
    if (missing <= 0)
        return false;
    _placement = std::move(placement);
    _coinsTarget = coinsTarget;
    _onShopOpened = std::move(onShopOpened);
    _gemsPrice = _exchange.GetGemsPrice(missing);
    _buyMode = _exchange.CanBuy(_gemsPrice);
    _parts.title.SetText(_buyMode ? "Not enough coins" : "Not enough resources");
    _parts.description.SetText(_buyMode ? fmt::format("Buy missing {} coins?", missing)
                                        : "Grab more resources in the Shop!");
    _parts.priceText.SetText(std::to_string(_gemsPrice));
    // In buy mode only the purchase button of these three shows. Otherwise tap-to-continue shows,
    // joined by the shop button when the shop can be opened.
    _parts.purchaseButton.GetNode().SetActive(_buyMode);
    _parts.shopButton.GetNode().SetActive(!_buyMode && _actions.CanOpenShop());
    _parts.tapToContinueButton.GetNode().SetActive(!_buyMode);
    // Opened last, because OnShow reads _buyMode to name the impression.
    OpenPopup();
    return true;
}

void UINotEnoughCoinsPopup::OnShow() {
    UIBasePopup::OnShow();
    _actions.TrackMonetisationImpression(_buyMode ? "not_enough_coins" : "not_enough_resources");
    // Clearing first keeps a repeated show from connecting a handler twice, which would run
    // Purchase twice on one tap.
    _buttons.Clear();
    _buttons += _parts.purchaseButton.OnClick().Connect([this] { Purchase(); });
    _buttons += _parts.shopButton.OnClick().Connect([this] { GoToShop(); });
    _buttons += _parts.tapToContinueButton.OnClick().Connect([this] { ClosePopup(); });
}

void UINotEnoughCoinsPopup::OnHide() {
    _buttons.Clear();
    UIBasePopup::OnHide();
}

void UINotEnoughCoinsPopup::Purchase() {
    _actions.TrackMonetisationClick("not_enough_coins", "economy");
    // The flight is set up before the exchange grants, since the grant starts it.
    if (_exchange.CanBuy(_gemsPrice)) {
        if (_floating != nullptr) {
            _floating->SetSingleSourceContainer(
                _parts.purchaseButton.GetNode().GetComponent<RectTransform>());
            if (_coinsTarget != nullptr && _exchange.Coins() != nullptr)
                _floating->AddTemporaryTargetContainer(_exchange.Coins()->Guid(), *_coinsTarget);
        }
        _exchange.Buy(_gemsPrice, _placement, RewardDisplayMode::FLOATING);
    }
    ClosePopup();
}

void UINotEnoughCoinsPopup::GoToShop() {
    _actions.TrackMonetisationClick("not_enough_resources", "popup");
    ClosePopup();
    // Runs from a local copy, so the callback stays alive even if it leads to another TryOpen that
    // replaces _onShopOpened.
    if (std::function<void()> onShopOpened = _onShopOpened)
        onShopOpened();
    _actions.OpenShop();
}

}  // namespace quorvane
