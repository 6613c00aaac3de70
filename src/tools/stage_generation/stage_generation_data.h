#pragma once
// What a developer fills in to have a language model design one stage's enemy waves
// (content/ai_stage_generations/): the provider, the unit catalogue, the wave count, the target powers of
// the first and the last wave, free-text instructions for the stage, the stage worked on, and the records
// in which each step keeps its last prompt and result (AIStageGenerationData).
//
// AIStageGenerationContext carries the same inputs as a plain object while a request runs.

#include "engine/content/content_error.h"
#include "engine/content/ref.h"
#include "tools/stage_generation/balancing_records.h"
#include "tools/stage_generation/unit_catalog.h"

#include <boost/describe/class.hpp>

#include <array>
#include <string>
#include <vector>

namespace quorvane {

class AIProviderConfig;
class ContentDatabase;
class GameplayDebugStageSettings;
class KindRegistry;
class SlotGridSpawnPatternsSettings;
class StageData;

// The generation step's last proposal and the prompt that produced it.
class AIGeneratedOutputData {
  public:
    const std::string& LastGeneratedJson() const { return _lastGeneratedJson; }
    const std::string& LastPrompt() const { return _lastPrompt; }
    const std::string& GenerationStatus() const { return _generationStatus; }
    void SetLastGeneratedJson(std::string json) { _lastGeneratedJson = std::move(json); }
    void SetLastPrompt(std::string prompt) { _lastPrompt = std::move(prompt); }
    void SetGenerationStatus(std::string status) { _generationStatus = std::move(status); }

  private:
    std::string _lastGeneratedJson;
    std::string _lastPrompt;
    std::string _generationStatus = "Idle";
    BOOST_DESCRIBE_CLASS(AIGeneratedOutputData, (), (), (),
                         (_lastGeneratedJson, _lastPrompt, _generationStatus))
};

// The power fix step's last proposal.
class AIPowerModificationData {
  public:
    const std::string& LastFixPowersJson() const { return _lastFixPowersJson; }
    const std::string& GenerationStatus() const { return _generationStatus; }
    void SetLastFixPowersJson(std::string json) { _lastFixPowersJson = std::move(json); }
    void SetGenerationStatus(std::string status) { _generationStatus = std::move(status); }

  private:
    std::string _lastFixPowersJson;
    std::string _generationStatus = "Idle";
    BOOST_DESCRIBE_CLASS(AIPowerModificationData, (), (), (), (_lastFixPowersJson, _generationStatus))
};

// The custom modification step: the developer's instructions and the last proposal they gave.
class AIPromptModificationData {
  public:
    const std::string& ModificationPrompt() const { return _modificationPrompt; }
    const std::string& LastCustomModificationJson() const { return _lastCustomModificationJson; }
    const std::string& GenerationStatus() const { return _generationStatus; }
    void SetModificationPrompt(std::string prompt) { _modificationPrompt = std::move(prompt); }
    void SetLastCustomModificationJson(std::string json) { _lastCustomModificationJson = std::move(json); }
    void SetGenerationStatus(std::string status) { _generationStatus = std::move(status); }

  private:
    std::string _modificationPrompt;
    std::string _lastCustomModificationJson;
    std::string _generationStatus = "Idle";
    BOOST_DESCRIBE_CLASS(AIPromptModificationData, (), (), (),
                         (_modificationPrompt, _lastCustomModificationJson, _generationStatus))
};

class AIStageGenerationData {
  public:
    // The wave counts offered for a stage, in this order.
    static std::array<int, 6> GetWaveOptions() { return {5, 10, 15, 20, 50, 100}; }

    const std::string& Guid() const { return _guid; }
    // Null while unset.
    const quorvane::AIProviderConfig* AIProviderConfig() const { return _aiProviderConfig.Get(); }
    const SlotGridSpawnPatternsSettings* SpawnPatternsSettings() const {
        return _spawnPatternsSettings.Get();
    }
    const AIUnitConfig& UnitConfig() const { return _unitConfig; }
    AIUnitConfig& UnitConfig() { return _unitConfig; }
    int TotalWaves() const { return _totalWaves; }
    int FirstWavePower() const { return _firstWavePower; }
    int LastWavePower() const { return _lastWavePower; }
    const std::string& StageDescription() const { return _stageDescription; }
    const quorvane::StageData* StageData() const { return _stageData.Get(); }

    AIGeneratedOutputData& GeneratedOutputData() { return _generatedOutputData; }
    const AIGeneratedOutputData& GeneratedOutputData() const { return _generatedOutputData; }
    AIPowerModificationData& PowerModificationData() { return _powerModificationData; }
    const AIPowerModificationData& PowerModificationData() const { return _powerModificationData; }
    AIPromptModificationData& PromptModificationData() { return _promptModificationData; }
    const AIPromptModificationData& PromptModificationData() const { return _promptModificationData; }
    AISimulationBalancingData& SimulationBalancingData() { return _simulationBalancingData; }
    const AISimulationBalancingData& SimulationBalancingData() const { return _simulationBalancingData; }

  private:
    std::string _guid;
    Ref<quorvane::AIProviderConfig> _aiProviderConfig;
    Ref<SlotGridSpawnPatternsSettings> _spawnPatternsSettings;
    AIUnitConfig _unitConfig;
    int _totalWaves = 10;
    int _firstWavePower = 600;
    int _lastWavePower = 6000;
    std::string _stageDescription;
    Ref<quorvane::StageData> _stageData;
    AIGeneratedOutputData _generatedOutputData;
    AIPowerModificationData _powerModificationData;
    AIPromptModificationData _promptModificationData;
    AISimulationBalancingData _simulationBalancingData;
    BOOST_DESCRIBE_CLASS(AIStageGenerationData, (), (), (),
                         (_guid, _aiProviderConfig, _spawnPatternsSettings, _unitConfig, _totalWaves,
                          _firstWavePower, _lastWavePower, _stageDescription, _stageData,
                          _generatedOutputData, _powerModificationData, _promptModificationData,
                          _simulationBalancingData))
};

// The inputs of one running request; everything empty or 0 when made.
class AIStageGenerationContext {
  public:
    const quorvane::StageData* StageData = nullptr;
    const AIUnitConfig* UnitConfig = nullptr;
    const quorvane::AIProviderConfig* AIProviderConfig = nullptr;
    const quorvane::SlotGridSpawnPatternsSettings* SpawnPatternsSettings = nullptr;
    int FirstWavePower = 0;
    int LastWavePower = 0;
    int TotalWaves = 0;
    std::string StageDescription;
    // A request is running.
    bool IsGenerating = false;

    // The stage's debug settings; null without a stage.
    const GameplayDebugStageSettings* DebugStageSettings() const;
};

// The stage generation asset and its folder.
void RegisterStageGenerationKinds(KindRegistry& kinds);
// A unit catalogue names each unit once across its three lists.
std::vector<ContentError> CheckStageGenerationRules(const ContentDatabase& database);

}  // namespace quorvane
