/*
 * Settles a chat completion with either a result or an exception; Get returns the one or rethrows
 * the other, and a completion that is not done yet gives an empty result.
 */
#include "tools/stage_generation/chat_service.h"

namespace quorvane {

std::shared_ptr<ChatCompletion> ChatCompletion::Completed(std::optional<std::string> json) {
    auto completion = std::make_shared<ChatCompletion>();
    completion->Finish(std::move(json));
    return completion;
}

std::shared_ptr<ChatCompletion> ChatCompletion::Failed(std::exception_ptr failure) {
    auto completion = std::make_shared<ChatCompletion>();
    completion->Fail(std::move(failure));
    return completion;
}

const std::optional<std::string>& ChatCompletion::Get() const {
    if (_failure)
        std::rethrow_exception(_failure);
    return _result;
}

void ChatCompletion::Finish(std::optional<std::string> json) {
    _result = std::move(json);
    _done = true;
    // Replaces the held request with an empty one, so a completion that is done no longer keeps
    // it.
    _request = HttpRequest();
}

void ChatCompletion::Fail(std::exception_ptr failure) {
    _failure = std::move(failure);
    _done = true;
    _request = HttpRequest();
}

}  // namespace quorvane
