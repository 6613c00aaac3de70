/*
 * Builds the list on enable and tears it down on disable, so elements and subscriptions live
 * exactly as long as one showing. Each catalogue entry that resolves to an inventory item gets an
 * element and a subscription that keeps the root's visibility right.
 */
#include "ui/rewards/ui_inventory_collection_view.h"

#include "defs/items/inventory_item_data.h"
#include "engine/scene/node.h"
#include "meta/economy/inventory_system.h"
#include "ui/rewards/ui_inventory_item_element.h"

#include <algorithm>

namespace quorvane {

void UIInventoryCollectionView::OnEnabled() {
    for (const Ref<InventoryItemData>& ref : _parts.catalogue.InventoryItems()) {
        InventoryItem* item = ref.Get() != nullptr ? _inventory.GetItem(ref.Get()->Guid()) : nullptr;
        if (item == nullptr)
            continue;
        // One item above zero is enough to show the root, but one at zero says nothing of the
        // others, so that case asks the whole catalogue again.
        _connections.Add(item->OnAmountChanged.Connect([this](InventoryItem& changed) {
            if (changed.Amount() <= 0)
                RefreshRoot();
            else
                _parts.rootLayout.SetActive(true);
        }));
        UIInventoryItemElement& element = _parts.createElement(_parts.parentLayout);
        element.Bind(*item, _itemMessage);
        _elements.push_back(&element);
    }
    RefreshRoot();
}

void UIInventoryCollectionView::OnDisabled() {
    // Dropped first, so that no amount change reaches the root while the elements go.
    _connections.Clear();
    for (UIInventoryItemElement* element : _elements) {
        element->Unbind();
        element->GetNode().Destroy();
    }
    _elements.clear();
}

void UIInventoryCollectionView::RefreshRoot() {
    const auto& items = _parts.catalogue.InventoryItems();
    _parts.rootLayout.SetActive(
        std::any_of(items.begin(), items.end(), [this](const Ref<InventoryItemData>& ref) {
            const InventoryItem* item =
                ref.Get() != nullptr ? _inventory.GetItem(ref.Get()->Guid()) : nullptr;
            return item != nullptr && item->Amount() > 0;
        }));
}

}  // namespace quorvane
