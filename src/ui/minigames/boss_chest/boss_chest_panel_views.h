#pragma once
// Builds the rune pick panel of the battle's interface: a violet veil that dissolves in from the chest,
// the "Boss Chest" ribbon, a row of rune cards (each a glowing frame with its reel, the rune's icon and a
// paper body with the name, description lines, hint and new badge), the caption asking for a pick, the
// reroll button and the peek button. The panel starts hidden.

namespace quorvane {

class Node;
class UIBossChestUpgradeItem;
class UIBossChestUpgradesPanel;
class UIBossChestUpgradesReroll;
struct Theme;

struct BossChestPanelViews {
    UIBossChestUpgradesPanel& panel;
    UIBossChestUpgradesReroll& reroll;
};

BossChestPanelViews BuildBossChestUpgradesPanel(Node& safe, const Theme& theme);
UIBossChestUpgradeItem& BuildBossChestUpgradeItem(Node& container, const Theme& theme);

}  // namespace quorvane
