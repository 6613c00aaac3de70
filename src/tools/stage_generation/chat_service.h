#pragma once
// The one way the stage generation tools talk to a language model: a prompt and a system text go in, and
// the JSON object held in the model's answer comes out (IAIChatService). The configured provider makes
// the service (AIProviderConfig::CreateService, chat_provider_config.h).
//
// A request is a ChatCompletion shared by the service and its caller (RequestCompletion, chat_request.h). A
// routine waits for it as for any operation:
//
//     auto completion = service->SendChatCompletionAsync(prompt, OpenAIService::DEFAULT_SYSTEM_MESSAGE);
//     co_await completion;
//     if (const auto& json = completion->Get()) ...

#include "tools/stage_generation/chat_request.h"

#include <memory>
#include <optional>
#include <string>

namespace quorvane {

// The JSON object text cut out of the model's answer.
using ChatCompletion = RequestCompletion<std::string>;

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
