/*
 * Turns each applied chest rune into a mission step by listening to the upgrade system's event and
 * reading the offer that system still holds.
 */
#include "battle/minigames/boss_chest/boss_chest_mission_steps.h"

#include "battle/minigames/boss_chest/boss_chest_upgrade_system.h"
#include "battle/run/run_mission_steps.h"
#include "defs/upgrades/base_gameplay_upgrade.h"

#include <nlohmann/json.hpp>

namespace quorvane {

void BossChestMissionSteps::Initialize() {
    _applied = _bossChest.OnBossChestUpgradeApplied.Connect(
        [this](const BaseGameplayUpgrade& rune) { OnUpgradeApplied(rune); });
}

void BossChestMissionSteps::Dispose() {
    _applied.Disconnect();
}

void BossChestMissionSteps::OnUpgradeApplied(const BaseGameplayUpgrade& rune) {
    // Starting from an explicit array makes an empty offer serialize as [] and not as null.
    nlohmann::ordered_json suggested = nlohmann::ordered_json::array();
    // The selection is replaced only by the next GetRandomUpgrades, so during the event it is
    // still the latest offer.
    for (const BaseGameplayUpgrade* offered : _bossChest.ActiveUpgradesSelection())
        suggested.push_back(offered->Name());
    nlohmann::ordered_json data;
    data["cards_data"] = {{"card_picked", rune.Name()}, {"card_suggested", std::move(suggested)}};
    _missionSteps.TrackWaveStep("rune", &data);
}

}  // namespace quorvane
