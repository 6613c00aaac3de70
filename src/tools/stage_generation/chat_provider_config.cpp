/*
 * Turns the stored provider settings into what a request needs: a key, a host, a model id and at
 * last a chat service. Keys and hosts go through one lookup that runs at each call and caches
 * nothing, so a setter or a changed environment takes effect the next time they are asked for.
 * Validate and CreateService switch on the same provider but do not call each other: Validate logs
 * and returns false, while CreateService passes the config pointer on unchecked. A caller who
 * wants a logged reason for a missing config or key must therefore run Validate first.
 */
#include "tools/stage_generation/chat_provider_config.h"

#include "engine/base/log.h"
#include "tools/stage_generation/chat_claude_service.h"
#include "tools/stage_generation/chat_openai_service.h"

#include <cstdlib>
#include <stdexcept>

namespace quorvane {

namespace {

// The set value wins, then the environment, then `otherwise`. A variable that exists but is empty
// counts as unset: with no host set and QUORVANE_OPENAI_API_HOST empty, OpenAIConfig::ApiHost()
// still gives the public host.
std::string SetOrEnvironment(const std::string& set, const char* variable, const char* otherwise = "") {
    if (!set.empty())
        return set;
    const char* value = std::getenv(variable);
    // The null test must come first, since getenv gives null for an unknown variable. The result
    // is copied into a string, so later changes to the environment do not reach it.
    return value != nullptr && value[0] != '\0' ? value : otherwise;
}

}  // namespace

std::string OpenAIConfig::ApiKey() const {
    return SetOrEnvironment(_apiKey, API_KEY_VARIABLE);
}

std::string OpenAIConfig::ApiHost() const {
    return SetOrEnvironment(_apiHost, API_HOST_VARIABLE, DEFAULT_API_HOST);
}

std::string OpenAIConfig::Model() const {
    // Without a default label, a compiler that checks enum switches can point out a preset that
    // was added without its id.
    switch (_modelPreset) {
        case OpenAIModel::GPT4:
            return GPT4_MODEL;
        case OpenAIModel::GPT4Turbo:
            return GPT4_TURBO_MODEL;
        case OpenAIModel::GPT4o:
            return GPT4O_MODEL;
        case OpenAIModel::GPT4oMini:
            return GPT4O_MINI_MODEL;
        case OpenAIModel::GPT41:
            return GPT41_MODEL;
        case OpenAIModel::GPT41Mini:
            return GPT41_MINI_MODEL;
        case OpenAIModel::GPT41Nano:
            return GPT41_NANO_MODEL;
        case OpenAIModel::GPT5:
            return GPT5_MODEL;
        case OpenAIModel::GPT5Mini:
            return GPT5_MINI_MODEL;
        case OpenAIModel::GPT5Nano:
            return GPT5_NANO_MODEL;
        case OpenAIModel::GPT5Pro:
            return GPT5_PRO_MODEL;
        case OpenAIModel::GPT51:
            return GPT51_MODEL;
        case OpenAIModel::GPT52:
            return GPT52_MODEL;
        case OpenAIModel::GPT52Pro:
            return GPT52_PRO_MODEL;
        case OpenAIModel::GPT54:
            return GPT54_MODEL;
        case OpenAIModel::GPT55:
            return GPT55_MODEL;
        case OpenAIModel::O1:
            return O1_MODEL;
        case OpenAIModel::O1Mini:
            return O1_MINI_MODEL;
        case OpenAIModel::O3Mini:
            return O3_MINI_MODEL;
    }
    // Only a value outside the enum gets here; it is given the same id as the field's initial
    // preset.
    return GPT4_MODEL;
}

bool OpenAIConfig::IsReasoningModel() const {
    return _modelPreset == OpenAIModel::O1 || _modelPreset == OpenAIModel::O1Mini ||
           _modelPreset == OpenAIModel::O3Mini;
}

std::string ClaudeConfig::ApiKey() const {
    return SetOrEnvironment(_apiKey, API_KEY_VARIABLE);
}

std::string ClaudeConfig::ApiHost() const {
    return SetOrEnvironment(_apiHost, API_HOST_VARIABLE, DEFAULT_API_HOST);
}

std::string ClaudeConfig::Model() const {
    switch (_modelPreset) {
        case ClaudeModel::Claude35Sonnet:
            return CLAUDE_35_SONNET_MODEL;
        case ClaudeModel::Claude37Sonnet:
            return CLAUDE_37_SONNET_MODEL;
        case ClaudeModel::Claude4Opus:
            return CLAUDE_4_OPUS_MODEL;
        case ClaudeModel::Claude4Sonnet:
            return CLAUDE_4_SONNET_MODEL;
        case ClaudeModel::Claude46Opus:
            return CLAUDE_46_OPUS_MODEL;
        case ClaudeModel::Claude5Opus:
            return CLAUDE_5_OPUS_MODEL;
    }
    return CLAUDE_4_SONNET_MODEL;
}

std::unique_ptr<IAIChatService> AIProviderConfig::CreateService(HttpClient& http) const {
    switch (_provider) {
        case AIProvider::Claude:
            // The service is built over a raw config pointer and a client reference and owns
            // neither, so both must outlive it.
            return std::make_unique<ClaudeService>(_claudeConfig.Get(), http);
        case AIProvider::OpenAI:
            return std::make_unique<OpenAIService>(_openAIConfig.Get(), http);
    }
    // An enum class can hold a number with no enumerator: a provider of 2 ends here as "AI
    // provider 2 is not known".
    throw std::out_of_range("AI provider " + std::to_string(static_cast<int>(_provider)) + " is not known");
}

bool AIProviderConfig::Validate() const {
    // Only the chosen provider is examined, so the other one may lack its config or key.
    switch (_provider) {
        case AIProvider::OpenAI:
            if (_openAIConfig.Get() == nullptr) {
                log::Error("OpenAI config is not assigned in AIProviderConfig");
                return false;
            }
            if (_openAIConfig->ApiKey().empty()) {
                log::Error("OpenAI API key is not set");
                return false;
            }
            return true;
        case AIProvider::Claude:
            if (_claudeConfig.Get() == nullptr) {
                log::Error("Claude config is not assigned in AIProviderConfig");
                return false;
            }
            if (_claudeConfig->ApiKey().empty()) {
                log::Error("Claude API key is not set");
                return false;
            }
            return true;
    }
    log::Error("Unknown AI provider: {}", static_cast<int>(_provider));
    return false;
}

}  // namespace quorvane
