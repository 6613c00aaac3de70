#pragma once
// The remote configuration of a game with no remote service: each authored key draws one of its weighted
// values the first time an install asks, and keeps it in the preferences, so that every cohort occurs
// among players and each player stays in theirs. A settings value can pin the card-pack cohort, for
// trying each one on purpose. Fetches answer on the next poll, as a real one answers later.

#include "core/remote_config/card_pack_variant.h"
#include "core/remote_config/remote_config_records.h"
#include "core/remote_config/remote_config_source.h"
#include "engine/base/ordered_map.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

class Preferences;
class UniformRandom;

enum class LocalFetchOutcome { Succeed, Fail, NeverAnswer };

struct LocalRemoteConfigSettings {
    std::optional<CardPackVariant> cohort;  // pins the card-pack key
    LocalFetchOutcome outcome = LocalFetchOutcome::Succeed;
};

// "control", "a" and "b"; none for anything else.
std::optional<CardPackVariant> ParseCohortOption(std::string_view text);

class LocalRemoteConfig final : public IRemoteConfigSource {
  public:
    static constexpr std::string_view DrawPrefix = "RemoteConfig_Drawn_";

    LocalRemoteConfig(std::vector<RemoteConfigParameter> parameters, Preferences& preferences,
                      UniformRandom& random, LocalRemoteConfigSettings settings = {});

    void FetchAndActivate(std::function<void(const RemoteFetchResult&)> onDone) override;
    // Delivers a fetch asked for before; once a frame.
    void Poll();

    std::vector<std::string> Keys() const override;
    RemoteValue GetValue(const std::string& key) const override;
    std::string LastFetchStatusName() const override { return _status; }
    int LastFailureReason() const override { return _failureReason; }
    std::string LastFailureReasonName() const override {
        return _failureReason != 0 ? "Unavailable" : "None";
    }
    DateTime ThrottledUntil() const override { return {}; }

  private:
    std::string Draw(const RemoteConfigParameter& parameter);

    std::vector<RemoteConfigParameter> _parameters;
    Preferences& _preferences;
    UniformRandom& _random;
    LocalRemoteConfigSettings _settings;
    std::function<void(const RemoteFetchResult&)> _pending;
    // Filled by an activated fetch; until then every key has only its static value.
    OrderedMap<std::string, std::string> _active;
    std::string _status = "NoFetchYet";
    int _failureReason = 0;
};

}  // namespace quorvane
