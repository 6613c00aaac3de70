#pragma once
// Builds the upgrades panel of the battle's interface: a dimmed screen with the "Level Up!" ribbon, a row
// of cards dealt from the offer (each a paper card with its rarity glow, icon, name, description lines,
// hint and best-pick ribbon), the progress dots under it, the reroll button and the peek button. The panel
// starts hidden.

#include "ui/run/upgrades/base_ui_upgrades_reroll.h"

#include <string>

namespace quorvane {

class Node;
class UIRerollAllCards;
class UIUpgradeItem;
class UIUpgradeProgressIndicator;
class UIUpgradesPanel;
class UIUpgradesReroll;
struct Theme;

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

}  // namespace quorvane
