/*
 * Runs the rune pick as plain calls: opening stores the offer and both callbacks, then raises the
 * spawned and revealed events at once, so a listener can pick before Open returns.
 */
#include "tools/autoplay/auto_play_boss_chest_panel.h"

#include "battle/minigames/boss_chest/boss_chest_upgrade_system.h"

#include <algorithm>

namespace quorvane {

void AutoPlayBossChestPanel::Open(std::vector<const BaseGameplayUpgrade*> upgrades, Pick onUpgradeSelected,
                                  std::function<void()> onClosed) {
    _upgrades = std::move(upgrades);
    _onUpgradeSelected = std::move(onUpgradeSelected);
    _onClosed = std::move(onClosed);
    _isOpen = true;
    Show();
}

void AutoPlayBossChestPanel::Show() {
    _spawned();
    _revealed();
}

void AutoPlayBossChestPanel::SelectUpgrade(const BaseGameplayUpgrade& rune) {
    // Runes are matched by address, so only a pointer from the current offer counts; a pick on a
    // closed panel is ignored.
    if (!_isOpen || std::find(_upgrades.begin(), _upgrades.end(), &rune) == _upgrades.end())
        return;
    _selected();
    // Forgotten first: the pick is handed back once.
    Pick pick = std::move(_onUpgradeSelected);
    _onUpgradeSelected = nullptr;
    if (pick)
        pick(rune);
    // Comes after the pick callback, so the rune is handed over before the closed callback runs.
    Close();
}

void AutoPlayBossChestPanel::RerollUpgrades() {
    if (!_isOpen || _bossChest == nullptr)
        return;
    _upgrades = _bossChest->GetRandomUpgrades(BossChestUpgradeSystem::OFFER_SIZE);
    Show();
}

void AutoPlayBossChestPanel::Close() {
    if (!_isOpen)
        return;
    _isOpen = false;
    // Closing without a pick drops the pick callback uncalled; only the closed callback runs.
    _onUpgradeSelected = nullptr;
    // Forgotten first: the callback may open the panel again.
    std::function<void()> closed = std::move(_onClosed);
    _onClosed = nullptr;
    if (closed)
        closed();
}

}  // namespace quorvane
