#pragma once
// The card purchase button in the kit's look: a purple button with a card and the price, over the
// placement panel's sell button, with the plate that names what each purchase bought.

namespace quorvane {

class CardPurchaseSystem;
class GameplayInventorySystem;
class GameplayUpgradesSystem;
class Node;
class Theme;
class UICardPurchaseButton;

UICardPurchaseButton& BuildCardPurchaseButton(Node& parent, const Theme& theme, CardPurchaseSystem& system,
                                              GameplayInventorySystem& inventory,
                                              GameplayUpgradesSystem& upgrades);

}  // namespace quorvane
