// The debug system's boss-chest picks: the strategy's forced runes go to the chest's offers first, and
// every offer's pick is applied as the boss-chest state would, then the panel is closed a frame later; an
// offer without a rune closes the panel the same way.

#include "battle/minigames/boss_chest/boss_chest_upgrade_system.h"
#include "battle/minigames/boss_chest/boss_chest_upgrades_panel.h"
#include "battle/run/gameplay_debug_settings.h"
#include "battle/run/gameplay_simulation_settings.h"
#include "battle/run/upgrades/gameplay_upgrades_system.h"
#include "core/random/random_service.h"
#include "engine/base/log.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_runner.h"
#include "tools/debug/gameplay_debug_system.h"

#include <algorithm>

namespace quorvane {

void GameplayDebugSystem::FollowBossChest() {
    const GameplaySimulationSettings& strategy = *_c.settings.SimulationSettings;
    if (!strategy.BossChestUpgradesForced().empty()) {
        std::vector<const BaseGameplayUpgrade*> forced;
        for (const auto& rune : strategy.BossChestUpgradesForced())
            forced.push_back(rune.Get());
        _c.bossChest.OverrideForcedUpgrades(std::move(forced));
    }
    _connections += _c.bossChestPanel.OnUpgradesSpawned().Connect([this] { SelectBossChestUpgrade(); });
}

void GameplayDebugSystem::SelectBossChestUpgrade() {
    const std::vector<const BaseGameplayUpgrade*>& offer = _c.bossChestPanel.Upgrades();
    // Drawn on every call, so a seeded run draws the same whatever the lists decide.
    const std::int32_t fallback =
        offer.empty()
            ? 0
            : RandomService::GetInt(0, static_cast<std::int32_t>(offer.size()), RandomChannels::BossChest);
    if (offer.empty()) {
        // Nothing to pick: the panel is closed all the same, and the run goes on without a rune.
        _closeBossChestPanel = _c.tweens.DelayedCall(
            0, [this] { _c.bossChestPanel.Close(); }, true);
        return;
    }
    auto offered = [&offer](const BaseGameplayUpgrade* rune) {
        return rune != nullptr && std::find(offer.begin(), offer.end(), rune) != offer.end();
    };
    const GameplaySimulationSettings& strategy = *_c.settings.SimulationSettings;
    const BaseGameplayUpgrade* rune = nullptr;
    const auto& forced = strategy.BossChestUpgradesForced();
    if (_totalBossChestSelectedCount < static_cast<int>(forced.size()) &&
        offered(forced[static_cast<std::size_t>(_totalBossChestSelectedCount)].Get()))
        rune = forced[static_cast<std::size_t>(_totalBossChestSelectedCount)].Get();
    for (const auto& preferred : strategy.BossChestUpgradesPriority())
        if (rune == nullptr && offered(preferred.Get()))
            rune = preferred.Get();
    if (rune == nullptr)
        rune = offer[static_cast<std::size_t>(fallback)];

    log::Info("[GameplayDebugSystem] Boss chest rune picked: {}", rune->Name());
    ++_totalBossChestSelectedCount;
    _c.upgradesSystem.ApplyUpgrade(*rune, UpgradeSource::BossChest);
    _c.bossChest.NotifyUpgradeApplied(*rune);
    _closeBossChestPanel = _c.tweens.DelayedCall(
        0, [this] { _c.bossChestPanel.Close(); }, true);
}

}  // namespace quorvane
