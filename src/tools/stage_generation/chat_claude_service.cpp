/*
 * Sends a prompt to the Claude messages endpoint and turns the answer into the JSON object cut
 * from the model's text. SendChatCompletionAsync checks its inputs, builds a ClaudeRequestBody
 * from the config, writes it as JSON and hands PostRequest the parser ExtractContent. On the way
 * back ReadResponse turns the answer into a ClaudeResponse, FindTextBlock picks the text and
 * AIResponseJsonExtractor cuts out the object. A failure while reading the answer is logged and
 * ends as none instead of as an exception.
 */
#include "tools/stage_generation/chat_claude_service.h"

#include "engine/base/log.h"
#include "tools/stage_generation/chat_json.h"
#include "tools/stage_generation/chat_provider_config.h"
#include "tools/stage_generation/chat_request.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace quorvane {

namespace {

// Null and absent members read as none; a member of the wrong type is an error.
ClaudeResponse ReadResponse(const nlohmann::json& json) {
    ClaudeResponse response;
    if (!json.is_object())
        throw std::runtime_error("the answer is not a JSON object");
    const auto content = json.find("content");
    if (content == json.end() || content->is_null())
        return response;
    if (!content->is_array())
        throw std::runtime_error("\"content\" is not an array");
    // An empty array still gives a present but empty list; FindTextBlock returns none for both
    // that and absent content.
    response.content.emplace();
    // Every block is checked, so one malformed block fails the whole answer even when a usable
    // text block comes before it.
    for (const auto& item : *content) {
        if (!item.is_object())
            throw std::runtime_error("a content block is not an object");
        response.content->push_back({OptionalString(item, "type"), OptionalString(item, "text")});
    }
    return response;
}

// Parse errors, wrong member types and the errors thrown by ReadResponse all derive from
// std::exception and end in the one catch below. The key serves only to mask echoes of it in the
// logged answer.
std::optional<std::string> ExtractContent(std::string_view responseJson, std::string_view key) {
    try {
        const ClaudeResponse response = ReadResponse(nlohmann::json::parse(responseJson));
        const std::optional<std::string> text = ClaudeService::FindTextBlock(&response);
        if (!text || text->empty()) {
            log::Error("{}",
                       LoggedAnswerText(
                           "Claude response contains no text content\n" + std::string(responseJson), key));
            return std::nullopt;
        }
        return AIResponseJsonExtractor::ExtractJson(*text);
    } catch (const std::exception& error) {
        log::Error("{}", LoggedAnswerText(std::string("Failed to parse Claude response: ") + error.what() +
                                              "\n" + std::string(responseJson),
                                          key));
        return std::nullopt;
    }
}

}  // namespace

// The order of the checks decides the outcome: a missing config or key is logged and completes
// with none, and only after both are present does a missing prompt fail the completion with
// invalid_argument.
std::shared_ptr<ChatCompletion> ClaudeService::SendChatCompletionAsync(
    std::optional<std::string> prompt, std::optional<std::string> systemMessage) {
    if (_config == nullptr) {
        log::Error("Claude config is not assigned in AIProviderConfig");
        return ChatCompletion::Completed(std::nullopt);
    }
    const std::string key = _config->ApiKey();
    if (key.empty()) {
        log::Error("Claude API key is not set in ClaudeConfig");
        return ChatCompletion::Completed(std::nullopt);
    }
    if (!prompt)
        return ChatCompletion::Failed(
            std::make_exception_ptr(std::invalid_argument("the chat prompt is missing")));

    HttpPost post;
    post.url = EndpointUrl(_config->ApiHost(), ENDPOINT_PATH);
    post.body = WriteRequestJson(BuildRequestBody(*prompt, std::move(systemMessage)));
    post.headers = {
        {"Content-Type", "application/json"}, {"x-api-key", key}, {"anthropic-version", ANTHROPIC_VERSION}};
    post.timeoutSeconds = kRequestTimeoutSeconds;

    return PostRequest<std::string>(_http, post, "Claude API request failed: ", key, ExtractContent);
}

// Reads _config without a null check, so the caller must have made sure that it is set. For a
// thinking model the temperature stays empty, which keeps it out of the JSON under the default
// settings.
ClaudeRequestBody ClaudeService::BuildRequestBody(std::string_view prompt,
                                                  std::optional<std::string> systemMessage) const {
    ClaudeRequestBody body;
    body.model = _config->Model();
    body.max_tokens = _config->MaxTokens();
    body.system = std::move(systemMessage);
    body.messages.push_back({"user", std::string(prompt)});
    if (!_config->IsThinkingModel())
        body.temperature = _config->Temperature();
    return body;
}

// Each optional member brings its own leading comma, so leaving one out keeps the JSON valid.
// Without a system text, model "m", 100 tokens, prompt "hi" and temperature 0.7 give
// {"model":"m","max_tokens":100,"messages":[{"role":"user","content":"hi"}],"temperature":0.7}. A
// system text that is present but empty is still written.
std::string ClaudeService::WriteRequestJson(const ClaudeRequestBody& body,
                                            const ClaudeJsonSettings& settings) {
    const auto quoted = [](std::string_view text) { return "\"" + EscapeJsonString(text) + "\""; };
    std::string json = "{\"model\":" + quoted(body.model);
    json += ",\"max_tokens\":" + std::to_string(body.max_tokens);
    if (body.system)
        json += ",\"system\":" + quoted(*body.system);
    else if (!settings.leaveOutMissing)
        json += ",\"system\":null";
    json += ",\"messages\":[";
    for (std::size_t i = 0; i < body.messages.size(); ++i) {
        if (i > 0)
            json += ",";
        json += "{\"role\":" + quoted(body.messages[i].role) +
                ",\"content\":" + quoted(body.messages[i].content) + "}";
    }
    json += "]";
    if (body.temperature)
        json += ",\"temperature\":" + FormatJsonNumber(*body.temperature);
    else if (!settings.leaveOutMissing)
        json += ",\"temperature\":null";
    return json + "}";
}

std::optional<std::string> ClaudeService::FindTextBlock(const ClaudeResponse* response) {
    if (response == nullptr || !response->content)
        return std::nullopt;
    // The search ends at the first block of the type even if its text is missing; later text
    // blocks are not tried. A block without a type compares unequal and is passed over.
    for (const ClaudeContentBlock& block : *response->content)
        if (block.type == TEXT_BLOCK_TYPE)
            return block.text;
    return std::nullopt;
}

std::optional<std::string> ClaudeService::ExtractContentFromResponse(std::string_view responseJson) {
    return ExtractContent(responseJson, {});
}

}  // namespace quorvane
