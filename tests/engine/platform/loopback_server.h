#pragma once
// An HTTP peer on the loopback interface for the clients' tests, with routes of the test's own, and a
// frame loop's polling of a client until its requests have ended. A secure peer shows the self-signed
// certificate of fixtures/, which no client may trust.

#include "engine/platform/http_client.h"

#include <httplib.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace quorvane {

class LoopbackServer {
  public:
    // `routes` adds the server's handlers before it starts listening.
    explicit LoopbackServer(const std::function<void(httplib::Server&)>& routes, bool secure = false)
        : _secure(secure) {
        const std::string fixtures = std::string(QUORVANE_TEST_SOURCE) + "/engine/platform/fixtures/";
        if (secure)
            _server = std::make_unique<httplib::SSLServer>((fixtures + "self_signed_cert.pem").c_str(),
                                                           (fixtures + "self_signed_key.pem").c_str());
        else
            _server = std::make_unique<httplib::Server>();
        routes(*_server);
        _port = _server->bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server->listen_after_bind(); });
        while (!_server->is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LoopbackServer() {
        _server->stop();
        _thread.join();
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    // Scheme, address and port, without a trailing slash.
    std::string Host() const {
        return (_secure ? "https" : "http") + std::string("://127.0.0.1:") + std::to_string(_port);
    }
    std::string Url(const std::string& path) const { return Host() + path; }

  private:
    bool _secure;
    std::unique_ptr<httplib::Server> _server;
    int _port = 0;
    std::thread _thread;
};

// An address where nothing listens: port 1 of the loopback interface.
inline std::string RefusingHost() {
    return "http://127.0.0.1:1";
}

// Polls as a frame loop would, until nothing is pending or time is up.
inline void PollUntilDone(HttpClient& client, double seconds = 5) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (client.PendingCount() > 0 && std::chrono::steady_clock::now() < end) {
        client.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

}  // namespace quorvane
