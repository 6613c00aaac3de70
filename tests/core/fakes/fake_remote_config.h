/*
 * Answers configuration lookups from a list the test fills and holds each fetch open until the
 * test ends it. FetchAndActivate only stores the callback; Succeed or Fail then delivers the
 * result. Status, failure reason and throttle time are plain fields, independent of how the fetch
 * ended.
 */
#pragma once
// A remote-configuration service whose values and answers a test sets, and whose fetch it completes by hand.

#include "core/remote_config/remote_config_source.h"

#include <map>
#include <utility>

namespace quorvane::testing {

class FakeRemoteConfig final : public IRemoteConfigSource {
  public:
    std::vector<std::pair<std::string, RemoteValue>> values;  // in the service's order
    std::function<void(const RemoteFetchResult&)> pending;
    std::string status = "Success";
    int failureReason = 0;
    DateTime throttledUntil;

    // An existing key is replaced in place and keeps its position, while a new key goes to the
    // end, so Keys() stays in first-set order.
    void SetRemote(const std::string& key, const std::string& text,
                   RemoteValueSource source = RemoteValueSource::Remote) {
        for (auto& [name, value] : values)
            if (name == key) {
                value = {text, source};
                return;
            }
        values.emplace_back(key, RemoteValue{text, source});
    }
    // Clearing the callback before running it lets the handler start another fetch without losing
    // it. A fetch must be pending, as calling an empty std::function throws.
    void Succeed() { std::exchange(pending, nullptr)(RemoteFetchResult{true, {}}); }
    void Fail(std::string why) { std::exchange(pending, nullptr)(RemoteFetchResult{false, std::move(why)}); }

    // A second fetch before an answer replaces the first callback.
    void FetchAndActivate(std::function<void(const RemoteFetchResult&)> onDone) override {
        pending = std::move(onDone);
    }
    std::vector<std::string> Keys() const override {
        std::vector<std::string> keys;
        for (const auto& [key, value] : values)
            keys.push_back(key);
        return keys;
    }
    RemoteValue GetValue(const std::string& key) const override {
        for (const auto& [name, value] : values)
            if (name == key)
                return value;
        return {};
    }
    std::string LastFetchStatusName() const override { return status; }
    int LastFailureReason() const override { return failureReason; }
    std::string LastFailureReasonName() const override { return "Throttled"; }
    DateTime ThrottledUntil() const override { return throttledUntil; }
};

}  // namespace quorvane::testing
