#pragma once
// Builds the upgrades panel of the battle's interface: a dimmed screen with the "Level Up!" ribbon, a row
// of cards dealt from the offer (each a paper card with its rarity glow, icon, name, description lines,
// hint and best-pick ribbon), the progress dots under it, the reroll button and the peek button. The panel
// starts hidden.

#include "ui/kit/theme.h"
#include "ui/run/upgrades/base_ui_upgrades_reroll.h"

#include <glm/vec2.hpp>

#include <string>

namespace quorvane {

class Image;
class Node;
class RectTransform;
class Row;
class Text;
class UIPeekButton;
class UIRerollAllCards;
class UIUpgradeItem;
class UIUpgradeProgressIndicator;
class UIUpgradesPanel;
class UIUpgradesReroll;

struct UpgradesPanelViews {
    UIUpgradesPanel& panel;
    UIUpgradeProgressIndicator& progress;
    Node& rerollSlot;  // where the reroll button goes, under the cards
    UIUpgradesReroll& reroll;
};

UpgradesPanelViews BuildUpgradesPanel(Node& safe, const Theme& theme);
UIUpgradeItem& BuildUpgradeItem(Node& container, const Theme& theme);
// The reroll button of the whole opening hand, on a slot of the caller's, in the look of the offer's own.
UIRerollAllCards& BuildRerollAllCardsButton(Node& slot, const Theme& theme);
// A reroll button in the offer's look on a slot of the caller's: a green button with the reroll mark and the
// price it would pay over its right end, and the rerolls left under it. The view stays on the slot; only the
// button comes and goes. Every offer's reroll view takes these parts.
BaseUIUpgradesReroll::Parts BuildRerollButtonParts(Node& slot, const Theme& theme);

// What sets one offer panel of the run apart from another within their shared frame.
struct OfferPanelLook {
    std::string title;
    std::string subtitleName;
    std::string subtitle;
    float ribbonY;
    float subtitleY;
    float rowY;
    float rowHeight;  // the cards' height
    float spacing;    // between the cards
};
// The frame every offer panel of the run shares, on the panel's root: the ribbon with the title, the
// subtitle, the row the cards are dealt into, the reroll slot under it and the peek button beside that.
struct OfferPanelFrame {
    Image& ribbon;
    Text& subtitle;
    RectTransform& row;
    Row& layout;
    Node& rerollSlot;
    UIPeekButton& peekButton;
};
OfferPanelFrame BuildOfferPanelFrame(Node& root, const Theme& theme, const OfferPanelLook& look);
// A line of text on an offer's card, placed from the card's top centre.
Text& AddOfferCardLine(Node& parent, const std::string& name, const Theme& theme, TextRole role, Color color,
                       glm::vec2 position, glm::vec2 size);

}  // namespace quorvane
