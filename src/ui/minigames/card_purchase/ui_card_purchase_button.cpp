#include "ui/minigames/card_purchase/ui_card_purchase_button.h"

#include "battle/minigames/card_purchase/card_purchase_system.h"
#include "battle/run/inventory/gameplay_inventory_system.h"
#include "defs/items/inventory_item_data.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "ui/kit/ui_button_click.h"

#include <string>

namespace quorvane {

void UICardPurchaseButton::OnEnabled() {
    const InventoryItemData* priceItem = _cardPurchaseSystem.PriceItemData();
    InventoryItem* holding = priceItem != nullptr ? _inventory.GetItem(priceItem->Guid()) : nullptr;
    if (priceItem != nullptr)
        _priceIcon.SetSprite(priceItem->Icon().name);
    _connections += _purchaseButton.OnClick().Connect([this] { _cardPurchaseSystem.Purchase(); });
    _connections += _cardPurchaseSystem.OnPriceChanged.Connect([this](int) { UpdatePriceDisplay(); });
    if (holding != nullptr)
        _connections += holding->OnAmountChanged.Connect([this](InventoryItem&) { UpdatePriceDisplay(); });
    UpdatePriceDisplay();
}

void UICardPurchaseButton::UpdatePriceDisplay() {
    const bool affordable = _cardPurchaseSystem.CanPurchase();
    _purchaseButton.SetActionable(affordable);
    _purchaseButton.SetMessage(NOT_ENOUGH_MESSAGE);
    const std::string price = std::to_string(_cardPurchaseSystem.CurrentPrice());
    _priceText.SetText(affordable ? price : "<color=red>" + price + "</color>");
}

}  // namespace quorvane
