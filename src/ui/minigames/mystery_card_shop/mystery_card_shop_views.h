#pragma once
// Builds the mystery card shop of the battle's interface: a dimmed screen under the "Mystery Shop"
// ribbon, the shop cards held, five card places in two rows (each card a mystery back over a building
// card's face, with its rewarded-video button), the tip, the reroll button and Close. The panel starts
// hidden. Also the placement panel's shop button.

namespace quorvane {

class Node;
class UIMysteryCardShopButton;
class UIMysteryCardShopItem;
class UIMysteryCardShopPanel;
class UIMysteryCardShopReroll;
struct Theme;

struct MysteryCardShopViews {
    UIMysteryCardShopPanel& panel;
    UIMysteryCardShopReroll& reroll;
};

MysteryCardShopViews BuildMysteryCardShopPanel(Node& safe, const Theme& theme);
UIMysteryCardShopItem& BuildMysteryCardShopItem(Node& container, const Theme& theme);
UIMysteryCardShopButton& BuildMysteryCardShopButton(Node& parent, const Theme& theme);

}  // namespace quorvane
