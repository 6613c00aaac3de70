#pragma once
// The chat client of the Anthropic API's messages endpoint.
//
// The body is a ClaudeRequestBody written compactly in member order, leaving out members without a value:
// a missing system text, and the thinking model's temperature. The answer's first block of type "text"
// holds the model's text, from which the JSON object is cut.

#include "tools/stage_generation/chat_service.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

class ClaudeConfig;

struct ClaudeMessage {
    std::string role;
    std::string content;
};

struct ClaudeRequestBody {
    std::string model;
    int max_tokens = 0;
    std::optional<std::string> system;
    std::vector<ClaudeMessage> messages;
    std::optional<float> temperature;
};

struct ClaudeContentBlock {
    std::optional<std::string> type;
    std::optional<std::string> text;
};

// Only the members read; the answer's others are ignored.
struct ClaudeResponse {
    std::optional<std::vector<ClaudeContentBlock>> content;
};

// How request bodies are written: compactly, in member order.
struct ClaudeJsonSettings {
    bool leaveOutMissing = true;
};

class ClaudeService final : public IAIChatService {
  public:
    static constexpr const char* ENDPOINT_PATH = "/v1/messages";
    static constexpr const char* ANTHROPIC_VERSION = "2023-06-01";
    static constexpr const char* TEXT_BLOCK_TYPE = "text";
    static constexpr ClaudeJsonSettings REQUEST_SETTINGS{};

    // The config is read at each request, so edits reach the next one.
    ClaudeService(const ClaudeConfig* config, HttpClient& http) : _config(config), _http(http) {}

    // A missing prompt fails the completion; a missing system text is left out of the body.
    std::shared_ptr<ChatCompletion> SendChatCompletionAsync(
        std::optional<std::string> prompt, std::optional<std::string> systemMessage) override;

    ClaudeRequestBody BuildRequestBody(std::string_view prompt,
                                       std::optional<std::string> systemMessage) const;
    static std::string WriteRequestJson(const ClaudeRequestBody& body,
                                        const ClaudeJsonSettings& settings = REQUEST_SETTINGS);
    // The text of the first block of type "text"; none when the answer, its blocks or such a block is
    // missing.
    static std::optional<std::string> FindTextBlock(const ClaudeResponse* response);
    // The JSON object of that text; none, logged, when there is none or the answer cannot be read.
    static std::optional<std::string> ExtractContentFromResponse(std::string_view responseJson);

  private:
    const ClaudeConfig* _config;
    HttpClient& _http;
};

}  // namespace quorvane
