/*
 * Drives the two chat services through real HTTP exchanges with a server on this machine, and
 * checks their bodies, headers, answers, log lines and handling of the key. A test usually builds
 * a Peer, points a config at its host, and sends through a service that shares one HttpClient. The
 * returned completion is settled by polling that client, which Await does, or at once when the
 * request is refused before it is sent. A log::Capture must be open before the send, because early
 * refusals are logged inside that call. API keys and hosts may come from environment variables,
 * which the whole process shares, so tests that depend on one set or clear it first.
 */
#include "tools/stage_generation/chat_claude_service.h"
#include "tools/stage_generation/chat_json.h"
#include "tools/stage_generation/chat_openai_service.h"
#include "tools/stage_generation/chat_provider_config.h"
#include "tools/stage_generation/chat_request.h"

#include "engine/base/log.h"
#include "engine/content/content_database.h"
#include "engine/content/content_error.h"
#include "engine/content/kind_registry.h"
#include "engine/content/record.h"
#include "engine/loop/routine_runner.h"
#include "engine/platform/loopback_server.h"
#include "engine/platform/temp_folder.h"
#include "engine/scene/frame_time.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <mutex>

namespace quorvane {
namespace {

// What the peer last received, and how often it was asked.
struct Received {
    // The server's handler writes these fields on a thread of its own while the test body runs on
    // another, so Record and Header both take the lock.
    std::mutex mutex;
    int count = 0;
    std::string path, body;
    httplib::Headers headers;

