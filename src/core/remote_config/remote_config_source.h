#pragma once
// The remote-configuration service as the game sees it: one fetch-and-activate, the keys it knows, and a
// value with where it came from. Only values from the remote source count; a default of the service never
// answers a query. The completion of a fetch is delivered on the main thread.

#include "engine/base/date_time.h"

#include <functional>
#include <string>
#include <vector>

namespace quorvane {

enum class RemoteValueSource { Static, Default, Remote };

struct RemoteValue {
    std::string text;
    RemoteValueSource source = RemoteValueSource::Static;
};

struct RemoteFetchResult {
    bool succeeded = false;
    std::string error;  // why it failed
};

class IRemoteConfigSource {
  public:
    virtual ~IRemoteConfigSource() = default;
    virtual void FetchAndActivate(std::function<void(const RemoteFetchResult&)> onDone) = 0;
    // In the service's order.
    virtual std::vector<std::string> Keys() const = 0;
    virtual RemoteValue GetValue(const std::string& key) const = 0;

    // For the debug display.
    virtual std::string LastFetchStatusName() const = 0;
    virtual int LastFailureReason() const = 0;
    virtual std::string LastFailureReasonName() const = 0;
    // Year 1 when not throttled.
    virtual DateTime ThrottledUntil() const = 0;
};

}  // namespace quorvane
