/*
 * Answers configuration fetches from authored values instead of a network. FetchAndActivate only
 * stores the callback; Poll settles it later, and on success rebuilds the active values through
 * Draw before calling back. Keys and GetValue read those active values, so they know nothing until
 * a fetch has succeeded.
 */
#include "core/remote_config/local_remote_config.h"

#include "engine/base/log.h"
#include "engine/platform/preferences.h"
#include "engine/platform/uniform_random.h"

#include <algorithm>
#include <utility>

namespace quorvane {

std::optional<CardPackVariant> ParseCohortOption(std::string_view text) {
    if (text == "control")
        return CardPackVariant::Control;
    if (text == "a")
        return CardPackVariant::CohortA;
    if (text == "b")
        return CardPackVariant::CohortB;
    return std::nullopt;
}

LocalRemoteConfig::LocalRemoteConfig(std::vector<RemoteConfigParameter> parameters, Preferences& preferences,
                                     UniformRandom& random, LocalRemoteConfigSettings settings)
    : _parameters(std::move(parameters)), _preferences(preferences), _random(random), _settings(settings) {}

void LocalRemoteConfig::FetchAndActivate(std::function<void(const RemoteFetchResult&)> onDone) {
    // One callback is held: a second call before the poll replaces the first.
    _pending = std::move(onDone);
}

void LocalRemoteConfig::Poll() {
    if (!_pending || _settings.outcome == LocalFetchOutcome::NeverAnswer)
        return;
    // Emptied before the call, so a callback that fetches again leaves its new request for the
    // next poll.
    const auto onDone = std::exchange(_pending, nullptr);
    if (_settings.outcome == LocalFetchOutcome::Fail) {
        _status = "Failure";
        _failureReason = 1;
        onDone(RemoteFetchResult{false, "the configuration service is unavailable"});
        return;
    }
    _active.clear();
    for (const RemoteConfigParameter& parameter : _parameters)
        _active[parameter.key] = Draw(parameter);
    // Applied after the draws, so the pin wins over the drawn cohort and adds the key when it is
    // not authored. The pin itself is not written to the preferences.
    if (_settings.cohort)
        _active[std::string(CardPackVariantParser::Key)] =
            std::string(CardPackVariantParser::ToRaw(*_settings.cohort));
    _status = "Success";
    _failureReason = 0;
    onDone(RemoteFetchResult{true, {}});
}

std::string LocalRemoteConfig::Draw(const RemoteConfigParameter& parameter) {
    const std::string pref = std::string(DrawPrefix) + parameter.key;
    if (_preferences.HasKey(pref)) {
        const std::string kept = _preferences.GetString(pref);
        for (const WeightedRemoteValue& value : parameter.values)
            if (value.value == kept)
                return kept;
        // The authored values changed since this install drew: draw again.
    }
    float total = 0;
    for (const WeightedRemoteValue& value : parameter.values)
        total += std::max(value.weight, 0.0f);
    // Stays empty when no value has a positive weight.
    std::string drawn;
    if (total > 0) {
        // With weights 1, 0 and 3 the total is 4. A roll of 2.5 is not below 1, so 1.5 remains;
        // the zero is skipped, and 1.5 is below 3, so the third value is drawn.
        float roll = _random.Range(0.0f, total);
        for (const WeightedRemoteValue& value : parameter.values) {
            const float weight = std::max(value.weight, 0.0f);
            if (weight <= 0)
                continue;
            drawn = value.value;  // a roll of exactly the total lands on the last value that can come up
            if (roll < weight)
                break;
            roll -= weight;
        }
    }
    _preferences.SetString(pref, drawn);
    log::Info("[RemoteConfig] {} drawn for this install: \"{}\"", parameter.key, drawn);
    return drawn;
}

std::vector<std::string> LocalRemoteConfig::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : _active)
        keys.push_back(key);
    return keys;
}

RemoteValue LocalRemoteConfig::GetValue(const std::string& key) const {
    const auto found = _active.find(key);
    // A key without an active value gives empty text marked Static, which does not count as
    // remote.
    if (found == _active.end())
        return {{}, RemoteValueSource::Static};
    return {found->second, RemoteValueSource::Remote};
}

}  // namespace quorvane
