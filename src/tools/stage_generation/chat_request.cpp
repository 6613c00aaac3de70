#include "tools/stage_generation/chat_request.h"

#include "engine/base/log.h"
#include "tools/stage_generation/chat_json.h"

#include <fmt/format.h>

namespace quorvane {

namespace {

std::string RequestErrorText(const HttpResponse& response) {
    if (!response.error.empty())
        return response.error;
    return fmt::format("HTTP status {}", response.status);
}

}  // namespace

std::string BearerToken(std::string_view key) {
    return "Bearer " + std::string(key);
}

std::string EndpointUrl(std::string_view host, std::string_view path) {
    while (!host.empty() && host.back() == '/')
        host.remove_suffix(1);
    return std::string(host) + std::string(path);
}

bool RequestSucceeded(const HttpResponse& response, std::string_view failurePrefix, std::string_view key) {
    if (response.Ok())
        return true;
    log::Error(
        "{}",
        RedactSecret(std::string(failurePrefix) + RequestErrorText(response) + "\n" + response.body, key));
    return false;
}

void ReportUnstartedRequest(std::string_view failurePrefix) {
    log::Error("{}the request could not be started\n", failurePrefix);
}

}  // namespace quorvane
