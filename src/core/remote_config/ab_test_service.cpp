/*
 * Answers which variant of an experiment applies, from a debug override, the fetched remote config
 * or the cache. Initialize starts a fetch and a timeout together, and whichever ends first marks
 * the service loaded, so the game doesn't wait on a slow network. A fetch that succeeds after the
 * timeout is still applied and announced. Overridden keys are kept out of the remote values'
 * reach.
 */
#include "core/remote_config/ab_test_service.h"

#include "core/remote_config/remote_config_source.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/platform/preferences.h"
#include "engine/tween/tween_runner.h"

#include <fmt/format.h>

#include <vector>

namespace quorvane {
namespace {

// Empty pieces are dropped: with ',' as separator, "a,,b," gives a and b, and an empty text gives
// nothing.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(separator, start);
        if (end == std::string::npos)
            end = text.size();
        if (end > start)
            pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

}  // namespace

ABTestService::ABTestService(IRemoteConfigSource& source, Preferences& preferences, TweenRunner& delays)
    : _source(source), _preferences(preferences), _delays(delays) {}

ABTestService::~ABTestService() {
    // The delayed call holds a plain pointer to this service, so it must not fire later.
    _timeoutTween.Kill();
}

void ABTestService::Initialize() {
    // Restored before the fetch starts, because ApplyRemoteConfig skips overridden keys. Only the
    // keys are stored here; one without a cached value has nothing to override with and is left
    // out.
    const std::string stored = _preferences.GetString(DebugOverrideKeysPref, "");
    if (!stored.empty()) {
        for (const std::string& key : Split(stored, DebugOverrideKeysSeparator[0]))
            if (_remoteConfigCache.contains(key))
                _debugOverriddenKeys.insert(key);
        log::Info("[ABTestService] Debug overrides restored: {}", fmt::join(_debugOverriddenKeys, ", "));
    }

    // The timer is set before the fetch, so a fetch that completes at once finds it there to kill.
    _timeoutTween = _delays.DelayedCall(
        FetchTimeout, [this] { SetLoaded(); }, true, this);

    // The completion may come after this service is gone.
    _source.FetchAndActivate([self = Handle<ABTestService>(this)](const RemoteFetchResult& result) {
        if (auto* service = self.Get())
            service->OnFetchDone(result);
    });
}

void ABTestService::OnFetchDone(const RemoteFetchResult& result) {
    if (!result.succeeded) {
        log::Warn("[ABTestService] Remote config fetch failed: {}", result.error);
        // A failed fetch still counts as loaded; variants then come from the cache.
        SetLoaded();
        return;
    }
    ApplyRemoteConfig();
}

// Updates the whole cache first and raises events afterwards, so a listener sees all new values at
// once. With "a" cached, a remote "b" replaces it and an empty text removes it, both counted as
// changes; a remote "a" is passed over. Keys that the source doesn't list keep their cached value.
void ABTestService::ApplyRemoteConfig() {
    std::vector<std::string> changed;
    for (const std::string& key : _source.Keys()) {
        if (IsOverridden(key))
            continue;
        const RemoteValue value = _source.GetValue(key);
        if (value.source != RemoteValueSource::Remote)
            continue;
        const auto cached = _remoteConfigCache.find(key);
        if (!value.text.empty()) {
            if (cached != _remoteConfigCache.end() && cached->second == value.text)
                continue;
            _remoteConfigCache[key] = value.text;
            changed.push_back(key);
        } else if (cached != _remoteConfigCache.end()) {
            _remoteConfigCache.erase(cached);
            changed.push_back(key);
        }
    }
    log::Info("[ABTestService] Remote config fetched. Keys: {}, changed: {}", _remoteConfigCache.size(),
              changed.size());
    // Set before any event, since HasRemoteValue says no until then. Listeners hear OnLoaded
    // (unless the timeout came first), then each changed key, then OnFetched.
    _isFetched = true;
    SetLoaded();
    for (const std::string& key : changed)
        OnVariantChanged.Raise(key);
    OnFetched.Raise();
}

void ABTestService::SetLoaded() {
    // Timeout and fetch both end here; the first wins, so OnLoaded is raised once.
    if (_isLoaded)
        return;
    _timeoutTween.Kill();
    _timeoutTween = {};
    _isLoaded = true;
    OnLoaded.Raise();
}

bool ABTestService::HasRemoteValue(const std::string& key) const {
    if (!_isFetched)
        return false;
    const RemoteValue value = _source.GetValue(key);
    return value.source == RemoteValueSource::Remote && !value.text.empty();
}

bool ABTestService::TryGetVariant(const std::string& key, std::string& value) {
    // An override's value lives in the cache, so an overridden key reads it there, just as a key
    // with no remote value does. The output is left untouched when nothing is found.
    if (IsOverridden(key) || !HasRemoteValue(key)) {
        const auto cached = _remoteConfigCache.find(key);
        if (cached == _remoteConfigCache.end())
            return false;
        value = cached->second;
        return true;
    }
    value = _source.GetValue(key).text;
    // Keeps the cache in step with what was handed out.
    _remoteConfigCache[key] = value;
    return true;
}

std::string ABTestService::GetVariant(const std::string& key, const std::string& defaultValue) {
    std::string value;
    return TryGetVariant(key, value) ? value : defaultValue;
}

void ABTestService::OverrideVariant(const std::string& key, const std::string& value) {
    _debugOverriddenKeys.insert(key);
    _remoteConfigCache[key] = value;
    SaveDebugOverrides();
    // Raised last, so listeners that ask again get the override; it is raised even when the value
    // is the same as before.
    OnVariantChanged.Raise(key);
}

// Split reads this back using only the separator's first character, so the separator has to stay
// one character long and must not occur in a key.
void ABTestService::SaveDebugOverrides() {
    // Preferences write themselves through at every change.
    _preferences.SetString(DebugOverrideKeysPref,
                           fmt::format("{}", fmt::join(_debugOverriddenKeys, DebugOverrideKeysSeparator)));
}

std::string ABTestService::FetchStatus(DateTime utcNow, const TimeZone& zone) const {
    std::string status = _source.LastFetchStatusName();
    if (_source.LastFailureReason() != 0)
        status += fmt::format(" ({})", _source.LastFailureReasonName());
    const DateTime throttled = _source.ThrottledUntil();
    // Compared in UTC, shown in local time: a throttle ending at 14:05:09 UTC reads 16:05:09 in a
    // zone two hours ahead. One already over is not mentioned.
    if (throttled > utcNow) {
        const DateTime local = throttled.ToLocal(zone);
        status +=
            fmt::format(", throttled until {:02}:{:02}:{:02}", local.Hour(), local.Minute(), local.Second());
    }
    return status;
}

}  // namespace quorvane
