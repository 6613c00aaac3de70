/*
 * Registers the chat configuration kinds with their content folders and checks the number ranges
 * of the OpenAI and Claude configs. CheckChatRules gathers what it finds into a list, so one bad
 * record does not hide the next.
 */
#include "engine/content/content_database.h"
#include "engine/content/content_error.h"
#include "engine/content/kind_registry.h"
#include "engine/content/record_binding.h"
#include "tools/stage_generation/chat_provider_config.h"

#include <cmath>

namespace quorvane {

void RegisterChatKinds(KindRegistry& kinds) {
    kinds.Register<OpenAIConfig>();
    kinds.AddFolder<OpenAIConfig>("openai_configs");
    kinds.Register<ClaudeConfig>();
    kinds.AddFolder<ClaudeConfig>("claude_configs");
    kinds.Register<AIProviderConfig>();
    kinds.AddFolder<AIProviderConfig>("ai_provider_configs");
}

namespace {

// Works for any config type with Temperature and MaxTokens. One config can add two errors, one for
// each member.
template <class Config>
void CheckConfigs(const ContentDatabase& content, std::vector<ContentError>& errors) {
    for (const Config* config : content.All<Config>()) {
        const std::string file(content.FileOf(config));
        // NaN fails both comparisons and would slip through without the isfinite test. The limits
        // themselves pass: 2 is accepted, 2.1 is reported.
        if (!std::isfinite(config->Temperature()) || config->Temperature() < 0 || config->Temperature() > 2)
            errors.push_back(
                {ContentErrorKind::OutOfRange, file, "temperature", "a temperature lies from 0 to 2"});
        if (config->MaxTokens() < 1)
            errors.push_back(
                {ContentErrorKind::OutOfRange, file, "maxTokens", "an answer needs at least one token"});
    }
}

}  // namespace

// The temperature is checked even for models whose requests leave it out.
std::vector<ContentError> CheckChatRules(const ContentDatabase& content) {
    std::vector<ContentError> errors;
    CheckConfigs<OpenAIConfig>(content, errors);
    CheckConfigs<ClaudeConfig>(content, errors);
    return errors;
}

}  // namespace quorvane

// A tool may write a config back; its key and address never go with it.
QUORVANE_BIND_RECORD(quorvane::OpenAIConfig);
QUORVANE_BIND_RECORD(quorvane::ClaudeConfig);
