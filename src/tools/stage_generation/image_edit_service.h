#pragma once
// The client of the OpenAI API's image-edit endpoint: one PNG picture and a prompt go in, the edited
// picture's bytes come out.
//
// The body is compact JSON: "model", "images" (one data address of the picture), "prompt", "quality",
// "output_format" and "size", in that order, every string escaped. A request waits at most
// TIMEOUT_SECONDS. Like the chat clients, it never throws for a failed request: every failure is logged
// and completes with no result; a missing prompt fails the completion instead. The key is the
// developer's own (OpenAIConfig::API_KEY_VARIABLE) and is never logged.

#include "tools/stage_generation/chat_request.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

class OpenAIConfig;

enum class ImageQuality { Low = 0, Medium = 1, High = 2 };
enum class ImageOutputFormat { Png = 0, Webp = 1, Jpeg = 2 };
enum class ImageGenerationSize { Size1024 = 0, Size2048 = 1 };

// The texts the service expects; a value outside its list gives the last resort of each ("high", "png",
// "1024x1024").
struct ImageEnumExtensions {
    static std::string ToApiString(ImageQuality quality);
    static std::string ToApiString(ImageOutputFormat format);
    static std::string ToApiString(ImageGenerationSize size);
};

struct ImageEditResult {
    std::vector<std::uint8_t> ImageBytes;
    std::string OutputFormat;  // as the service reports it; may be empty
};

struct ImageEditData {
    std::optional<std::string> b64_json;
    std::optional<std::string> output_format;
};

// Only the members read; the answer's others are ignored.
struct ImageEditResponse {
    std::int64_t created = 0;
    std::optional<std::vector<ImageEditData>> data;
};

// One image edit in flight, as a chat request is.
using ImageEditCompletion = RequestCompletion<ImageEditResult>;

class OpenAIImageService {
  public:
    static constexpr const char* ENDPOINT_PATH = "/v1/images/edits";
    static constexpr const char* MODEL = "gpt-image-2";
    static constexpr const char* DATA_URL_PREFIX = "data:image/png;base64,";
    static constexpr double TIMEOUT_SECONDS = 300;

    // `apiHost` is the service's scheme and host (OpenAIConfig::ApiHost).
    OpenAIImageService(std::string apiKey, HttpClient& http, std::string apiHost);
    // With the key and the address of the chat service's config, the key as it is now.
    OpenAIImageService(const OpenAIConfig& config, HttpClient& http);

    std::shared_ptr<ImageEditCompletion> SendImageEditAsync(const std::vector<std::uint8_t>& imagePng,
                                                            std::optional<std::string> prompt,
                                                            std::string_view quality = "high",
                                                            std::string_view outputFormat = "png",
                                                            std::string_view size = "1024x1024");

    static std::string BuildRequestJson(std::string_view prompt, std::string_view dataUrl,
                                        std::string_view quality, std::string_view outputFormat,
                                        std::string_view size);
    static std::string EscapeJson(std::string_view value);
    // The first image of the answer, decoded; none, logged, when there is none or it cannot be read.
    static std::optional<ImageEditResult> ParseResponse(std::string_view responseJson);

    // How long a request may take; TIMEOUT_SECONDS unless a tool says otherwise.
    void SetTimeoutSeconds(double seconds) { _timeoutSeconds = seconds; }

  private:
    std::string _apiKey;
    HttpClient& _http;
    std::string _apiHost;
    double _timeoutSeconds = TIMEOUT_SECONDS;
};

}  // namespace quorvane
