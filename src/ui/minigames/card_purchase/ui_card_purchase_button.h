#pragma once
// The battle interface's button that buys one random in-run upgrade: it shows the price with the price
// item's icon, red while the run cannot pay it, and only then refuses the tap. A bought upgrade is applied
// at once, and an instant one never reaches the hand, so the button announces each purchase: a small
// plate with the upgrade's icon and name pops up over the button and goes again.

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "engine/tween/tween_handle.h"

namespace quorvane {

class BaseGameplayUpgrade;
class CardPurchaseSystem;
class GameplayInventorySystem;
class GameplayUpgradesSystem;
class Image;
class Node;
class Text;
class UIButtonClick;

class UICardPurchaseButton : public Component {
  public:
    static constexpr const char* NOT_ENOUGH_MESSAGE = "Not enough gold!";
    // Real seconds: the plate pops up, stays to be read, and shrinks away; the fight may run on at speed.
    static constexpr float BOUGHT_APPEAR_SECONDS = 0.25f;
    static constexpr float BOUGHT_HOLD_SECONDS = 1.6f;
    static constexpr float BOUGHT_HIDE_SECONDS = 0.2f;

    // The plate that announces a purchase, hidden until the first one.
    struct BoughtPlate {
        Node& root;
        Image& icon;
        Text& name;
    };

    UICardPurchaseButton(UIButtonClick& purchaseButton, Image& priceIcon, Text& priceText, BoughtPlate bought,
                         CardPurchaseSystem& cardPurchaseSystem, GameplayInventorySystem& inventory,
                         GameplayUpgradesSystem& upgrades)
        : _purchaseButton(purchaseButton),
          _priceIcon(priceIcon),
          _priceText(priceText),
          _bought(bought),
          _cardPurchaseSystem(cardPurchaseSystem),
          _inventory(inventory),
          _upgrades(upgrades) {}

    void OnEnabled() override;
    void OnDisabled() override;

  private:
    void UpdatePriceDisplay();
    void ShowBought(const BaseGameplayUpgrade& upgrade);

    UIButtonClick& _purchaseButton;
    Image& _priceIcon;
    Text& _priceText;
    BoughtPlate _bought;
    CardPurchaseSystem& _cardPurchaseSystem;
    GameplayInventorySystem& _inventory;
    GameplayUpgradesSystem& _upgrades;
    Connections _connections;
    TweenHandle _boughtSequence;
};

}  // namespace quorvane
