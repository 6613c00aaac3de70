/*
 * Holds the untemplated steps of PostRequest: joining the address, deciding whether the key may go
 * there, and logging each way a request can fail. The address check works on the URL's text alone
 * and runs before anything is sent. Messages that quote an address, an error or an answer pass
 * through LoggedAnswerText with the key, since each of them could echo it.
 */
#include "tools/stage_generation/chat_request.h"

#include "engine/base/log.h"
#include "tools/stage_generation/chat_json.h"

#include <fmt/format.h>

#include <algorithm>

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
        "{}", LoggedAnswerText(std::string(failurePrefix) + RequestErrorText(response) + "\n" + response.body,
                               key));
    return false;
}

bool KeyMayGoTo(std::string_view url) {
    const bool secure = url.starts_with("https://");
    if (!secure && !url.starts_with("http://"))
        return false;
    const std::string_view rest = url.substr(secure ? 8 : 7);
    const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    const bool plain = std::all_of(authority.begin(), authority.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte > ' ' && byte < 0x7f && c != '@' && c != '\\';
    });
    if (authority.empty() || !plain || authority.front() == ':')
        return false;
    if (secure)
        return true;
    // The host without its port; an IPv6 address keeps its brackets.
    const std::size_t colon = authority.front() == '[' ? authority.find("]:") : authority.rfind(':');
    // "localhost:8080" is cut at its last colon. "[::1]:8080" is cut after the bracket: "]:" is
    // found at 4, and 4 + 1 characters leave "[::1]".
    const std::string_view host = colon == std::string_view::npos
                                      ? authority
                                      : authority.substr(0, colon + (authority.front() == '[' ? 1 : 0));
    return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}

void ReportRefusedAddress(std::string_view failurePrefix, std::string_view url, std::string_view key) {
    log::Error("{}",
               LoggedAnswerText(fmt::format("{}the key goes only over https, or over plain http to this "
                                            "machine, and not to {}",
                                            failurePrefix, url),
                                key));
}

void ReportUnstartedRequest(std::string_view failurePrefix) {
    log::Error("{}the request could not be started\n", failurePrefix);
}

}  // namespace quorvane
