/*
 * Sends a picture and a prompt to an image edit endpoint and turns the JSON answer into image
 * bytes. SendImageEditAsync checks its input, builds the request body with the picture embedded as
 * Base64 text, and hands PostRequest the Parse function for the answer. Parse reads the JSON into
 * a response structure, decodes the first image and reports trouble as a log entry and an empty
 * result, not as an exception. ParseResponse runs the same parsing on a given text without a
 * request.
 */
#include "tools/stage_generation/image_edit_service.h"

#include "engine/base/log.h"
#include "tools/stage_generation/chat_json.h"
#include "tools/stage_generation/chat_provider_config.h"
#include "tools/stage_generation/chat_request.h"
#include "tools/stage_generation/image_base64.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace quorvane {

// The three overloads give the words the request body carries. Their switches have no default
// case; the return after each one covers values outside the enumerators, such as a cast integer.
std::string ImageEnumExtensions::ToApiString(ImageQuality quality) {
    switch (quality) {
        case ImageQuality::Low:
            return "low";
        case ImageQuality::Medium:
            return "medium";
        case ImageQuality::High:
            return "high";
    }
    return "high";
}

std::string ImageEnumExtensions::ToApiString(ImageOutputFormat format) {
    switch (format) {
        case ImageOutputFormat::Png:
            return "png";
        case ImageOutputFormat::Webp:
            return "webp";
        case ImageOutputFormat::Jpeg:
            return "jpeg";
    }
    return "png";
}

std::string ImageEnumExtensions::ToApiString(ImageGenerationSize size) {
    switch (size) {
        case ImageGenerationSize::Size1024:
            return "1024x1024";
        case ImageGenerationSize::Size2048:
            return "2048x2048";
    }
    return "1024x1024";
}

namespace {

// Null and absent members read as none; a member of the wrong type is an error.
ImageEditResponse ReadResponse(const nlohmann::json& json) {
    // Problems of form are thrown from here and end in Parse's catch block, so this function needs
    // no logging of its own.
    ImageEditResponse response;
    if (!json.is_object())
        throw std::runtime_error("the answer is not a JSON object");
    if (const auto created = json.find("created"); created != json.end() && !created->is_null())
        response.created = created->get<std::int64_t>();
    // A missing or null "data" leaves response.data unset, while an empty array gives an engaged
    // but empty list. Parse treats both as an answer without images.
    const auto data = json.find("data");
    if (data == json.end() || data->is_null())
        return response;
    if (!data->is_array())
        throw std::runtime_error("\"data\" is not an array");
    // The optional must hold a list before the loop can append to it through the arrow operator.
    response.data.emplace();
    for (const auto& item : *data) {
        if (!item.is_object())
            throw std::runtime_error("an image is not an object");
        response.data->push_back({OptionalString(item, "b64_json"), OptionalString(item, "output_format")});
    }
    return response;
}

// The key takes no part in parsing; it is only passed on to LoggedAnswerText when an answer is
// reported as unreadable.
std::optional<ImageEditResult> Parse(std::string_view responseJson, std::string_view key) {
    try {
        const ImageEditResponse response = ReadResponse(nlohmann::json::parse(responseJson));
        if (!response.data || response.data->empty()) {
            log::Error("OpenAI Image Edit response contains no data");
            return std::nullopt;
        }
        // Later images in the answer are ignored. The reference points into response, which lives
        // until the end of this try block.
        const ImageEditData& first = response.data->front();
        if (!first.b64_json)
            throw std::runtime_error("the first image has no \"b64_json\"");
        std::optional<std::vector<std::uint8_t>> bytes = DecodeBase64(*first.b64_json);
        if (!bytes)
            throw std::runtime_error("the image is not valid Base64");
        // A missing output format does not fail the parse; it becomes an empty string.
        return ImageEditResult{std::move(*bytes), first.output_format.value_or("")};
    } catch (const std::exception& error) {
        // The text goes in as an argument to "{}" rather than as the format itself, because a JSON
        // answer is full of braces that would be read as placeholders.
        log::Error("{}", LoggedAnswerText(std::string("Failed to parse OpenAI Image Edit response: ") +
                                              error.what() + "\n" + std::string(responseJson),
                                          key));
        return std::nullopt;
    }
}

}  // namespace

OpenAIImageService::OpenAIImageService(std::string apiKey, HttpClient& http, std::string apiHost)
    : _apiKey(std::move(apiKey)), _http(http), _apiHost(std::move(apiHost)) {}

// The config is read here, at construction, and its key and host go through the other constructor.
OpenAIImageService::OpenAIImageService(const OpenAIConfig& config, HttpClient& http)
    : OpenAIImageService(config.ApiKey(), http, config.ApiHost()) {}

// Problems found before sending come back through the returned completion too. A missing API key
// is logged and completes with no result, while a missing prompt completes as failed with
// invalid_argument. The key is checked first, so when both are missing the caller sees the empty
// result. A prompt that is present but empty is sent.
std::shared_ptr<ImageEditCompletion> OpenAIImageService::SendImageEditAsync(
    const std::vector<std::uint8_t>& imagePng, std::optional<std::string> prompt, std::string_view quality,
    std::string_view outputFormat, std::string_view size) {
    if (_apiKey.empty()) {
        log::Error("OpenAI API key is not set");
        return ImageEditCompletion::Completed(std::nullopt);
    }
    if (!prompt)
        return ImageEditCompletion::Failed(
            std::make_exception_ptr(std::invalid_argument("the image edit prompt is missing")));

    HttpPost post;
    post.url = EndpointUrl(_apiHost, ENDPOINT_PATH);
    // Base64 turns every three bytes into four characters, so a 3 MB picture adds about 4 MB of
    // text to the body.
    post.body =
        BuildRequestJson(*prompt, DATA_URL_PREFIX + EncodeBase64(imagePng), quality, outputFormat, size);
    post.headers = {{"Content-Type", "application/json"}, {"Authorization", BearerToken(_apiKey)}};
    post.timeoutSeconds = _timeoutSeconds;

    // Parse has the signature PostRequest expects for turning the answer text into a result, with
    // the API key as its second argument.
    return PostRequest<ImageEditResult>(_http, post, "OpenAI Image Edit request failed: ", _apiKey, Parse);
}

// Expects raw texts: each value is escaped and quoted here, so escaping one beforehand would do it
// twice. The picture goes in as the single entry of the "images" array.
std::string OpenAIImageService::BuildRequestJson(std::string_view prompt, std::string_view dataUrl,
                                                 std::string_view quality, std::string_view outputFormat,
                                                 std::string_view size) {
    const auto quoted = [](std::string_view text) { return "\"" + EscapeJsonString(text) + "\""; };
    return "{\"model\":" + quoted(MODEL) + ",\"images\":[{\"image_url\":" + quoted(dataUrl) +
           "}],\"prompt\":" + quoted(prompt) + ",\"quality\":" + quoted(quality) +
           ",\"output_format\":" + quoted(outputFormat) + ",\"size\":" + quoted(size) + "}";
}

std::string OpenAIImageService::EscapeJson(std::string_view value) {
    return EscapeJsonString(value);
}

std::optional<ImageEditResult> OpenAIImageService::ParseResponse(std::string_view responseJson) {
    return Parse(responseJson, {});
}

}  // namespace quorvane
