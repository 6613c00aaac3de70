/*
 * Each test starts a LoopbackServer with the same routes, posts to it with an HttpClient and polls
 * until no request is pending. Answers arrive through callbacks that run inside Poll, on the
 * test's own thread, and write into local variables. The handle that Post returns keeps the
 * request alive, so the tests hold it until polling ends even where they never use it again.
 * Failures come through the same callback, with status 0 and an error text when there was no
 * usable answer.
 */
#include "engine/platform/http_client.h"

#include "engine/platform/loopback_server.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace quorvane {
namespace {

// The echo answer joins content type, key header and body with bars, so one string comparison
// covers all that was sent. The slow route takes 300 ms, which lies between the 50 ms timeout of
// one test and the 5 seconds that PollUntilDone allows.
void EchoRoutes(httplib::Server& server) {
    server.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
        response.set_content(request.get_header_value("Content-Type") + "|" +
                                 request.get_header_value("x-api-key") + "|" + request.body,
                             "text/plain");
    });
    server.Post("/missing", [](const httplib::Request&, httplib::Response& response) {
        response.status = 404;
        response.set_content("{\"error\":\"no such model\"}", "application/json");
    });
    server.Post("/redirect", [](const httplib::Request&, httplib::Response& response) {
        // Status 307 asks for the same method and body again, so a client that followed it would
        // get the echo route's answer, with the key in it.
        response.set_redirect("/echo", 307);
    });
    server.Post("/slow", [](const httplib::Request&, httplib::Response& response) {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        response.set_content("late", "text/plain");
    });
}

TEST(HttpClient, PostsTheRawBodyAndHeadersAndCallsBackFromPoll) {
    LoopbackServer server(EchoRoutes);
    HttpClient client;
    std::vector<HttpResponse> responses;
    // The accented letter takes more than one byte in UTF-8, so any re-encoding of the body would
    // show.
    const std::string body = R"({"model":"m","messages":[{"role":"user","content":"é"}]})";
    HttpRequest request = client.Post({server.Url("/echo"), body, {{"x-api-key", "secret"}}},
                                      [&](const HttpResponse& response) { responses.push_back(response); });
    EXPECT_TRUE(request.IsPending());
    EXPECT_TRUE(responses.empty()) << "nothing is called back before a poll";
    PollUntilDone(client);
    ASSERT_EQ(responses.size(), 1u);
    EXPECT_TRUE(responses[0].Ok());
    EXPECT_EQ(responses[0].status, 200);
    // The test sets no content type: application/json comes from the client.
    EXPECT_EQ(responses[0].body, "application/json|secret|" + body);
    EXPECT_FALSE(request.IsPending());
}

// An answer that outgrows its limit fails instead of filling memory; a redirect is an answer of its own, so
// a request never goes on to an address that it was not given.
TEST(HttpClient, AnAnswerPastItsLimitFailsAndARedirectIsNotFollowed) {
    LoopbackServer server(EchoRoutes);
    HttpClient client;
    HttpResponse limited, redirected;
    // The echo of 5000 bytes, with its content type and two bars in front, comes to 5018 bytes,
    // well past the limit of 1000 set below.
    HttpPost post{server.Url("/echo"), std::string(5000, 'x'), {}};
    post.maxAnswerBytes = 1000;
    auto first = client.Post(post, [&](const HttpResponse& r) { limited = r; });
    auto second = client.Post({server.Url("/redirect"), "{}", {{"x-api-key", "secret"}}},
                              [&](const HttpResponse& r) { redirected = r; });
    PollUntilDone(client);
    EXPECT_FALSE(limited.Ok());
    EXPECT_EQ(limited.error, "the answer passed 1000 bytes");
    EXPECT_TRUE(limited.body.empty());
    EXPECT_EQ(redirected.status, 307);
    // Only the echo route repeats the key, so finding it here would mean that the redirect had
    // been followed.
    EXPECT_EQ(redirected.body.find("secret"), std::string::npos);
}

TEST(HttpClient, ErrorStatusesAndRefusedConnectionsAreAnswersToo) {
    LoopbackServer server(EchoRoutes);
    HttpClient client;
    HttpResponse missing, refused;
    auto first = client.Post({server.Url("/missing"), "{}", {}}, [&](const HttpResponse& r) { missing = r; });
    // Nothing listens on port 1.
    auto second = client.Post({"http://127.0.0.1:1/", "{}", {}}, [&](const HttpResponse& r) { refused = r; });
    PollUntilDone(client);
    EXPECT_EQ(missing.status, 404);
    EXPECT_FALSE(missing.Ok());
    EXPECT_EQ(missing.body, "{\"error\":\"no such model\"}");
    // Status 0 means that no HTTP answer came, unlike the 404 above, which carries a status and a
    // body.
    EXPECT_EQ(refused.status, 0);
    EXPECT_FALSE(refused.error.empty());
}

TEST(HttpClient, DroppingTheRequestCancelsItsCallbackAndATimeoutEndsIt) {
    LoopbackServer server(EchoRoutes);
    HttpClient client;
    bool called = false;
    {
        HttpRequest dropped =
            client.Post({server.Url("/slow"), "{}", {}}, [&](const HttpResponse&) { called = true; });
        // One poll gives the request a chance to get under way before the end of the block
        // destroys its handle.
        client.Poll();
    }
    HttpResponse timedOut;
    // The fourth value is the timeout in seconds: 0.05 runs out long before the route answers at
    // 300 ms.
    HttpRequest kept =
        client.Post({server.Url("/slow"), "{}", {}, 0.05}, [&](const HttpResponse& r) { timedOut = r; });
    PollUntilDone(client);
    EXPECT_FALSE(called);
    EXPECT_EQ(timedOut.status, 0);
    EXPECT_FALSE(timedOut.error.empty());
}

TEST(HttpClient, RefusesAPeerWhoseCertificateItCannotTrust) {
    LoopbackServer server(EchoRoutes, /*secure=*/true);
    HttpClient client;
    HttpResponse refused;
    bool called = false;
    auto request =
        client.Post({server.Url("/echo"), "{}", {{"x-api-key", "secret"}}}, [&](const HttpResponse& r) {
            refused = r;
            called = true;
        });
    PollUntilDone(client);
    // Without this, an untouched response could be mistaken for a refusal that was delivered.
    ASSERT_TRUE(called);
    EXPECT_EQ(refused.status, 0);
    EXPECT_FALSE(refused.Ok());
    // The error must name the certificate, since a refused connection would also give status 0.
    EXPECT_NE(refused.error.find("certificate"), std::string::npos) << refused.error;
    EXPECT_EQ(refused.body, "");
}

TEST(HttpClient, AZeroTimeoutWaitsForTheAnswer) {
    LoopbackServer server(EchoRoutes);
    HttpClient client;
    HttpResponse late;
    // Zero means no time limit rather than one that has already passed, so the answer after 300 ms
    // still counts.
    auto request = client.Post({server.Url("/slow"), "{}", {}, 0}, [&](const HttpResponse& r) { late = r; });
    PollUntilDone(client);
    EXPECT_TRUE(late.Ok()) << late.error;
    EXPECT_EQ(late.body, "late");
}

}  // namespace
}  // namespace quorvane
