#include "engine/content/kind_registry.h"
#include "engine/content/record_binding.h"
#include "tools/stage_generation/chat_provider_config.h"

namespace quorvane {

void RegisterChatKinds(KindRegistry& kinds) {
    kinds.Register<OpenAIConfig>();
    kinds.AddFolder<OpenAIConfig>("openai_configs");
    kinds.Register<ClaudeConfig>();
    kinds.AddFolder<ClaudeConfig>("claude_configs");
    kinds.Register<AIProviderConfig>();
    kinds.AddFolder<AIProviderConfig>("ai_provider_configs");
}

}  // namespace quorvane

// A tool may write a config back; its key never goes with it.
QUORVANE_BIND_RECORD(quorvane::OpenAIConfig);
QUORVANE_BIND_RECORD(quorvane::ClaudeConfig);
