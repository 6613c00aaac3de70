/*
 * Ties the shared reroll button to the rune panel, passing rerolls on and hiding at a pick; Inject
 * must come before enabling, since OnEnabled is where it starts to listen.
 */
#include "ui/minigames/boss_chest/ui_boss_chest_upgrades_reroll.h"

#include "ui/minigames/boss_chest/ui_boss_chest_upgrades_panel.h"

namespace quorvane {

void UIBossChestUpgradesReroll::OnEnabled() {
    BaseUIUpgradesReroll::OnEnabled();
    if (_panel != nullptr)
        _selected = _panel->OnUpgradeSelected().Connect([this] { HideButton(); });
    UpdateButtonVisibility();
}

void UIBossChestUpgradesReroll::OnDisabled() {
    _selected.Disconnect();
    BaseUIUpgradesReroll::OnDisabled();
}

void UIBossChestUpgradesReroll::PerformReroll() {
    if (_panel != nullptr)
        _panel->RerollUpgrades();
}

}  // namespace quorvane
