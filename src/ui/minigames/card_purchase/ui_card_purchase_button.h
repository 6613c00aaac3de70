#pragma once
// The battle interface's button that buys one random in-run upgrade: it shows the price with the price
// item's icon, red while the run cannot pay it, and only then refuses the tap.

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace quorvane {

class CardPurchaseSystem;
class GameplayInventorySystem;
class Image;
class Text;
class UIButtonClick;

class UICardPurchaseButton : public Component {
  public:
    static constexpr const char* NOT_ENOUGH_MESSAGE = "Not enough gold!";

    UICardPurchaseButton(UIButtonClick& purchaseButton, Image& priceIcon, Text& priceText,
                         CardPurchaseSystem& cardPurchaseSystem, GameplayInventorySystem& inventory)
        : _purchaseButton(purchaseButton),
          _priceIcon(priceIcon),
          _priceText(priceText),
          _cardPurchaseSystem(cardPurchaseSystem),
          _inventory(inventory) {}

    void OnEnabled() override;
    void OnDisabled() override { _connections.Clear(); }

  private:
    void UpdatePriceDisplay();

    UIButtonClick& _purchaseButton;
    Image& _priceIcon;
    Text& _priceText;
    CardPurchaseSystem& _cardPurchaseSystem;
    GameplayInventorySystem& _inventory;
    Connections _connections;
};

}  // namespace quorvane
