/*
 * Sends a system text and a prompt to the OpenAI endpoint and returns the JSON object cut from the
 * first choice's message. SendChatCompletionAsync validates its inputs, has BuildRequestJson write
 * the body straight from the config, and passes ExtractContent to PostRequest as the parser.
 * ReadResponse checks the shape of the answer before ExtractContent looks at any choice, and
 * errors thrown on that path are caught, logged with the key masked and returned as none.
 */
#include "tools/stage_generation/chat_openai_service.h"

#include "engine/base/log.h"
#include "tools/stage_generation/chat_json.h"
#include "tools/stage_generation/chat_provider_config.h"
#include "tools/stage_generation/chat_request.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace quorvane {

namespace {

// Null and absent members read as none; a member of the wrong type is an error.
OpenAIResponse ReadResponse(const nlohmann::json& json) {
    OpenAIResponse response;
    if (!json.is_object())
        throw std::runtime_error("the answer is not a JSON object");
    const auto choices = json.find("choices");
    if (choices == json.end() || choices->is_null())
        return response;
    if (!choices->is_array())
        throw std::runtime_error("\"choices\" is not an array");
    response.choices.emplace();
    for (const auto& item : *choices) {
        // The choice is added before its message is looked at, so one without a message keeps its
        // place as an empty entry. The front of the list is therefore the answer's own first
        // choice, not the first usable one.
        OpenAIChoice& choice = response.choices->emplace_back();
        if (!item.is_object())
            throw std::runtime_error("a choice is not an object");
        // All choices are checked although only the first is used, so a malformed second choice
        // fails the whole answer.
        const auto message = item.find("message");
        if (message == item.end() || message->is_null())
            continue;
        if (!message->is_object())
            throw std::runtime_error("a choice's \"message\" is not an object");
        choice.message.emplace();
        const auto content = message->find("content");
        if (content != message->end() && !content->is_null())
            choice.message->content = content->get<std::string>();
    }
    return response;
}

std::optional<std::string> ExtractContent(std::string_view responseJson, std::string_view key) {
    try {
        const OpenAIResponse response = ReadResponse(nlohmann::json::parse(responseJson));
        if (!response.choices || response.choices->empty()) {
            log::Error("OpenAI response contains no choices");
            return std::nullopt;
        }
        const OpenAIChoice& first = response.choices->front();
        // Thrown inside the try on purpose of reaching the catch below, which logs the answer
        // along with the reason. An empty text is let through here and gives none in ExtractJson,
        // as it holds no braces.
        if (!first.message || !first.message->content)
            throw std::runtime_error("the first choice holds no message text");
        return AIResponseJsonExtractor::ExtractJson(*first.message->content);
    } catch (const std::exception& error) {
        log::Error("{}", LoggedAnswerText(std::string("Failed to parse OpenAI response: ") + error.what() +
                                              "\n" + std::string(responseJson),
                                          key));
        return std::nullopt;
    }
}

}  // namespace

// A missing config or key is logged and completes with none before the texts are looked at. After
// that both texts are required, unlike in the Claude client, where the system text may be absent;
// when both are missing, the error names the prompt.
std::shared_ptr<ChatCompletion> OpenAIService::SendChatCompletionAsync(
    std::optional<std::string> prompt, std::optional<std::string> systemMessage) {
    if (_config == nullptr) {
        log::Error("OpenAI config is not assigned in AIProviderConfig");
        return ChatCompletion::Completed(std::nullopt);
    }
    const std::string key = _config->ApiKey();
    if (key.empty()) {
        log::Error("OpenAI API key is not set in OpenAIConfig");
        return ChatCompletion::Completed(std::nullopt);
    }
    if (!prompt || !systemMessage)
        return ChatCompletion::Failed(std::make_exception_ptr(std::invalid_argument(
            !prompt ? "the chat prompt is missing" : "the chat system text is missing")));

    HttpPost post;
    post.url = EndpointUrl(_config->ApiHost(), ENDPOINT_PATH);
    post.body = BuildRequestJson(*prompt, *systemMessage);
    post.headers = {{"Content-Type", "application/json"}, {"Authorization", BearerToken(key)}};
    post.timeoutSeconds = kRequestTimeoutSeconds;

    return PostRequest<std::string>(_http, post, "OpenAI API request failed: ", key, ExtractContent);
}

// Needs a non-null _config, which SendChatCompletionAsync checks first. The strings are escaped
// one by one because the body is joined by hand: a prompt of say "hi" with its quotes arrives as
// say \"hi\". For a reasoning model the temperature is left out, and the comma before each later
// member keeps the JSON valid either way.
std::string OpenAIService::BuildRequestJson(std::string_view prompt, std::string_view systemMessage) const {
    std::string body = "{\"model\":\"" + EscapeJson(_config->Model()) + "\",\"messages\":[";
    body += "{\"role\":\"system\",\"content\":\"" + EscapeJson(systemMessage) + "\"},";
    body += "{\"role\":\"user\",\"content\":\"" + EscapeJson(prompt) + "\"}]";
    if (!_config->IsReasoningModel())
        body += ",\"temperature\":" + FormatJsonNumber(_config->Temperature());
    body += ",\"max_completion_tokens\":" + std::to_string(_config->MaxTokens()) + "}";
    return body;
}

std::string OpenAIService::EscapeJson(std::string_view value) {
    return EscapeJsonString(value);
}

// Runs the same parsing as a live request but passes no key, so a logged answer is shortened
// without any masking.
std::optional<std::string> OpenAIService::ExtractContentFromResponse(std::string_view responseJson) {
    return ExtractContent(responseJson, {});
}

}  // namespace quorvane
