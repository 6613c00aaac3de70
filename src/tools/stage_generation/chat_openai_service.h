#pragma once
// The chat client of the OpenAI API's chat-completions endpoint.
//
// The body is written as compact text: "model", "messages" (the system text, then the prompt),
// "temperature" (left out for reasoning models) and "max_completion_tokens", in that order. The answer's
// first choice holds the model's text, from which the JSON object is cut.

#include "tools/stage_generation/chat_service.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

class OpenAIConfig;

struct OpenAIResponseMessage {
    std::optional<std::string> content;
};

struct OpenAIChoice {
    std::optional<OpenAIResponseMessage> message;
};

// Only the members read; the answer's others are ignored.
struct OpenAIResponse {
    std::optional<std::vector<OpenAIChoice>> choices;
};

class OpenAIService final : public IAIChatService {
  public:
    static constexpr const char* ENDPOINT_PATH = "/v1/chat/completions";
    static constexpr const char* DEFAULT_SYSTEM_MESSAGE =
        "You are an expert game designer specializing in tower defense games. \n"
        "Your task is to create balanced and engaging enemy wave configurations.\n"
        "You must respond ONLY with valid JSON - no explanations, no markdown formatting, no code blocks.\n"
        "Follow all placement rules and constraints exactly as specified.";

    // The config is read at each request, so edits reach the next one.
    OpenAIService(const OpenAIConfig* config, HttpClient& http) : _config(config), _http(http) {}

    // Needs both texts: a missing one fails the completion.
    std::shared_ptr<ChatCompletion> SendChatCompletionAsync(
        std::optional<std::string> prompt, std::optional<std::string> systemMessage) override;

    std::string BuildRequestJson(std::string_view prompt, std::string_view systemMessage) const;
    static std::string EscapeJson(std::string_view value);
    // The JSON object of the first choice's text; none, logged, when the answer has no choice or cannot be
    // read.
    static std::optional<std::string> ExtractContentFromResponse(std::string_view responseJson);

  private:
    const OpenAIConfig* _config;
    HttpClient& _http;
};

}  // namespace quorvane
