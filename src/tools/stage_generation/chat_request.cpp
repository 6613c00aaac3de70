#include "tools/stage_generation/chat_request.h"

#include "tools/stage_generation/chat_json.h"

#include <fmt/format.h>

namespace quorvane {

std::string BearerToken(std::string_view key) {
    return "Bearer " + std::string(key);
}

std::string EndpointUrl(std::string_view host, std::string_view path) {
    while (!host.empty() && host.back() == '/')
        host.remove_suffix(1);
    return std::string(host) + std::string(path);
}

std::string RequestErrorText(const HttpResponse& response) {
    if (!response.error.empty())
        return response.error;
    return fmt::format("HTTP status {}", response.status);
}

std::string RequestFailureLine(std::string_view prefix, const HttpResponse& response, std::string_view key) {
    return RedactSecret(std::string(prefix) + RequestErrorText(response) + "\n" + response.body, key);
}

}  // namespace quorvane
