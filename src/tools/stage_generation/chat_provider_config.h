#pragma once
// Which language model the stage generation tools ask, and how (content/ai_provider_configs/,
// content/openai_configs/, content/claude_configs/).
//
// A service's API key and address are the developer's own settings and never content: each is read from
// the environment (QUORVANE_OPENAI_API_KEY and QUORVANE_OPENAI_API_HOST, QUORVANE_CLAUDE_API_KEY and
// QUORVANE_CLAUDE_API_HOST) each time it is asked for, unless a tool set it, the address defaulting to the
// service's public host. Neither is written with the record, and the key is never logged. Content that
// names a key or an address is refused as an unknown field, so that no content file can send a key
// elsewhere.

#include "engine/content/ref.h"

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <memory>
#include <string>
#include <vector>

namespace quorvane {

class ContentDatabase;
class HttpClient;
class IAIChatService;
class KindRegistry;
struct ContentError;

enum class AIProvider { OpenAI = 0, Claude = 1 };
BOOST_DESCRIBE_ENUM(AIProvider, OpenAI, Claude)

enum class OpenAIModel {
    GPT4 = 0,
    GPT4Turbo = 1,
    GPT4o = 2,
    GPT4oMini = 3,
    GPT41 = 4,
    GPT41Mini = 5,
    GPT41Nano = 6,
    GPT5 = 7,
    GPT5Mini = 8,
    GPT5Nano = 9,
    GPT5Pro = 10,
    GPT51 = 11,
    GPT52 = 12,
    GPT52Pro = 13,
    GPT54 = 14,
    GPT55 = 15,
    O1 = 16,
    O1Mini = 17,
    O3Mini = 18,
};
BOOST_DESCRIBE_ENUM(OpenAIModel, GPT4, GPT4Turbo, GPT4o, GPT4oMini, GPT41, GPT41Mini, GPT41Nano, GPT5,
                    GPT5Mini, GPT5Nano, GPT5Pro, GPT51, GPT52, GPT52Pro, GPT54, GPT55, O1, O1Mini, O3Mini)

enum class ClaudeModel {
    Claude35Sonnet = 0,
    Claude37Sonnet = 1,
    Claude4Opus = 2,
    Claude4Sonnet = 3,
    Claude46Opus = 4,
    Claude5Opus = 5,
};
BOOST_DESCRIBE_ENUM(ClaudeModel, Claude35Sonnet, Claude37Sonnet, Claude4Opus, Claude4Sonnet, Claude46Opus,
                    Claude5Opus)

class OpenAIConfig {
  public:
    static constexpr const char* GPT4_MODEL = "gpt-4";
    static constexpr const char* GPT4_TURBO_MODEL = "gpt-4-turbo";
    static constexpr const char* GPT4O_MODEL = "gpt-4o";
    static constexpr const char* GPT4O_MINI_MODEL = "gpt-4o-mini";
    static constexpr const char* GPT41_MODEL = "gpt-4.1";
    static constexpr const char* GPT41_MINI_MODEL = "gpt-4.1-mini";
    static constexpr const char* GPT41_NANO_MODEL = "gpt-4.1-nano";
    static constexpr const char* GPT5_MODEL = "gpt-5";
    static constexpr const char* GPT5_MINI_MODEL = "gpt-5-mini";
    static constexpr const char* GPT5_NANO_MODEL = "gpt-5-nano";
    static constexpr const char* GPT5_PRO_MODEL = "gpt-5-pro";
    static constexpr const char* GPT51_MODEL = "gpt-5.1";
    static constexpr const char* GPT52_MODEL = "gpt-5.2";
    static constexpr const char* GPT52_PRO_MODEL = "gpt-5.2-pro";
    static constexpr const char* GPT54_MODEL = "gpt-5.4";
    static constexpr const char* GPT55_MODEL = "gpt-5.5";
    static constexpr const char* O1_MODEL = "o1";
    static constexpr const char* O1_MINI_MODEL = "o1-mini";
    static constexpr const char* O3_MINI_MODEL = "o3-mini";
    static constexpr const char* API_KEY_VARIABLE = "QUORVANE_OPENAI_API_KEY";
    static constexpr const char* API_HOST_VARIABLE = "QUORVANE_OPENAI_API_HOST";
    static constexpr const char* DEFAULT_API_HOST = "https://api.openai.com";