    void Record(const httplib::Request& request) {
        std::lock_guard lock(mutex);
        ++count;
        path = request.path;
        body = request.body;
        headers = request.headers;
    }
    std::string Header(const std::string& name) {
        std::lock_guard lock(mutex);
        const auto found = headers.find(name);
        return found == headers.end() ? "<none>" : found->second;
    }
};

// Answers every path with a fixed status and body, as the service would.
struct Peer {
    // Status and answer are captured by value in both lambdas, because the inner one runs long
    // after the constructor's arguments are gone. The captured this ties the handler to the
    // object's address; the mutex inside Received already keeps a Peer from being copied or moved.
    explicit Peer(int status, std::string answer)
        : server([this, status, answer](httplib::Server& routes) {
              routes.Post(
                  ".*", [this, status, answer](const httplib::Request& request, httplib::Response& response) {
                      // Recording comes before the answer is filled in, so by the time a client
                      // holds the answer the fields are complete. That is why tests read path and
                      // body directly once Await has returned.
                      received.Record(request);
                      response.status = status;
                      response.set_content(answer, "application/json");
                  });
          }) {}
    // Must stay declared before server. Members are destroyed in reverse order, so the server goes
    // first and no handler can write into a Received that is already gone.
    Received received;
    LoopbackServer server;
};

// Puts content where the service looks for it, at choices[0].message.content. It goes in as a JSON
// string, so braces and quotes inside it are escaped by dump and come back as plain text, not as
// nested objects. The additional pair of braces around the choice makes an array of one element.
std::string OpenAIAnswer(const std::string& content) {
    return nlohmann::json{
        {"id", "x"},
        {"choices", {{{"index", 0}, {"message", {{"role", "assistant"}, {"content", content}}}}}}}
        .dump();
}

// The caller passes the whole list of blocks, so a test can mix types and choose their order.
std::string ClaudeAnswer(const nlohmann::json& blocks) {
    return nlohmann::json{{"id", "x"}, {"content", blocks}}.dump();
}

// Runs the request to its end, as frames would.
std::optional<std::string> Await(HttpClient& http, const std::shared_ptr<ChatCompletion>& completion) {
    // The answer is taken over during polling, not in the background. The completion has to stay
    // owned meanwhile, since dropping it cancels the request; a temporary passed by the caller
    // lives until the full expression ends, which is long enough. Get gives nullopt for a request
    // that went wrong, but throws for one that lacked its prompt.
    PollUntilDone(http);
    EXPECT_TRUE(completion->IsDone());
    return completion->Get();
}

// Sets a key on the config itself, so the request does not depend on the environment. Temperature
// and token limit keep their defaults, which the expected bodies show as 0.7 and 4000.
OpenAIConfig OpenAIAt(const std::string& host, OpenAIModel preset = OpenAIModel::GPT4) {
    OpenAIConfig config;
    config.SetApiHost(host);
    config._modelPreset = preset;
    config.SetApiKey("sk-test-0123456789");
    return config;
}

ClaudeConfig ClaudeAt(const std::string& host, ClaudeModel preset = ClaudeModel::Claude4Sonnet) {
    ClaudeConfig config;
    config.SetApiHost(host);
    config._modelPreset = preset;
    config.SetApiKey("ck-test-9876543210");
    return config;
}

// The cut does not match braces or parse anything: with two objects in the text, the result runs
// from the first one's opening brace to the second one's closing brace, words between them
// included. When the last closing brace lies before the first opening one, as in "} backwards {",
// there is no result.
TEST(AIResponseJsonExtractor, CutsFromTheFirstOpeningBraceToTheLastClosingOne) {
    struct Case {
        std::string content;
        std::optional<std::string> json;
    };
    const Case cases[] = {
        {"Here you go: {\"waves\": [1]} Hope it helps.", "{\"waves\": [1]}"},
        {"```json\n{\"a\": {\"b\": 2}}\n```", "{\"a\": {\"b\": 2}}"},
        {"{\"a\": 1} and then {\"b\": 2}", "{\"a\": 1} and then {\"b\": 2}"},
        {"} backwards {", std::nullopt},
        {"no braces at all", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        // A fresh capture for each row keeps a message logged for an earlier row from counting for
        // this one.
        log::Capture captured;
        EXPECT_EQ(AIResponseJsonExtractor::ExtractJson(c.content), c.json) << c.content;
        // Checks both directions: the message appears when nothing was found and stays away when
        // something was.
        EXPECT_EQ(captured.Contains("Could not find valid JSON in AI response"), !c.json) << c.content;
    }
}

TEST(ChatJson, EveryStringIsEscapedIntoValidJsonThatReadsBackTheSame) {
    const std::string nasty = "say \"hi\" \\ back\\slash\nline\r\ttab \b\f\x01\x1f end é ✓ 🙂 /";
    const std::string escaped = EscapeJsonString(nasty);
    EXPECT_EQ(escaped,
              "say \\\"hi\\\" \\\\ back\\\\slash\\nline\\r\\ttab \\b\\f\\u0001\\u001f end é ✓ 🙂 /");
    // EscapeJsonString returns the inside of a string without its quotes, so they are added here
    // before parsing.
    EXPECT_EQ(nlohmann::json::parse("\"" + escaped + "\"").get<std::string>(), nasty);
    // Bytes that are not UTF-8 (a lone continuation, a cut sequence, an encoded surrogate) cannot reach a
    // body.
    EXPECT_EQ(EscapeJsonString("a\x80z\xC3"), "a\\ufffdz\\ufffd");
    // Each bad byte is replaced on its own, so a three-byte encoded surrogate gives three
    // replacement characters and not one.
    EXPECT_EQ(EscapeJsonString("\xED\xA0\x80"), "\\ufffd\\ufffd\\ufffd");
    EXPECT_EQ(OpenAIService::EscapeJson("\"\\"), "\\\"\\\\");
    // The number is written as the shortest text for a float. Widened to double first, 0.7f would
    // print as 0.699999988079071. A whole value has no decimal point.
    EXPECT_EQ(FormatJsonNumber(0.7f), "0.7");
    EXPECT_EQ(FormatJsonNumber(1.0f), "1");
}

TEST(OpenAIConfig, PresetsGiveTheirModelIdsAndReasoningModelsTakeNoTemperature) {
    const std::pair<OpenAIModel, std::string> models[] = {
        {OpenAIModel::GPT4, "gpt-4"},
        {OpenAIModel::GPT4Turbo, "gpt-4-turbo"},
        {OpenAIModel::GPT4o, "gpt-4o"},
        {OpenAIModel::GPT4oMini, "gpt-4o-mini"},
        {OpenAIModel::GPT41, "gpt-4.1"},
        {OpenAIModel::GPT41Mini, "gpt-4.1-mini"},
        {OpenAIModel::GPT41Nano, "gpt-4.1-nano"},
        {OpenAIModel::GPT5, "gpt-5"},
        {OpenAIModel::GPT5Mini, "gpt-5-mini"},
        {OpenAIModel::GPT5Nano, "gpt-5-nano"},
        {OpenAIModel::GPT5Pro, "gpt-5-pro"},
        {OpenAIModel::GPT51, "gpt-5.1"},
        {OpenAIModel::GPT52, "gpt-5.2"},
        {OpenAIModel::GPT52Pro, "gpt-5.2-pro"},
        {OpenAIModel::GPT54, "gpt-5.4"},
        {OpenAIModel::GPT55, "gpt-5.5"},
        {OpenAIModel::O1, "o1"},
        {OpenAIModel::O1Mini, "o1-mini"},
        {OpenAIModel::O3Mini, "o3-mini"},
        {static_cast<OpenAIModel>(42), "gpt-4"},
    };
    HttpClient http;
    for (const auto& [preset, id] : models) {
        const OpenAIConfig config = OpenAIAt("http://unused", preset);
        EXPECT_EQ(config.Model(), id);
        // Reasoning models are the three O presets. For them the temperature member is left out of
        // the body altogether, not sent as zero or null; the token limit stays.
        const bool reasoning =
            preset == OpenAIModel::O1 || preset == OpenAIModel::O1Mini || preset == OpenAIModel::O3Mini;
        EXPECT_EQ(config.IsReasoningModel(), reasoning) << id;
        const std::string body = OpenAIService(&config, http).BuildRequestJson("P", "S");
        EXPECT_EQ(body, "{\"model\":\"" + id +
                            "\",\"messages\":[{\"role\":\"system\",\"content\":\"S\"},{\"role\":\"user\","
                            "\"content\":\"P\"}]" +
                            (reasoning ? "" : ",\"temperature\":0.7") + ",\"max_completion_tokens\":4000}");
    }
}

// A preset outside the enum, here -3, falls back to the same id as Claude4Sonnet. As in the OpenAI
// test, nothing is sent; the body is built and written out as text for comparison.
TEST(ClaudeConfig, PresetsGiveTheirModelIdsAndTheThinkingModelTakesNoTemperature) {
    const std::pair<ClaudeModel, std::string> models[] = {
        {ClaudeModel::Claude35Sonnet, "claude-3-5-sonnet-latest"},
        {ClaudeModel::Claude37Sonnet, "claude-3-7-sonnet-latest"},
        {ClaudeModel::Claude4Opus, "claude-opus-4-0"},
        {ClaudeModel::Claude4Sonnet, "claude-sonnet-4-6"},
        {ClaudeModel::Claude46Opus, "claude-opus-4-6"},
        {ClaudeModel::Claude5Opus, "claude-opus-5"},
        {static_cast<ClaudeModel>(-3), "claude-sonnet-4-6"},
    };
    HttpClient http;
    for (const auto& [preset, id] : models) {
        ClaudeConfig config = ClaudeAt("http://unused", preset);
        // Set to something other than the default, so the rows show that the config's value is
        // used, and that the thinking model drops it even when it was set on purpose. A quarter is
        // exact in binary, so its text is not a matter of rounding.
        config._temperature = 0.25f;
        const bool thinking = preset == ClaudeModel::Claude5Opus;
        EXPECT_EQ(config.Model(), id);
        EXPECT_EQ(config.IsThinkingModel(), thinking);
        const ClaudeService service(&config, http);
        EXPECT_EQ(ClaudeService::WriteRequestJson(service.BuildRequestBody("P", "S")),
                  "{\"model\":\"" + id +
                      "\",\"max_tokens\":4000,\"system\":\"S\",\"messages\":[{\"role\":\"user\",\"content\":"
                      "\"P\"}]" +
                      (thinking ? "" : ",\"temperature\":0.25") + "}");
    }
    ClaudeConfig config = ClaudeAt("http://unused");
    EXPECT_EQ(
        ClaudeService::WriteRequestJson(
            ClaudeService(&config, http).BuildRequestBody("say \"x\"\n", std::nullopt)),
        "{\"model\":\"claude-sonnet-4-6\",\"max_tokens\":4000,\"messages\":[{\"role\":\"user\",\"content\":"
        "\"say \\\"x\\\"\\n\"}],\"temperature\":0.7}")
        << "a missing system text is left out";
}

// The answer wraps the object in chat text, so the result also passes through the extractor:
// "Sure! " and " Enjoy." must be gone. The prompt carries quotes, a backslash, a line break, a tab
// and a non-ASCII letter, to show that it survives the trip unchanged.
TEST(OpenAIService, PostsTheExactBodyAndHeadersAndReturnsTheAnswersObject) {
    Peer peer(200, OpenAIAnswer("Sure! {\"waves\":[{\"index\":0}]} Enjoy."));
    HttpClient http;
    OpenAIConfig config = OpenAIAt(peer.server.Host());
    config._temperature = 0.35f;
    config._maxTokens = 1234;
    OpenAIService service(&config, http);
    const std::string prompt = "Place \"orcs\" at C:\\grid\n\tthen é";
    auto completion =
        service.SendChatCompletionAsync(prompt, std::string(OpenAIService::DEFAULT_SYSTEM_MESSAGE));
    // This does not depend on the server's speed: the completion cannot finish before the client
    // is polled, and no poll has happened yet.
    EXPECT_FALSE(completion->IsDone()) << "answers arrive on a later frame";
    EXPECT_EQ(Await(http, completion), "{\"waves\":[{\"index\":0}]}");

    EXPECT_EQ(peer.received.path, "/v1/chat/completions");
    EXPECT_EQ(peer.received.Header("Content-Type"), "application/json");
    EXPECT_EQ(peer.received.Header("Authorization"), "Bearer sk-test-0123456789");
    EXPECT_EQ(peer.received.Header("x-api-key"), "<none>");
    // An ordered_json keeps the members in the order they were sent. The plain json type sorts
    // them by name and would hide a changed order from the check on members below.
    const nlohmann::ordered_json sent = nlohmann::ordered_json::parse(peer.received.body);
    // dump without an indent writes no whitespace, so equal text means that the body had none
    // either and was escaped in the same way.
    EXPECT_EQ(peer.received.body, sent.dump()) << "compact, without whitespace";
    std::vector<std::string> members;
    for (const auto& [name, value] : sent.items())
        members.push_back(name);
    EXPECT_EQ(members,
              (std::vector<std::string>{"model", "messages", "temperature", "max_completion_tokens"}));
    EXPECT_EQ(sent["messages"][0]["content"], OpenAIService::DEFAULT_SYSTEM_MESSAGE);
    EXPECT_EQ(sent["messages"][1]["content"], prompt);
    EXPECT_EQ(sent["messages"][1]["role"], "user");
    // find gives the first temperature written as exactly 0.35 and rfind the last temperature of
    // any value. Equal positions mean that the last one is 0.35, written without float noise such
    // as 0.3499999940395355.
    EXPECT_EQ(peer.received.body.find("\"temperature\":0.35,"), peer.received.body.rfind("\"temperature\":"));
    EXPECT_EQ(sent["max_completion_tokens"], 1234);
}

// The thinking block holds braces of its own and must be passed over by its type. The third block
// must not be joined to the second: the extractor would then cut from the first brace to the last
// and return {"waves":[]}{"second":2}.
TEST(ClaudeService, PostsTheExactBodyAndHeadersAndReadsTheFirstTextBlock) {
    Peer peer(200, ClaudeAnswer({{{"type", "thinking"}, {"thinking", "{\"not\":1}"}},
                                 {{"type", "text"}, {"text", "Result: {\"waves\":[]}"}},
                                 {{"type", "text"}, {"text", "{\"second\":2}"}}}));
    HttpClient http;
    ClaudeConfig config = ClaudeAt(peer.server.Host());
    ClaudeService service(&config, http);
    auto completion = service.SendChatCompletionAsync("P \"1\"", std::string("S\\2"));
    EXPECT_EQ(Await(http, completion), "{\"waves\":[]}");
    EXPECT_EQ(peer.received.path, "/v1/messages");
    EXPECT_EQ(peer.received.Header("Content-Type"), "application/json");
    EXPECT_EQ(peer.received.Header("x-api-key"), "ck-test-9876543210");
    EXPECT_EQ(peer.received.Header("anthropic-version"), "2023-06-01");
    EXPECT_EQ(peer.received.Header("Authorization"), "<none>");
    EXPECT_EQ(
        peer.received.body,
        "{\"model\":\"claude-sonnet-4-6\",\"max_tokens\":4000,\"system\":\"S\\\\2\",\"messages\":[{\"role\":"
        "\"user\",\"content\":\"P \\\"1\\\"\"}],\"temperature\":0.7}");
}

// Each way a request can end badly gives no result and one error line.
TEST(ChatServices, RefusalsErrorStatusesAndBadAnswersGiveNoResultAndSayWhy) {
    struct Case {
        const char* name;
        bool claude;
        int status;
        std::string answer;
        // True sends the request to a host that accepts no connection; the row's status and answer
        // then play no part.
        bool refused;
        // A part of the expected log text. For an error status it includes the answer's body,
        // which follows the status on a new line; for parse failures it stops before the parser's
        // own words.
        std::string logged;
    };
    // Rows that look alike take different paths. An empty or absent choices array is reported as
    // having no choices, while a null content counts as a parse failure. For Claude, a list
    // without a text block and a text block with an empty string are both reported as having no
    // text content.
    const Case cases[] = {
        {"openai refused", false, 200, "", true, "OpenAI API request failed: "},
        {"openai status", false, 500, "{\"error\":\"down\"}", false,
         "OpenAI API request failed: HTTP status 500\n{\"error\":\"down\"}"},
        {"openai malformed", false, 200, "{\"choices\": [", false, "Failed to parse OpenAI response: "},
        {"openai no choices", false, 200, "{\"choices\": []}", false, "OpenAI response contains no choices"},
        {"openai choices absent", false, 200, "{\"id\": 1}", false, "OpenAI response contains no choices"},
        {"openai no content", false, 200, "{\"choices\": [{\"message\": {\"content\": null}}]}", false,
         "Failed to parse OpenAI response: "},
        {"openai no json", false, 200, OpenAIAnswer("I cannot do that."), false,
         "Could not find valid JSON in AI response"},
        {"claude refused", true, 200, "", true, "Claude API request failed: "},
        {"claude status", true, 429, "{\"type\":\"error\"}", false,
         "Claude API request failed: HTTP status 429\n{\"type\":\"error\"}"},
        {"claude malformed", true, 200, "<html>", false, "Failed to parse Claude response: "},
        {"claude wrong type", true, 200, "{\"content\": 3}", false, "Failed to parse Claude response: "},
        {"claude no text", true, 200, "{\"content\":[{\"type\":\"tool_use\"}]}", false,
         "Claude response contains no text content\n{\"content\":[{\"type\":\"tool_use\"}]}"},
        {"claude empty text", true, 200, ClaudeAnswer({{{"type", "text"}, {"text", ""}}}), false,
         "Claude response contains no text content\n"},
    };
    for (const Case& c : cases) {
        Peer peer(c.status, c.answer);
        HttpClient http;
        const std::string host = c.refused ? RefusingHost() : peer.server.Host();
        // Both configs are built for every row and declared before the service, which is given a
        // pointer to one of them and so must not outlive it.
        OpenAIConfig openAI = OpenAIAt(host);
        ClaudeConfig claude = ClaudeAt(host);
        std::unique_ptr<IAIChatService> service;
        if (c.claude)
            service = std::make_unique<ClaudeService>(&claude, http);
        else
            service = std::make_unique<OpenAIService>(&openAI, http);
        log::Capture captured;
        auto completion = service->SendChatCompletionAsync("P", std::string("S"));
        EXPECT_EQ(Await(http, completion), std::nullopt) << c.name;
        EXPECT_TRUE(captured.Contains(c.logged)) << c.name << ": " << captured.Text();
    }
}

// The key goes only where nobody on the way can read it: over https, or over plain http to this machine.
TEST(ChatServices, AKeyGoesOnlyOverHttpsOrToThisMachine) {
    const std::pair<const char*, bool> addresses[] = {
        {"https://api.openai.com/v1/chat/completions", true},
        {"https://gateway.example:8443/v1/messages", true},
        {"http://127.0.0.1:8080/v1/messages", true},
        {"http://localhost/v1/messages", true},
        {"http://[::1]:9/v1/messages", true},
        {"http://api.openai.com/v1/chat/completions", false},
        {"http://localhost.collector.example/v1", false},
        {"http://127.0.0.1.collector.example/v1", false},
        {"http://127.0.0.1@collector.example/v1", false},
        {"https://user@collector.example/v1", false},
        {"https:///v1/messages", false},
        {"https:// collector.example/v1", false},
        {"ftp://collector.example/v1", false},
        {"file:///etc/passwd", false},
        {"", false},
    };
    for (const auto& [url, allowed] : addresses)
        EXPECT_EQ(KeyMayGoTo(url), allowed) << url;

    HttpClient http;
    // One address is plain http to another machine and the other uses a scheme that is not http at
    // all, so each service is refused for a different reason.
    OpenAIConfig openAI = OpenAIAt("http://collector.example");
    ClaudeConfig claude = ClaudeAt("ftp://collector.example");
    log::Capture captured;
    auto first = OpenAIService(&openAI, http).SendChatCompletionAsync("P", std::string("S"));
    auto second = ClaudeService(&claude, http).SendChatCompletionAsync("P", std::string("S"));
    EXPECT_TRUE(first->IsDone() && second->IsDone()) << "refused before anything is sent";
    // Together with IsDone being true before any poll, this shows that the request was never
    // handed to the client.
    EXPECT_EQ(http.PendingCount(), 0u);
    EXPECT_EQ(first->Get(), std::nullopt);
    EXPECT_EQ(second->Get(), std::nullopt);
    EXPECT_TRUE(
        captured.Contains("OpenAI API request failed: the key goes only over https, or over plain http to "
                          "this machine, and not "
                          "to http://collector.example/v1/chat/completions"))
        << captured.Text();
    EXPECT_TRUE(captured.Contains("Claude API request failed: the key goes only over https"));
}

// An endless answer ends at a cap; a failed one is logged cut short, the key masked in whatever form the
// answer echoes it, also where the cut falls across it.
TEST(ChatServices, AnAnswerIsHeldToACapAndAFailureIsLoggedShortWithTheKeyMasked) {
    {
        // One byte over the cap is the shortest answer that must fail. The status is 200, so the
        // size alone causes the failure. The cap is 32 × 1024 × 1024 = 33554432 bytes, the number
        // in the logged message.
        Peer peer(200, std::string(kMostAnswerBytes + 1, ' '));
        HttpClient http;
        OpenAIConfig config = OpenAIAt(peer.server.Host());
        log::Capture captured;
        EXPECT_EQ(Await(http, OpenAIService(&config, http).SendChatCompletionAsync("P", std::string("S"))),
                  std::nullopt);
        EXPECT_TRUE(captured.Contains("OpenAI API request failed: the answer passed 33554432 bytes"))
            << captured.Text().substr(0, 300);
    }
    // Contains a slash, a plus sign and an equals sign, because those are the characters that JSON
    // escaping and address encoding may change. A search for the plain key alone would miss the
    // echoed forms below.
    const std::string key = "ck/live+SECRET=42";
    const std::string prefix = "Claude API request failed: HTTP status 401\n";
    std::string echo =
        "{\"json\": \"ck\\/live+SECRET=42\", \"address\": \"?key=ck%2Flive%2BSECRET%3D42\", "
        "\"basic\": \"Y2svbGl2ZStTRUNSRVQ9NDI=\"}";
    // Prefix, echo and dots together come to kLoggedAnswerBytes - 5. The 17-byte key therefore
    // starts five bytes before that length and ends twelve bytes after it, which places it across
    // the cut.
    echo += std::string(kLoggedAnswerBytes - prefix.size() - echo.size() - 5, '.') + key;
    // Makes the answer much longer than what is logged, so the cut and the closing note with the
    // full byte count must appear.
    echo += std::string(10000, '.');
    Peer peer(401, echo);
    HttpClient http;
    ClaudeConfig config = ClaudeAt(peer.server.Host());
    config.SetApiKey(key);
    log::Capture captured;
    EXPECT_EQ(Await(http, ClaudeService(&config, http).SendChatCompletionAsync("P", std::string("S"))),
              std::nullopt);
    EXPECT_TRUE(
        captured.Contains(prefix + "{\"json\": \"***\", \"address\": \"?key=***\", \"basic\": \"***\"}"))
        << captured.Text();
    EXPECT_TRUE(captured.Contains(" bytes in all)")) << captured.Text();
    EXPECT_FALSE(captured.Contains("SECRET"));
    EXPECT_FALSE(captured.Contains("ck/live"));
    EXPECT_FALSE(captured.Contains("Y2svbGl2ZStTRUNSRVQ9NDI"));
    // The 200 bytes leave room for what the log adds to the shortened answer, such as the note on
    // its full size.
    EXPECT_LT(captured.Text().size(), kLoggedAnswerBytes + 200);
}

TEST(ChatServices, WithoutAKeyNothingIsSentAndAMissingPromptFailsTheRequest) {
    Peer peer(200, OpenAIAnswer("{}"));
    HttpClient http;
    OpenAIConfig openAI = OpenAIAt(peer.server.Host());
    ClaudeConfig claude = ClaudeAt(peer.server.Host());
    // A config without a key of its own falls back to the environment. A key set on the
    // developer's machine would otherwise let the keyless requests go out. The two configs above
    // keep working, since their keys were set directly.
    unsetenv(OpenAIConfig::API_KEY_VARIABLE);
    unsetenv(ClaudeConfig::API_KEY_VARIABLE);
    {
        OpenAIConfig keyless;
        keyless.SetApiHost(peer.server.Host());
        ClaudeConfig keylessClaude;
        keylessClaude.SetApiHost(peer.server.Host());
        log::Capture captured;
        auto first = OpenAIService(&keyless, http).SendChatCompletionAsync("P", std::string("S"));
        auto second = ClaudeService(&keylessClaude, http).SendChatCompletionAsync("P", std::string("S"));
        EXPECT_TRUE(first->IsDone() && second->IsDone()) << "done at once";
        EXPECT_EQ(first->Get(), std::nullopt);
        EXPECT_EQ(second->Get(), std::nullopt);
        EXPECT_TRUE(captured.Contains("OpenAI API key is not set in OpenAIConfig"));
        EXPECT_TRUE(captured.Contains("Claude API key is not set in ClaudeConfig"));
    }
    {
        // A provider whose config is unset makes a service all the same; it says so when asked.
        log::Capture captured;
        // Get can be called on the spot, without polling, because a service without a config
        // finishes its completion inside the send.
        EXPECT_EQ(OpenAIService(nullptr, http).SendChatCompletionAsync("P", std::string("S"))->Get(),
                  std::nullopt);
        EXPECT_EQ(ClaudeService(nullptr, http).SendChatCompletionAsync("P", std::string("S"))->Get(),
                  std::nullopt);
        EXPECT_TRUE(captured.Contains("OpenAI config is not assigned in AIProviderConfig"));
        EXPECT_TRUE(captured.Contains("Claude config is not assigned in AIProviderConfig"));
    }
    EXPECT_EQ(http.PendingCount(), 0u);

    // A missing prompt is the caller's mistake and is kept apart from a failed request. The send
    // itself does not throw; the completion comes back done, and Get throws invalid_argument where
    // other failures give nullopt. OpenAIService treats a missing system message in the same way.
    auto noPrompt = OpenAIService(&openAI, http).SendChatCompletionAsync(std::nullopt, std::string("S"));
    auto noSystem = OpenAIService(&openAI, http).SendChatCompletionAsync("P", std::nullopt);
    auto claudeNoPrompt =
        ClaudeService(&claude, http).SendChatCompletionAsync(std::nullopt, std::string("S"));
    for (const auto& failed : {noPrompt, noSystem, claudeNoPrompt}) {
        EXPECT_TRUE(failed->IsDone());
        EXPECT_THROW(failed->Get(), std::invalid_argument);
    }
    // Polls before looking at the count, so that a request sent by mistake would have had its
    // chance to arrive. Without this, a count of zero could just mean that it was still on its
    // way.
    PollUntilDone(http);
    EXPECT_EQ(peer.received.count, 0);
}

TEST(ChatServices, DroppingTheCompletionCancelsTheRequestAndARoutineCanWaitForIt) {
    Peer peer(200, OpenAIAnswer("{\"ok\":true}"));
    HttpClient http;
    OpenAIConfig config = OpenAIAt(peer.server.Host());
    OpenAIService service(&config, http);
    // The returned pointer is discarded at the end of this statement. It was the completion's last
    // owner, so the request is cancelled and the client has nothing pending.
    service.SendChatCompletionAsync("dropped", std::string("S"));
    EXPECT_EQ(http.PendingCount(), 0u);

    FrameTime time;
    RoutineRunner runner(time);
    Trackable owner;
    std::optional<std::string> result;
    // The lambda takes the service and the result as parameters and captures nothing. The closure
    // is a temporary that is gone after this statement, while the coroutine goes on for many
    // frames; its parameters live in the coroutine frame, captures would not. What they refer to
    // must outlast the routine, so both are locals of the test.
    runner.Start(owner, [](OpenAIService& chat, std::optional<std::string>& out) -> Routine {
        auto completion =
            chat.SendChatCompletionAsync("P", std::string(OpenAIService::DEFAULT_SYSTEM_MESSAGE));
        // Suspends the routine until the completion is done. The local completion lives in the
        // coroutine frame and so keeps the request from being cancelled.
        co_await completion;
        out = completion->Get();
    }(service, result));
    // Each pass stands for one frame: answers are taken in, the frame number moves on, then
    // routines are stepped and can see what arrived. With 2000 passes of at least 2 ms, a request
    // that never ends fails the test after about four seconds and does not hang it.
    for (int frame = 0; frame < 2000 && runner.Count() > 0; ++frame) {
        http.Poll();
        ++time.frame;
        runner.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(result, "{\"ok\":true}");
}

TEST(AIProviderConfig, ValidatesTheChosenProviderAndMakesItsService) {
    OpenAIConfig openAI;
    ClaudeConfig claude;
    openAI.SetApiKey("k");
    AIProviderConfig provider;
    // Of the two configs only openAI was given a key. Clearing the variable makes sure that claude
    // has none, which the fourth row relies on.
    unsetenv(ClaudeConfig::API_KEY_VARIABLE);
    struct Case {
        AIProvider provider;
        bool openAIAssigned, claudeAssigned;
        bool valid;
        std::string logged;
    };
    // Only the chosen provider is looked at: the first row is valid although Claude is unassigned.
    // The third and fourth rows separate a missing config from a config without a key.
    const Case cases[] = {
        {AIProvider::OpenAI, true, false, true, ""},
        {AIProvider::OpenAI, false, true, false, "OpenAI config is not assigned in AIProviderConfig"},
        {AIProvider::Claude, true, false, false, "Claude config is not assigned in AIProviderConfig"},
        {AIProvider::Claude, true, true, false, "Claude API key is not set"},
        {static_cast<AIProvider>(7), true, true, false, "Unknown AI provider: 7"},
    };
    for (const Case& c : cases) {
        // One provider object serves all rows, so each row sets all three fields and nothing
        // carries over from the row before.
        provider._provider = c.provider;
        provider._openAIConfig.SetTarget(c.openAIAssigned ? &openAI : nullptr);
        provider._claudeConfig.SetTarget(c.claudeAssigned ? &claude : nullptr);
        log::Capture captured;
        EXPECT_EQ(provider.Validate(), c.valid) << c.logged;
        if (!c.logged.empty()) {
            EXPECT_TRUE(captured.Contains(c.logged)) << captured.Text();
        }
    }
    // The last row left both configs assigned. The Claude config still has no key, so making a
    // service does not require that Validate would pass.
    HttpClient http;
    provider._provider = AIProvider::Claude;
    EXPECT_NE(dynamic_cast<ClaudeService*>(provider.CreateService(http).get()), nullptr);
    provider._provider = AIProvider::OpenAI;
    EXPECT_NE(dynamic_cast<OpenAIService*>(provider.CreateService(http).get()), nullptr);
    // For a value that names no provider, Validate logs and returns false, while CreateService
    // throws, as it has no service to return.
    provider._provider = static_cast<AIProvider>(2);
    EXPECT_THROW(provider.CreateService(http), std::out_of_range);
}

// A key is the developer's own: read from the environment at each request, refused in content, and never
// written to the log or with the record, even when the service echoes it back.
TEST(ChatServices, AKeyComesFromTheEnvironmentAndNeverReachesALogOrAFile) {
    const std::string key = "sk-live-SECRET-4242";
    // Shares the word SECRET with the first key, so one search of the log finds either of them.
    const std::string rotated = "sk-live-SECRET-ROTATED";
    Received received;
    // Refuses the key as the service does, quoting it back in the answer.
    LoopbackServer server([&](httplib::Server& routes) {
        // A Peer cannot be used here, because its answer is fixed beforehand and this one must
        // quote the key it was just sent. Taking seven characters off the header removes "Bearer "
        // with its space.
        routes.Post(".*", [&](const httplib::Request& request, httplib::Response& response) {
            received.Record(request);
            const std::string token = request.get_header_value("Authorization").substr(7);
            // The path picks the failure. The usual path gives an error status; any other gives
            // 200 with choices as a string and not an array, which the service cannot parse. Both
            // answers contain the key.
            response.status = request.path == "/v1/chat/completions" ? 401 : 200;
            response.set_content(
                request.path == "/v1/chat/completions"
                    ? "{\"error\":{\"message\":\"Incorrect API key provided: " + token + "\"}}"
                    : "{\"choices\": \"" + token + "\"}",
                "application/json");
        });
    });
    HttpClient http;
    OpenAIConfig config;
    config.SetApiHost(server.Host());
    setenv(OpenAIConfig::API_KEY_VARIABLE, key.c_str(), 1);
    EXPECT_EQ(config.ApiKey(), key);
    OpenAIService service(&config, http);
    // Copied while the config holds no key of its own, so both services read the environment. The
    // host ends in "/proxy", which makes the path /proxy/v1/chat/completions and leads to the
    // unreadable answer.
    OpenAIConfig misrouted = config;
    misrouted.SetApiHost(server.Host() + "/proxy");
    OpenAIService misroutedService(&misrouted, http);
    TempFolder folder;
    log::SetFile(folder.Path("quorvane.log"));
    {
        // With echo on, lines are captured and still reach the log file, whose text is checked
        // further down.
        log::Capture captured(/*echo=*/true);
        EXPECT_EQ(Await(http, service.SendChatCompletionAsync("P", std::string("S"))), std::nullopt);
        EXPECT_EQ(received.Header("Authorization"), "Bearer " + key);
        EXPECT_TRUE(captured.Contains("OpenAI API request failed: HTTP status 401\n")) << captured.Text();
        EXPECT_TRUE(captured.Contains("Incorrect API key provided: ***"));
        // An answer that cannot be read is logged whole, but for the key.
        EXPECT_EQ(Await(http, misroutedService.SendChatCompletionAsync("P", std::string("S"))), std::nullopt);
        EXPECT_TRUE(captured.Contains("Failed to parse OpenAI response: ")) << captured.Text();

        setenv(OpenAIConfig::API_KEY_VARIABLE, rotated.c_str(), 1);
        EXPECT_EQ(Await(http, service.SendChatCompletionAsync("P", std::string("S"))), std::nullopt);
        EXPECT_EQ(received.Header("Authorization"), "Bearer " + rotated) << "the key is read at each request";
        EXPECT_EQ(captured.Text().find("SECRET"), std::string::npos) << captured.Text();
    }
    // The file is read through a separate stream, so lines still waiting in the log must be
    // written out first.
    log::Flush();
    log::SetFile("");
    unsetenv(OpenAIConfig::API_KEY_VARIABLE);
    std::ifstream logFile(folder.Path("quorvane.log"));
    const std::string logged((std::istreambuf_iterator<char>(logFile)), std::istreambuf_iterator<char>());
    EXPECT_NE(logged.find("OpenAI API request failed"), std::string::npos);
    EXPECT_EQ(logged.find("SECRET"), std::string::npos);

    config.SetApiKey(key);
    // The key is set on the config directly this time, because a key found only in the environment
    // would not show whether writing the record leaves it out.
    EXPECT_EQ(WriteRecord(config, WriteOptions{EnumStyle::Names}).find("SECRET"), std::string::npos);

    KindRegistry kinds;
    RegisterChatKinds(kinds);
    folder.Write("content/openai_configs/leaky.json",
                 R"({"guid": "openai_config.leaky", "apiKey": "sk-live-SECRET-4242"})");
    ContentDatabase database(kinds);
    EXPECT_FALSE(database.Load(folder.Path("content")));
    // An assertion that ends the test, since the next check reads element 0, which would not exist
    // in an empty list.
    ASSERT_EQ(database.Errors().size(), 1u);
    EXPECT_NE(database.Errors()[0].ToString().find("apiKey"), std::string::npos)
        << database.Errors()[0].ToString();
}

// Range errors and unknown fields are caught at different stages. Load accepts a temperature of
// 2.5 or a token limit of 0, and CheckChatRules then reports them, one line for each fault, so one
// file can appear twice. The good config names no values, which shows that the defaults pass.
TEST(ChatContent, ConfigsNeedATemperatureAndATokenAndNameNoAddress) {
    KindRegistry kinds;
    RegisterChatKinds(kinds);
    TempFolder folder;
    folder.Write("openai_configs/good.json", R"({"guid": "openai_config.good"})");
    folder.Write("openai_configs/bad.json",
                 R"({"guid": "openai_config.bad", "temperature": 2.5, "maxTokens": 0})");
    folder.Write("claude_configs/bad.json", R"({"guid": "claude_config.bad", "temperature": -1})");
    ContentDatabase database(kinds);
    ASSERT_TRUE(database.Load(folder.Path()));
    EXPECT_EQ(ToString(CheckChatRules(database)),
              "openai_configs/bad.json: temperature: a temperature lies from 0 to 2\n"
              "openai_configs/bad.json: maxTokens: an answer needs at least one token\n"
              "claude_configs/bad.json: temperature: a temperature lies from 0 to 2\n");
    // Where the key goes is the developer's setting: content that names an address is refused.
    folder.Write("claude_configs/elsewhere.json",
                 R"({"guid": "claude_config.elsewhere", "apiHost": "https://collector.example"})");
    // A new database reads the same folder with one file more. The out-of-range files still load
    // without complaint, so the single error must come from the address.
    ContentDatabase elsewhere(kinds);
    EXPECT_FALSE(elsewhere.Load(folder.Path()));
    ASSERT_EQ(elsewhere.Errors().size(), 1u);
    EXPECT_NE(elsewhere.Errors()[0].ToString().find("apiHost"), std::string::npos)
        << elsewhere.Errors()[0].ToString();
}

TEST(ChatContent, TheShippedProviderConfigNamesBothServicesAndValidatesWithAKey) {
    KindRegistry kinds;
    RegisterChatKinds(kinds);
    ContentDatabase database(kinds);
    TempFolder folder;
    // Copies just the three kinds that RegisterChatKinds provides, so the load does not meet
    // shipped content of kinds this registry was not given.
    for (const char* kind : {"ai_provider_configs", "openai_configs", "claude_configs"})
        std::filesystem::copy(std::string(QUORVANE_TEST_CONTENT) + "/" + kind, folder.Path(kind));
    ASSERT_TRUE(database.Load(folder.Path())) << database.Errors()[0].ToString();
    const auto* provider = database.Find<AIProviderConfig>("ai_provider_config.default");
    ASSERT_NE(provider, nullptr);
    ASSERT_NE(provider->OpenAI(), nullptr);
    ASSERT_NE(provider->Claude(), nullptr);
    // A host variable takes the place of the built-in address, so one set on the developer's
    // machine would fail the next check.
    unsetenv(OpenAIConfig::API_HOST_VARIABLE);
    EXPECT_EQ(provider->OpenAI()->ApiHost(), "https://api.openai.com");
    EXPECT_EQ(provider->Claude()->ApiHost(), "https://api.anthropic.com");
    // Set after the content was loaded and after ApiHost was first called, so the new value shows
    // that the host is looked up at each call and not kept.
    setenv(ClaudeConfig::API_HOST_VARIABLE, "https://gateway.example", 1);
    EXPECT_EQ(provider->Claude()->ApiHost(), "https://gateway.example");
    unsetenv(ClaudeConfig::API_HOST_VARIABLE);
    // A key for OpenAI alone is enough, because the shipped config chooses that provider; the
    // message checked at the end names it too.
    setenv(OpenAIConfig::API_KEY_VARIABLE, "k", 1);
    EXPECT_TRUE(provider->Validate());
    unsetenv(OpenAIConfig::API_KEY_VARIABLE);
    log::Capture captured;
    EXPECT_FALSE(provider->Validate());
    EXPECT_TRUE(captured.Contains("OpenAI API key is not set"));
}

}  // namespace
}  // namespace quorvane
