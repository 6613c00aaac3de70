#pragma once
// One held item in the inventory list: its icon on its background and "x{amount}", shown only while the
// player holds some. A tap opens the item's tooltip at the element.

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace quorvane {

class Image;
class InventoryItem;
class RectTransform;
class Text;
class UIButtonClick;
class UIItemMessage;

class UIInventoryItemElement : public Component {
  public:
    struct Parts {
        UIButtonClick& button;
        Image& image;
        Text& amount;
        Image* background = nullptr;
    };

    explicit UIInventoryItemElement(Parts parts) : _parts(parts) {}

    void Bind(InventoryItem& item, UIItemMessage& itemMessage);
    void Unbind() { _connections.Clear(); }

    void OnDestroyed() override { Unbind(); }

  private:
    void ShowAmount(int amount);

    Parts _parts;
    InventoryItem* _item = nullptr;
    UIItemMessage* _itemMessage = nullptr;
    Connections _connections;
};

}  // namespace quorvane
