#pragma once
// The values of remote configuration that the game acts on. One fetch per application start; every
// non-empty remote value is kept in a cache that is saved with the game record, and answers whenever no
// fresh remote value exists, so a returning player keeps their cohort without a network. Debug tools pin
// single keys; the pinned keys outlive the process in the preferences.
//
// Loading ends at the first of fetch success, fetch failure or five seconds of real time; a fetch that
// succeeds later still applies its values and raises its change events.

#include "engine/base/event.h"
#include "engine/base/handle.h"
#include "engine/base/ordered_map.h"
#include "engine/tween/tween_handle.h"

#include <set>
#include <string>

namespace quorvane {

class IRemoteConfigSource;
class Preferences;
class DateTime;
class TimeZone;
class TweenRunner;
struct RemoteFetchResult;

using RemoteConfigCache = OrderedMap<std::string, std::string>;

class ABTestService : public Trackable {
  public:
    static constexpr float FetchTimeout = 5;
    static constexpr const char* DebugOverrideKeysPref = "ABTest_DebugOverriddenKeys";
    static constexpr const char* DebugOverrideKeysSeparator = ";";

    // The time-out runs on the runner's real time, as the project's delayed calls do.
    ABTestService(IRemoteConfigSource& source, Preferences& preferences, TweenRunner& delays);
    ~ABTestService();
    ABTestService(const ABTestService&) = delete;
    ABTestService& operator=(const ABTestService&) = delete;

    void LoadData(const RemoteConfigCache& cache) { _remoteConfigCache = cache; }
    void Initialize();

    bool TryGetVariant(const std::string& key, std::string& value);
    std::string GetVariant(const std::string& key, const std::string& defaultValue);
    bool HasRemoteValue(const std::string& key) const;
    bool IsOverridden(const std::string& key) const { return _debugOverriddenKeys.contains(key); }
    void OverrideVariant(const std::string& key, const std::string& value);

    const RemoteConfigCache& GetRemoteConfigCache() const { return _remoteConfigCache; }
    bool IsLoaded() const { return _isLoaded; }
    bool IsFetched() const { return _isFetched; }
    // The last fetch's status, for the debug display; a throttle moment is shown in the zone's time.
    std::string FetchStatus(DateTime utcNow, const TimeZone& zone) const;

    Event<> OnLoaded;
    Event<> OnFetched;
    Event<const std::string&> OnVariantChanged;

  private:
    void OnFetchDone(const RemoteFetchResult& result);
    void ApplyRemoteConfig();
    void SetLoaded();
    void SaveDebugOverrides();

    IRemoteConfigSource& _source;
    Preferences& _preferences;
    TweenRunner& _delays;
    RemoteConfigCache _remoteConfigCache;
    std::set<std::string> _debugOverriddenKeys;
    TweenHandle _timeoutTween;
    bool _isLoaded = false;
    bool _isFetched = false;
};

}  // namespace quorvane
