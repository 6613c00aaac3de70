#include "ui/rewards/ui_not_enough_coins_popup.h"

#include "engine/scene/node.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "ui/kit/ui_button_click.h"
#include "ui/rewards/held_items.h"
#include "ui/rewards/ui_reward_floating.h"

#include <fmt/core.h>

namespace quorvane {

namespace {
std::int64_t Held(IHeldItems& inventory, const std::string& guid) {
    const IHeldItem* item = inventory.Find(guid);
    return item != nullptr ? item->Amount() : 0;
}
}  // namespace

std::int64_t UINotEnoughCoinsPopup::GetMissingCoins(const std::vector<PriceLine>& price) const {
    std::int64_t missing = 0;
    for (const PriceLine& line : price) {
        const std::int64_t shortfall = line.amount - Held(_inventory, line.itemGuid);
        if (shortfall <= 0)
            continue;
        if (line.itemGuid != _settings.coinsItem)
            return 0;
        missing += shortfall;
    }
    return missing;
}

bool UINotEnoughCoinsPopup::TryOpen(const std::vector<PriceLine>& price, std::string placement,
                                    RectTransform* coinsTarget, std::function<void()> onShopOpened) {
    const std::int64_t missing = GetMissingCoins(price);
    if (missing <= 0)
        return false;
    _placement = std::move(placement);
    _coinsTarget = coinsTarget;
    _onShopOpened = std::move(onShopOpened);
    _gemsPrice = (missing + _settings.coinsPerGem - 1) / _settings.coinsPerGem;
    _buyMode = Held(_inventory, _settings.gemsItem) >= _gemsPrice;
    _parts.title.SetText(_buyMode ? "Not enough coins" : "Not enough resources");
    _parts.description.SetText(_buyMode ? fmt::format("Buy missing {} coins?", missing)
                                        : "Grab more resources in the Shop!");
    _parts.priceText.SetText(std::to_string(_gemsPrice));
    _parts.purchaseButton.GetNode().SetActive(_buyMode);
    _parts.shopButton.GetNode().SetActive(!_buyMode);
    _parts.tapToContinueButton.GetNode().SetActive(!_buyMode);
    OpenPopup();
    return true;
}

void UINotEnoughCoinsPopup::OnShow() {
    UIBasePopup::OnShow();
    _actions.TrackMonetisationImpression(_buyMode ? "not_enough_coins" : "not_enough_resources");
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
    if (Held(_inventory, _settings.gemsItem) >= _gemsPrice) {
        _actions.RemoveGems(_gemsPrice);
        if (_floating != nullptr) {
            _floating->SetSingleSourceContainer(
                _parts.purchaseButton.GetNode().GetComponent<RectTransform>());
            if (_coinsTarget != nullptr)
                _floating->AddTemporaryTargetContainer(_settings.coinsItem, *_coinsTarget);
        }
        _actions.ClaimCoinsForGems(_gemsPrice * _settings.coinsPerGem, _gemsPrice, _placement);
    }
    ClosePopup();
}

void UINotEnoughCoinsPopup::GoToShop() {
    _actions.TrackMonetisationClick("not_enough_resources", "popup");
    ClosePopup();
    if (std::function<void()> onShopOpened = _onShopOpened)
        onShopOpened();
    _actions.OpenShop();
}

}  // namespace quorvane
