#pragma once
// The list of what the player holds, one element per catalogue item in catalogue order. The list is made
// afresh each time it is shown and dropped when hidden; the whole list hides while nothing is held.

#include "engine/base/event.h"
#include "engine/scene/component.h"

#include <functional>
#include <vector>

namespace quorvane {

class InventoryCollection;
class InventorySystem;
class Node;
class UIInventoryItemElement;
class UIItemMessage;

class UIInventoryCollectionView : public Component {
  public:
    // Makes one element, unbound, under the parent layout.
    using ElementFactory = std::function<UIInventoryItemElement&(Node& parent)>;

    struct Parts {
        const InventoryCollection& catalogue;
        Node& rootLayout;
        Node& parentLayout;
        ElementFactory createElement;
    };

    UIInventoryCollectionView(Parts parts, InventorySystem& inventory, UIItemMessage& itemMessage)
        : _parts(std::move(parts)), _inventory(inventory), _itemMessage(itemMessage) {}

    const std::vector<UIInventoryItemElement*>& Elements() const { return _elements; }

    void OnEnabled() override;
    void OnDisabled() override;

  private:
    void RefreshRoot();

    Parts _parts;
    InventorySystem& _inventory;
    UIItemMessage& _itemMessage;
    std::vector<UIInventoryItemElement*> _elements;
    Connections _connections;
};

}  // namespace quorvane
