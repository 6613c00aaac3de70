#pragma once
// The card purchase button in the kit's look: a purple button with a card and the price, over the
// placement panel's sell button.

namespace quorvane {

class CardPurchaseSystem;
class GameplayInventorySystem;
class Node;
class Theme;
class UICardPurchaseButton;

UICardPurchaseButton& BuildCardPurchaseButton(Node& parent, const Theme& theme, CardPurchaseSystem& system,
                                              GameplayInventorySystem& inventory);

}  // namespace quorvane
