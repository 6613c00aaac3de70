#include "engine/platform/http_client.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <thread>

namespace quorvane {
namespace {

// A peer on the loopback interface that echoes what it was sent.
class LoopbackServer {
  public:
    LoopbackServer() {
        _server.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content(request.get_header_value("Content-Type") + "|" +
                                     request.get_header_value("x-api-key") + "|" + request.body,
                                 "text/plain");
        });
        _server.Post("/missing", [](const httplib::Request&, httplib::Response& response) {
            response.status = 404;
            response.set_content("{\"error\":\"no such model\"}", "application/json");
        });
        _server.Post("/slow", [](const httplib::Request&, httplib::Response& response) {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            response.set_content("late", "text/plain");
        });
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
        while (!_server.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LoopbackServer() {
        _server.stop();
        _thread.join();
    }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(_port) + path;
    }

  private:
    httplib::Server _server;
    int _port = 0;
    std::thread _thread;
};

// Polls as a frame loop would, until nothing is pending or time is up.
void PollUntilDone(HttpClient& client, double seconds = 5) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (client.PendingCount() > 0 && std::chrono::steady_clock::now() < end) {
        client.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

TEST(HttpClient, PostsTheRawBodyAndHeadersAndCallsBackFromPoll) {
    LoopbackServer server;
    HttpClient client;
    std::vector<HttpResponse> responses;
    const std::string body = R"({"model":"m","messages":[{"role":"user","content":"é"}]})";
    HttpRequest request = client.Post({server.Url("/echo"), body, {{"x-api-key", "secret"}}},
                                      [&](const HttpResponse& response) { responses.push_back(response); });
    EXPECT_TRUE(request.IsPending());
    EXPECT_TRUE(responses.empty()) << "nothing is called back before a poll";
    PollUntilDone(client);
    ASSERT_EQ(responses.size(), 1u);
    EXPECT_TRUE(responses[0].Ok());
    EXPECT_EQ(responses[0].status, 200);
    EXPECT_EQ(responses[0].body, "application/json|secret|" + body);
    EXPECT_FALSE(request.IsPending());
}

TEST(HttpClient, ErrorStatusesAndRefusedConnectionsAreAnswersToo) {
    LoopbackServer server;
    HttpClient client;
    HttpResponse missing, refused;
    auto first = client.Post({server.Url("/missing"), "{}", {}}, [&](const HttpResponse& r) { missing = r; });
    // Nothing listens on port 1.
    auto second = client.Post({"http://127.0.0.1:1/", "{}", {}}, [&](const HttpResponse& r) { refused = r; });
    PollUntilDone(client);
    EXPECT_EQ(missing.status, 404);
    EXPECT_FALSE(missing.Ok());
    EXPECT_EQ(missing.body, "{\"error\":\"no such model\"}");
    EXPECT_EQ(refused.status, 0);
    EXPECT_FALSE(refused.error.empty());
}

TEST(HttpClient, DroppingTheRequestCancelsItsCallbackAndATimeoutEndsIt) {
    LoopbackServer server;
    HttpClient client;
    bool called = false;
    {
        HttpRequest dropped =
            client.Post({server.Url("/slow"), "{}", {}}, [&](const HttpResponse&) { called = true; });
        client.Poll();
    }
    HttpResponse timedOut;
    HttpRequest kept =
        client.Post({server.Url("/slow"), "{}", {}, 0.05}, [&](const HttpResponse& r) { timedOut = r; });
    PollUntilDone(client);
    EXPECT_FALSE(called);
    EXPECT_EQ(timedOut.status, 0);
    EXPECT_FALSE(timedOut.error.empty());
}

}  // namespace
}  // namespace quorvane
