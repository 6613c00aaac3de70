/*
 * Turns the guids of unlocked upgrades into modifiers from content, and checks the same link for
 * every configured step. Both paths use the same lookup, so a guid that the check reports is one
 * that the stat sheet would go without.
 */
#include "app/project/upgrade_track_stats.h"

#include "defs/player/player_upgrades_config.h"
#include "engine/base/log.h"
#include "engine/content/content_database.h"
#include "meta/player/player_upgrades_system.h"
#include "meta/stats/base_modifier.h"

#include <fmt/format.h>

namespace quorvane {

// An unknown guid is logged and left out, so the result can be shorter than the unlocked list. The
// pointers are borrowed from content.
std::vector<const BaseModifier*> UpgradeTrackStats::GetBoughtModifiers() const {
    std::vector<const BaseModifier*> modifiers;
    for (const std::string& guid : _track.GetUnlockedModifiers()) {
        if (const BaseModifier* modifier = _content.Find<BaseModifier>(guid))
            modifiers.push_back(modifier);
        else
            log::Error("[UpgradeTrackStats] No modifier {} in content", guid);
    }
    return modifiers;
}

Event<>& UpgradeTrackStats::OnUpgradeBought() {
    return _track.OnUpgradeIndexChanged;
}

// Gathers every dangling step instead of stopping at the first; an unknown guid in the third step
// is reported at "upgrades[2].modifier".
std::vector<ContentError> CheckUpgradeTrackModifiers(const ContentDatabase& content) {
    std::vector<ContentError> errors;
    for (const PlayerUpgradesConfig* config : content.All<PlayerUpgradesConfig>())
        for (std::size_t i = 0; i < config->Upgrades().size(); ++i) {
            const std::string& guid = config->Upgrades()[i].Modifier();
            if (content.Find<BaseModifier>(guid) == nullptr)
                errors.push_back({ContentErrorKind::Dangling, config->Guid(),
                                  fmt::format("upgrades[{}].modifier", i),
                                  fmt::format("no modifier has the guid \"{}\"", guid)});
        }
    return errors;
}

}  // namespace quorvane
