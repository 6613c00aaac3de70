/*
 * Chooses a step's icon by the runtime type of its modifier and hands that rule to the track as a
 * callback from guid to icon.
 */
#include "meta/player/player_upgrade_icons.h"

#include "defs/player/player_upgrades_config.h"
#include "engine/content/content_database.h"
#include "meta/stats/player_stat_modifiers.h"
#include "meta/stats/total_stat_modifiers.h"

namespace quorvane {

const SpriteName* GetIconForModifier(const PlayerUpgradesConfig& track, const BaseModifier& modifier) {
    // The type of modifier selects the lookup, and the track then finds the picture by stat.
    if (const auto* player = dynamic_cast<const PlayerAddStatModifier*>(&modifier))
        return track.GetPlayerAddStatIcon(player->GetPlayerStatType());
    if (const auto* unit = dynamic_cast<const UnitMultiplyStatModifier*>(&modifier))
        return track.GetUnitMultiplyStatIcon(unit->GetUnitStatType());
    return nullptr;
}

int SetupIcons(PlayerUpgradesConfig& track, const ContentDatabase& content) {
    // A guid not found in the content gives null, the same answer as a modifier kind without an
    // icon.
    return track.SetupIcons([&](const std::string& guid) -> const SpriteName* {
        const BaseModifier* modifier = content.Find<BaseModifier>(guid);
        return modifier != nullptr ? GetIconForModifier(track, *modifier) : nullptr;
    });
}

}  // namespace quorvane
