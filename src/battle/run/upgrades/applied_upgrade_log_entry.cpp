/*
 * Writes a list of applied upgrades as one text field and reads it back. Reading cuts the field at
 * the bars, trims each piece, splits guid from source and resolves the guid through the caller's
 * map, so the entries point at upgrades the caller owns.
 */
#include "battle/run/upgrades/applied_upgrade_log_entry.h"

#include "defs/upgrades/base_gameplay_upgrade.h"

#include <boost/describe/enum_from_string.hpp>
#include <boost/describe/enum_to_string.hpp>

namespace quorvane {
namespace {

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    // Text of whitespace alone must stop here, since the length below needs a real first position.
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

}  // namespace

std::string AppliedUpgradeLogEntry::FormatCsvField(const std::vector<AppliedUpgradeLogEntry>& entries) {
    std::string text;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const AppliedUpgradeLogEntry& entry = entries[i];
        if (i > 0)
            text += '|';
        // A null upgrade leaves the guid empty, as in ":Reroll".
        text += entry.Upgrade ? entry.Upgrade->Guid() : std::string();
        text += ':';
        text += boost::describe::enum_to_string(entry.Source, "");
    }
    return text;
}

std::optional<std::pair<std::string, UpgradeSource>> AppliedUpgradeLogEntry::TryParseCsvToken(
    std::string_view token) {
    std::string_view guid = token;
    UpgradeSource source = UpgradeSource::Default;
    // The last colon is the one tried, so a guid may hold colons itself: "a:b:Reroll" gives "a:b"
    // with Reroll, while "a:b" stays whole with Default if b names no source.
    const auto colon = token.rfind(':');
    // A colon first or last is part of the guid.
    if (colon != std::string_view::npos && colon > 0 && colon + 1 < token.size()) {
        // The copy supplies the terminating null that the enum look-up needs and a view does not
        // promise.
        const std::string name(token.substr(colon + 1));
        UpgradeSource named{};
        if (boost::describe::enum_from_string(name.c_str(), named)) {
            guid = token.substr(0, colon);
            source = named;
        }
    }
    if (guid.empty())
        return std::nullopt;
    return std::pair{std::string(guid), source};
}

std::vector<AppliedUpgradeLogEntry> AppliedUpgradeLogEntry::ParseCsvField(
    std::string_view raw,
    const std::map<std::string, const BaseGameplayUpgrade*, std::less<>>& upgradesByGuid) {
    std::vector<AppliedUpgradeLogEntry> entries;
    while (!raw.empty()) {
        const auto bar = raw.find('|');
        const std::string_view token = Trim(raw.substr(0, bar));
        // The rest is cut off before any skip below, so each pass shortens the text and the loop
        // ends.
        raw = bar == std::string_view::npos ? std::string_view() : raw.substr(bar + 1);
        if (token.empty())
            continue;
        const auto parsed = TryParseCsvToken(token);
        if (!parsed)
            continue;
        const auto it = upgradesByGuid.find(parsed->first);
        if (it != upgradesByGuid.end() && it->second != nullptr)
            entries.push_back({it->second, parsed->second});
    }
    return entries;
}

}  // namespace quorvane
