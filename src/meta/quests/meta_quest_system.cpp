/*
 * Walks the player through the unclaimed quests, holding one live processor. Initialize and, while
 * nothing is active, each level change try to start the chain; a claim records the guid and moves
 * to the next quest or clears the active one. Listeners get each switch through
 * OnActiveProcessorChanged and must drop the previous pointer, since that processor is destroyed.
 */
#include "meta/quests/meta_quest_system.h"

#include "meta/economy/reward_system.h"
#include "meta/player/player_level_system.h"
#include "meta/quests/meta_quest_data.h"
#include "meta/quests/meta_quest_processor.h"
#include "meta/quests/meta_quest_processor_factory.h"

#include <algorithm>

namespace quorvane {

MetaQuestSystem::MetaQuestSystem(const MetaQuestConfig& config, MetaQuestProcessorFactory& processorFactory,
                                 RewardSystem& rewards, PlayerLevelSystem& playerLevel)
    : _config(config),
      _processorFactory(processorFactory),
      _rewardSystem(rewards),
      _playerLevelSystem(playerLevel) {
    _levelChanged = _playerLevelSystem.OnLevelChanged.Connect([this] { OnPlayerLevelChanged(); });
}

// Starts the chain once the player reaches its level; an active quest goes on as it is.
void MetaQuestSystem::OnPlayerLevelChanged() {
    if (_activeProcessor == nullptr)
        TryActivateFirstQuest();
}

MetaQuestSystem::~MetaQuestSystem() {
    if (_activeProcessor != nullptr)
        _activeProcessor->Deactivate();
}

// Call before Initialize: the claimed guids are read when the list of available quests is built,
// and an active quest is not re-examined.
void MetaQuestSystem::LoadData(std::vector<std::string> completedQuestGuids) {
    _completedQuestGuids = std::move(completedQuestGuids);
}

void MetaQuestSystem::Initialize() {
    if (!_config.Quests().empty())
        TryActivateFirstQuest();
}

// The index counts within the filtered list, not the config: with A, B and C authored and A
// claimed, B is at 0.
void MetaQuestSystem::TryActivateFirstQuest() {
    if (_playerLevelSystem.CurrentLevelIndex() >= _config.RequiredLevelIndex()) {
        _availableQuests.clear();
        for (const auto& quest : _config.Quests())
            if (quest != nullptr && std::find(_completedQuestGuids.begin(), _completedQuestGuids.end(),
                                              quest->Guid()) == _completedQuestGuids.end())
                _availableQuests.push_back(quest.get());
        if (!_availableQuests.empty()) {
            _currentQuestIndex = 0;
            ActivateQuest(*_availableQuests.front());
            return;
        }
    }
    ClearActive();
}

// Initialize comes before Activate because some kinds subscribe to what Start looked up. A quest
// already met completes in there, before listeners can attach, so they should check IsCompleted on
// receiving the processor.
void MetaQuestSystem::ActivateQuest(const BaseMetaQuestData& quest) {
    if (_activeProcessor != nullptr)
        _activeProcessor->Deactivate();
    _activeProcessor = _processorFactory.Create(quest);
    _activeProcessor->Initialize(quest);
    _activeProcessor->Activate();
    OnActiveProcessorChanged(_activeProcessor.get());
}

void MetaQuestSystem::ClearActive() {
    if (_activeProcessor != nullptr)
        _activeProcessor->Deactivate();
    _activeProcessor.reset();
    OnActiveProcessorChanged(nullptr);
}

Rewards MetaQuestSystem::ClaimCurrentQuest(RewardDisplayMode displayMode) {
    if (_activeProcessor == nullptr || _activeProcessor->Data() == nullptr)
        return {};
    const BaseMetaQuestData& quest = *_activeProcessor->Data();
    Rewards granted;
    // Granted while the quest is still active, so a level gained from the reward does not restart
    // the chain.
    if (!quest.Rewards().empty())
        granted = _rewardSystem.ClaimReward(ToRewards({quest.Rewards().front()}), displayMode,
                                            EconomyEvent{"claim_meta_quest", "meta_quest", {}});
    // Recorded before the switch, so listeners to it already see this quest as claimed.
    _completedQuestGuids.push_back(quest.Guid());
    ++_currentQuestIndex;
    if (_currentQuestIndex < static_cast<int>(_availableQuests.size()))
        ActivateQuest(*_availableQuests[_currentQuestIndex]);
    else
        ClearActive();
    return granted;
}

}  // namespace quorvane