    const std::string& Guid() const { return _guid; }
    // The key a tool set, else the environment's at this moment; empty when neither has one.
    std::string ApiKey() const;
    void SetApiKey(std::string key) { _apiKey = std::move(key); }
    OpenAIModel ModelPreset() const { return _modelPreset; }
    float Temperature() const { return _temperature; }
    int MaxTokens() const { return _maxTokens; }
    // The model id sent to the service; "gpt-4" for a preset outside the list.
    std::string Model() const;
    // Reasoning models take no temperature.
    bool IsReasoningModel() const;
    // The service's scheme and host: the one a tool set, else the environment's at this moment, else the
    // public host.
    std::string ApiHost() const;
    void SetApiHost(std::string host) { _apiHost = std::move(host); }

    std::string _guid;
    OpenAIModel _modelPreset = OpenAIModel::GPT4;
    float _temperature = 0.7f;
    int _maxTokens = 4000;
    BOOST_DESCRIBE_CLASS(OpenAIConfig, (), (_guid, _modelPreset, _temperature, _maxTokens), (), ())

  private:
    std::string _apiKey;
    std::string _apiHost;
};

class ClaudeConfig {
  public:
    static constexpr const char* CLAUDE_35_SONNET_MODEL = "claude-3-5-sonnet-latest";
    static constexpr const char* CLAUDE_37_SONNET_MODEL = "claude-3-7-sonnet-latest";
    static constexpr const char* CLAUDE_4_OPUS_MODEL = "claude-opus-4-0";
    static constexpr const char* CLAUDE_4_SONNET_MODEL = "claude-sonnet-4-6";
    static constexpr const char* CLAUDE_46_OPUS_MODEL = "claude-opus-4-6";
    static constexpr const char* CLAUDE_5_OPUS_MODEL = "claude-opus-5";
    static constexpr const char* API_KEY_VARIABLE = "QUORVANE_CLAUDE_API_KEY";
    static constexpr const char* API_HOST_VARIABLE = "QUORVANE_CLAUDE_API_HOST";
    static constexpr const char* DEFAULT_API_HOST = "https://api.anthropic.com";

    const std::string& Guid() const { return _guid; }
    // The key a tool set, else the environment's at this moment; empty when neither has one.
    std::string ApiKey() const;
    void SetApiKey(std::string key) { _apiKey = std::move(key); }
    ClaudeModel ModelPreset() const { return _modelPreset; }
    float Temperature() const { return _temperature; }
    int MaxTokens() const { return _maxTokens; }
    // The model id sent to the service; "claude-sonnet-4-6" for a preset outside the list.
    std::string Model() const;
    // Thinking models take no temperature.
    bool IsThinkingModel() const { return _modelPreset == ClaudeModel::Claude5Opus; }
    // The service's scheme and host: the one a tool set, else the environment's at this moment, else the
    // public host.
    std::string ApiHost() const;
    void SetApiHost(std::string host) { _apiHost = std::move(host); }

    std::string _guid;
    ClaudeModel _modelPreset = ClaudeModel::Claude4Sonnet;
    float _temperature = 0.7f;
    int _maxTokens = 4000;
    BOOST_DESCRIBE_CLASS(ClaudeConfig, (), (_guid, _modelPreset, _temperature, _maxTokens), (), ())

  private:
    std::string _apiKey;
    std::string _apiHost;
};

class AIProviderConfig {
  public:
    const std::string& Guid() const { return _guid; }
    AIProvider Provider() const { return _provider; }
    // Null while unset.
    const OpenAIConfig* OpenAI() const { return _openAIConfig.Get(); }
    const ClaudeConfig* Claude() const { return _claudeConfig.Get(); }

    // A new service of the chosen provider over its config, which is not examined here; a provider
    // outside the list throws std::out_of_range.
    std::unique_ptr<IAIChatService> CreateService(HttpClient& http) const;
    // Whether the chosen provider has its config and a key; logs what is missing.
    bool Validate() const;

    std::string _guid;
    AIProvider _provider = AIProvider::OpenAI;
    Ref<OpenAIConfig> _openAIConfig;
    Ref<ClaudeConfig> _claudeConfig;
    BOOST_DESCRIBE_CLASS(AIProviderConfig, (), (_guid, _provider, _openAIConfig, _claudeConfig), (), ())
};

// Registers the three configs and their folders.
void RegisterChatKinds(KindRegistry& kinds);
// A temperature from 0 to 2 and at least one token.
std::vector<ContentError> CheckChatRules(const ContentDatabase& content);

}  // namespace quorvane
