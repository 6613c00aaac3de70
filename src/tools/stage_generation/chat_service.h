#pragma once
// The one way the stage generation tools talk to a language model: a prompt and a system text go in, and
// the JSON object held in the model's answer comes out (IAIChatService). The configured provider makes
// the service (AIProviderConfig::CreateService, chat_provider_config.h).
//
// A request is a ChatCompletion shared by the service and its caller. It is done once the answer was read
// or the request failed, on the main thread, while the platform polls its HTTP client once a frame. A
// routine waits for it as for any operation:
//
//     auto completion = service->SendChatCompletionAsync(prompt, OpenAIService::DEFAULT_SYSTEM_MESSAGE);
//     co_await completion;
//     if (const auto& json = completion->Get()) ...

#include "engine/platform/http_client.h"

#include <exception>
#include <memory>
#include <optional>
#include <string>

namespace quorvane {

class ChatCompletion {
  public:
    // Already done with this result, for a service that answers without asking anyone.
    static std::shared_ptr<ChatCompletion> Completed(std::optional<std::string> json);
    // Already failed: the request could not be made at all.
    static std::shared_ptr<ChatCompletion> Failed(std::exception_ptr failure);

    bool IsDone() const { return _done; }
    // The JSON object text cut out of the model's answer; none while not done and when anything failed
    // (every failure was logged).
    const std::optional<std::string>& Result() const { return _result; }
    // The error of a request that could not be made at all (a missing prompt); null otherwise.
    std::exception_ptr Failure() const { return _failure; }
    // Result(), or the failure rethrown.
    const std::optional<std::string>& Get() const;

    // For the services: the request this completion waits for. Dropping the completion cancels it.
    void Hold(HttpRequest request) { _request = std::move(request); }
    void Finish(std::optional<std::string> json);
    void Fail(std::exception_ptr failure);

  private:
    bool _done = false;
    std::optional<std::string> _result;
    std::exception_ptr _failure;
    HttpRequest _request;
};

class IAIChatService {
  public:
    virtual ~IAIChatService() = default;
    // Sends the prompt under the system text. A failed request never throws: it is logged and completes
    // with no result. A missing prompt fails the completion instead (so does a missing system text for a
    // service that needs one).
    virtual std::shared_ptr<ChatCompletion> SendChatCompletionAsync(
        std::optional<std::string> prompt, std::optional<std::string> systemMessage) = 0;
};

}  // namespace quorvane
