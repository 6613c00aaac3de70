#pragma once
// What the chat and image clients share around one request: the completion that waits for it, posting it,
// telling why it failed, and keeping the key out of whatever they log.

#include "engine/platform/http_client.h"

#include <cstddef>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace quorvane {

// One request in flight, shared by a client and its caller. It is done once the answer was read or the
// request failed, on the main thread, while the platform polls its HTTP client once a frame; a routine
// waits for it with `co_await completion;`.
template <class T>
class RequestCompletion {
  public:
    // Already done with this result, for a client that answers without asking anyone.
    static std::shared_ptr<RequestCompletion> Completed(std::optional<T> result) {
        auto completion = std::make_shared<RequestCompletion>();
        completion->Finish(std::move(result));
        return completion;
    }
    // Already failed: the request could not be made at all.
    static std::shared_ptr<RequestCompletion> Failed(std::exception_ptr failure) {
        auto completion = std::make_shared<RequestCompletion>();
        completion->Fail(std::move(failure));
        return completion;
    }

    bool IsDone() const { return _done; }
    // What the client made of the answer; none while not done and when anything failed (every failure was
    // logged).
    const std::optional<T>& Result() const { return _result; }
    // The error of a request that could not be made at all (a missing prompt); null otherwise.
    std::exception_ptr Failure() const { return _failure; }
    // Result(), or the failure rethrown.
    const std::optional<T>& Get() const {
        if (_failure)
            std::rethrow_exception(_failure);
        return _result;
    }

    // For the clients: the request this completion waits for. Dropping the completion cancels it.
    void Hold(HttpRequest request) { _request = std::move(request); }
    void Finish(std::optional<T> result) {
        _result = std::move(result);
        _done = true;
        _request = HttpRequest();
    }
    void Fail(std::exception_ptr failure) {
        _failure = std::move(failure);
        _done = true;
        _request = HttpRequest();
    }

  private:
    bool _done = false;
    std::optional<T> _result;
    std::exception_ptr _failure;
    HttpRequest _request;
};

// How long a chat or image request may take, and how large its answer may grow, before it fails.
inline constexpr double kRequestTimeoutSeconds = 300;
inline constexpr std::size_t kMostAnswerBytes = 32 << 20;

// "Bearer " and the key, for the Authorization header.
std::string BearerToken(std::string_view key);
// Whether a key may be sent to this address: https to a host (with a port at most, and no user), or
// plain http to this machine's own loopback address only, where the key never crosses a network.
bool KeyMayGoTo(std::string_view url);
// The service's address joined with the endpoint's path.
std::string EndpointUrl(std::string_view host, std::string_view path);
// True for a successful answer; otherwise logs "<prefix><error>\n<body>", the error being the transport's,
// else the answer's status, with the key masked wherever the error or the answer echoes it.
bool RequestSucceeded(const HttpResponse& response, std::string_view failurePrefix, std::string_view key);
// Logs "<prefix>the request could not be started".
void ReportUnstartedRequest(std::string_view failurePrefix);

// Logs "<prefix>" and why the key is not sent to that address.
void ReportRefusedAddress(std::string_view failurePrefix, std::string_view url, std::string_view key);

// Posts the request, which carries the key; the completion gets what `read(body, key)` makes of a
// successful answer. An address the key may not go to is refused before anything is sent, and an answer
// is held to kMostAnswerBytes. A request that fails, is refused or cannot be started is logged after
// `failurePrefix` ("... request failed: "), the key masked, and completes with no result.
template <class T, class Read>
std::shared_ptr<RequestCompletion<T>> PostRequest(HttpClient& http, HttpPost post,
                                                  std::string_view failurePrefix, std::string key,
                                                  Read read) {
    if (!KeyMayGoTo(post.url)) {
        ReportRefusedAddress(failurePrefix, post.url, key);
        return RequestCompletion<T>::Completed(std::nullopt);
    }
    if (post.maxAnswerBytes == 0)
        post.maxAnswerBytes = kMostAnswerBytes;
    auto completion = std::make_shared<RequestCompletion<T>>();
    std::weak_ptr<RequestCompletion<T>> waiting = completion;
    HttpRequest request = http.Post(post, [waiting, prefix = std::string(failurePrefix), key = std::move(key),
                                           read = std::move(read)](const HttpResponse& response) {
        const auto target = waiting.lock();
        if (!target)
            return;
        if (!RequestSucceeded(response, prefix, key)) {
            target->Finish(std::nullopt);
            return;
        }
        target->Finish(read(response.body, key));
    });
    if (!request.IsPending()) {
        ReportUnstartedRequest(failurePrefix);
        completion->Finish(std::nullopt);
        return completion;
    }
    completion->Hold(std::move(request));
    return completion;
}

}  // namespace quorvane
