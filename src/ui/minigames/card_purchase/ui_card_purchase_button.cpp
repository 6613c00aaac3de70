/*
 * Connects the purchase button, the price and the price item's amount when the component is
 * enabled, and drops those connections when it is disabled. Price and amount changes both lead to
 * UpdatePriceDisplay, which sets the button and its text together. The plate is driven by the
 * upgrade event and not by the tap, so it names what was really applied.
 */
#include "ui/minigames/card_purchase/ui_card_purchase_button.h"

#include "battle/minigames/card_purchase/card_purchase_system.h"
#include "battle/run/inventory/gameplay_inventory_system.h"
#include "battle/run/upgrades/gameplay_upgrades_system.h"
#include "battle/run/upgrades/upgrade_source.h"
#include "defs/items/inventory_item_data.h"
#include "defs/upgrades/base_gameplay_upgrade.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_runner.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "ui/kit/ui_button_click.h"

#include <string>

namespace quorvane {

void UICardPurchaseButton::OnEnabled() {
    const InventoryItemData* priceItem = _cardPurchaseSystem.PriceItemData();
    // With no holding to watch, the display is refreshed only by a price change or the next
    // enabling.
    InventoryItem* holding = priceItem != nullptr ? _inventory.GetItem(priceItem->Guid()) : nullptr;
    if (priceItem != nullptr)
        _priceIcon.SetSprite(priceItem->Icon().name);
    _connections += _purchaseButton.OnClick().Connect([this] { _cardPurchaseSystem.Purchase(); });
    _connections += _cardPurchaseSystem.OnPriceChanged.Connect([this](int) { UpdatePriceDisplay(); });
    if (holding != nullptr)
        _connections += holding->OnAmountChanged.Connect([this](InventoryItem&) { UpdatePriceDisplay(); });
    _connections += _upgrades.OnUpgradeAppliedObserved.Connect(
        [this](const BaseGameplayUpgrade& upgrade, UpgradeSource source) {
            // Upgrades from other sources raise the same event, and without this check the plate
            // would announce those too.
            if (source == UpgradeSource::CardPurchase)
                ShowBought(upgrade);
        });
    // The events report only later changes, so the first price and colour are drawn here.
    UpdatePriceDisplay();
}

void UICardPurchaseButton::OnDisabled() {
    _connections.Clear();
    _boughtSequence.Kill();
    _bought.root.SetActive(false);
}

void UICardPurchaseButton::UpdatePriceDisplay() {
    const bool affordable = _cardPurchaseSystem.CanPurchase();
    _purchaseButton.SetActionable(affordable);
    _purchaseButton.SetMessage(NOT_ENOUGH_MESSAGE);
    const std::string price = std::to_string(_cardPurchaseSystem.CurrentPrice());
    _priceText.SetText(affordable ? price : "<color=red>" + price + "</color>");
}

void UICardPurchaseButton::ShowBought(const BaseGameplayUpgrade& upgrade) {
    _bought.icon.SetSprite(upgrade.Icon().name);
    _bought.name.SetText(upgrade.Name());
    Node& plate = _bought.root;
    plate.SetActive(true);
    // The old sequence has to go first, or its closing shrink and callback would hide the plate
    // under the newer name.
    _boughtSequence.Kill();
    auto* tweens = GetScene().Service<TweenRunner>();
    // Without a tween runner the plate appears at full size and stays until OnDisabled hides it.
    if (tweens == nullptr) {
        plate.SetLocalScale(1.0f);
        return;
    }
    // A purchase during the last one's plate starts the plate again with the newer name.
    plate.SetLocalScale(0.0f);
    Sequence& sequence = tweens->CreateSequence();
    sequence.Append(tweens->Scale(plate, 1.0f, BOUGHT_APPEAR_SECONDS).SetEase(Ease::OutBack));
    sequence.AppendInterval(BOUGHT_HOLD_SECONDS);
    sequence.Append(tweens->Scale(plate, 0.0f, BOUGHT_HIDE_SECONDS).SetEase(Ease::InBack));
    sequence.AppendCallback([&plate] { plate.SetActive(false); });
    sequence.SetUnscaled();
    sequence.SetTarget(plate);
    _boughtSequence = sequence;
}

}  // namespace quorvane
