/*
 * Ties one element to one inventory item: Bind fills in the pictures and connects the tap and the
 * amount, and ShowAmount then follows each change until Unbind.
 */
#include "ui/rewards/ui_inventory_item_element.h"

#include "defs/items/inventory_item_data.h"
#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "meta/economy/inventory_item.h"
#include "ui/kit/ui_button_click.h"
#include "ui/rewards/ui_item_message.h"

namespace quorvane {

void UIInventoryItemElement::Bind(InventoryItem& item, UIItemMessage& itemMessage) {
    // Without this a second Bind would leave the former item's amounts writing into this element.
    Unbind();
    _item = &item;
    _itemMessage = &itemMessage;
    const InventoryItemData& data = *item.InventoryItemData();
    _parts.image.SetSprite(data.Icon().name);
    if (_parts.background != nullptr && !data.Background().IsEmpty())
        _parts.background->SetSprite(data.Background().name);
    _connections.Add(_parts.button.OnClick().Connect([this] {
        const InventoryItemData& shown = *_item->InventoryItemData();
        _itemMessage->ShowMessage(shown.Title(), shown.Description(),
                                  *GetNode().GetComponent<RectTransform>());
    }));
    _connections.Add(
        item.OnAmountChanged.Connect([this](InventoryItem& changed) { ShowAmount(changed.Amount()); }));
    ShowAmount(item.Amount());
}

void UIInventoryItemElement::ShowAmount(int amount) {
    // At zero the node hides itself but stays subscribed, since only Unbind drops the connections;
    // a later rise from 0 to 3 shows it again as "x3".
    GetNode().SetActive(amount > 0);
    _parts.amount.SetText("x" + std::to_string(amount));
}

}  // namespace quorvane
