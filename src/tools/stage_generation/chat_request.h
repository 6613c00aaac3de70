#pragma once
// What the chat and image clients share around one request: posting it, telling why it failed, and
// keeping the key out of whatever they log.

#include "engine/platform/http_client.h"

#include <string>
#include <string_view>

namespace quorvane {

// "Bearer " and the key, for the Authorization header.
std::string BearerToken(std::string_view key);
// The service's address joined with the endpoint's path.
std::string EndpointUrl(std::string_view host, std::string_view path);
// Why a request that ended was not a success: the transport's error, else the answer's status.
std::string RequestErrorText(const HttpResponse& response);
// "<prefix><error>\n<body>", with the key masked wherever the error or the answer echoes it.
std::string RequestFailureLine(std::string_view prefix, const HttpResponse& response, std::string_view key);

}  // namespace quorvane
