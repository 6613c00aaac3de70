#pragma once
// HTTP POST of a raw JSON body, completed on the main thread.
//
// Requests run inside libcurl's multi interface, which Poll() drives without blocking; the loop calls it
// once a frame and completion callbacks run from there, never from another thread. A request belongs to
// the HttpRequest handle that Post returns: dropping the handle cancels it and its callback never runs.
// Only http and https addresses are fetched, an https peer must show a valid certificate for its host, and
// a redirect is never followed, so a request goes to the address it was given and nowhere else.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace quorvane {

struct HttpResponse {
    long status = 0;  // 0 when no answer came
    std::string body;
    std::string error;  // transport failure (refused, timed out); empty when an answer came
    bool Ok() const { return error.empty() && status >= 200 && status < 300; }
};

struct HttpPost {
    std::string url;
    std::string body;  // sent as it is, with Content-Type: application/json unless a header says otherwise
    std::vector<std::pair<std::string, std::string>> headers;
    double timeoutSeconds = 60;  // zero: none
    // An answer that grows past this many bytes ends the request as a failure; zero: no limit.
    std::size_t maxAnswerBytes = 0;
};

class HttpClient;

class HttpRequest {
  public:
    HttpRequest() = default;
    HttpRequest(HttpRequest&&) noexcept = default;
    HttpRequest& operator=(HttpRequest&& other) noexcept;
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;
    ~HttpRequest() { Cancel(); }

    void Cancel();
    bool IsPending() const;

  private:
    friend class HttpClient;
    struct Shared;
    explicit HttpRequest(std::shared_ptr<Shared> shared) : _shared(std::move(shared)) {}
    std::shared_ptr<Shared> _shared;
};

class HttpClient {
  public:
    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    [[nodiscard]] HttpRequest Post(const HttpPost& post, std::function<void(const HttpResponse&)> done);
    // Moves every transfer on and runs the callbacks of those that ended.
    void Poll();
    std::size_t PendingCount() const;

  private:
    struct Transfer;
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace quorvane
