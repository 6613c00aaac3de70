#pragma once
// One applied upgrade in the upgrades simulator's log, and the text form of such a log in a report's
// field: "guid:Source" entries joined by "|", the source spelt as the enumeration declares it. Reading it
// back is lenient: empty tokens, empty guids and guids the map does not know are skipped, and a token
// whose tail names no source is a guid of its own, applied from an offer.

#include "battle/run/upgrades/upgrade_source.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quorvane {

class BaseGameplayUpgrade;

struct AppliedUpgradeLogEntry {
    const BaseGameplayUpgrade* Upgrade = nullptr;
    UpgradeSource Source = UpgradeSource::Default;

    static std::string FormatCsvField(const std::vector<AppliedUpgradeLogEntry>& entries);
    static std::vector<AppliedUpgradeLogEntry> ParseCsvField(
        std::string_view raw,
        const std::map<std::string, const BaseGameplayUpgrade*, std::less<>>& upgradesByGuid);
    // The guid and the source of one token; none when the guid comes out empty.
    static std::optional<std::pair<std::string, UpgradeSource>> TryParseCsvToken(std::string_view token);
};

}  // namespace quorvane
