/*
 * Decides whether an install's version is new enough for an experiment, finds an experiment by its
 * key and registers the authored kinds. ParseVersion does the reading for both sides of the
 * version comparison.
 */
#include "core/remote_config/remote_config_records.h"

#include "engine/content/record_binding.h"

#include <algorithm>
#include <charconv>

namespace quorvane {

std::optional<std::vector<int>> ParseVersion(const std::string& text) {
    std::vector<int> parts;
    const char* at = text.data();
    const char* end = text.data() + text.size();
    while (true) {
        int part = 0;
        const auto [next, error] = std::from_chars(at, end, part);
        // from_chars accepts a minus sign, hence the sign check. It fails where no digit stands,
        // which rejects an empty text, "1..2" and "1.2.", and also when a part overflows int.
        if (error != std::errc() || next == at || part < 0)
            return std::nullopt;
        parts.push_back(part);
        if (next == end)
            break;
        if (*next != '.')
            return std::nullopt;
        at = next + 1;
    }
    if (parts.size() < 2 || parts.size() > 4)
        return std::nullopt;
    return parts;
}

bool ABTestDefinition::IsInstallVersionEligible(const std::string& installVersion) const {
    // Comes before parsing, so without a minimum even an unreadable install version is eligible.
    if (minInstallVersion.empty())
        return true;
    const auto install = ParseVersion(installVersion);
    const auto minimum = ParseVersion(minInstallVersion);
    if (!install || !minimum)
        return false;
    // A missing part counts as -1, below any written one.
    const std::size_t length = std::max(install->size(), minimum->size());
    for (std::size_t i = 0; i < length; ++i) {
        const int have = i < install->size() ? (*install)[i] : -1;
        const int need = i < minimum->size() ? (*minimum)[i] : -1;
        // The first differing part decides, compared as numbers: 1.10 passes a minimum of 1.9
        // because 10 exceeds 9.
        if (have != need)
            return have > need;
    }
    return true;
}

const ABTestDefinition* ABTestConfig::GetDefinition(const std::string& key) const {
    for (const ABTestDefinition& definition : ActiveDefinitions())
        if (definition.remoteConfigKey == key)
            return &definition;
    return nullptr;
}

void RegisterRemoteConfigKinds(KindRegistry& kinds) {
    kinds.Register<RemoteConfigParameter>();
    kinds.AddFolder<RemoteConfigParameter>("remote_config");
    kinds.Register<ABTestConfig>();
    kinds.AddFolder<ABTestConfig>("ab_tests");
}

}  // namespace quorvane

QUORVANE_BIND_RECORD(quorvane::ABTestConfig);
QUORVANE_BIND_RECORD(quorvane::RemoteConfigParameter);
