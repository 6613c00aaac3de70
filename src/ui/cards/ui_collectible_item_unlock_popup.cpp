#include "ui/cards/ui_collectible_item_unlock_popup.h"

#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace quorvane {

void UICollectibleItemUnlockPopup::SetItem(const BaseCollectibleItemData& itemData, OnClosed onClosed) {
    _itemData = &itemData;
    _onClosed = std::move(onClosed);
    _itemIcon.SetSprite(itemData.Icon().name);
    _itemTitle.SetText(itemData.Title());
}

void UICollectibleItemUnlockPopup::OnHide() {
    UIBasePopup::OnHide();
    // Once per announcement, so that a later hide cannot hand the card back a second time.
    OnClosed onClosed = std::move(_onClosed);
    _onClosed = nullptr;
    if (_itemData != nullptr && onClosed)
        onClosed(_itemData->Guid());
}

}  // namespace quorvane
