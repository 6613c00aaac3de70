#pragma once
// The quest chain of the menu: one quest at a time, in the authored order, skipping those already claimed.
// Only the claimed guids are saved; the active quest and its progress are rebuilt at each start from them,
// the game's state and the quest counters.

#include "defs/items/purchase_data.h"
#include "defs/items/reward.h"
#include "engine/base/event.h"

#include <memory>
#include <string>
#include <vector>

namespace quorvane {

class BaseMetaQuestData;
class BaseMetaQuestProcessor;
class MetaQuestConfig;
class MetaQuestProcessorFactory;
class PlayerLevelSystem;
class RewardSystem;

class MetaQuestSystem {
  public:
    MetaQuestSystem(const MetaQuestConfig& config, MetaQuestProcessorFactory& processorFactory,
                    RewardSystem& rewards, PlayerLevelSystem& playerLevel);
    ~MetaQuestSystem();
    MetaQuestSystem(const MetaQuestSystem&) = delete;
    MetaQuestSystem& operator=(const MetaQuestSystem&) = delete;

    void LoadData(std::vector<std::string> completedQuestGuids);
    void Initialize();

    BaseMetaQuestProcessor* ActiveProcessor() const { return _activeProcessor.get(); }
    const std::vector<std::string>& CompletedQuestGuids() const { return _completedQuestGuids; }

    // Grants the first reward of the active quest and moves on. With no active quest nothing happens;
    // a quest without rewards moves on granting nothing.
    Rewards ClaimCurrentQuest(RewardDisplayMode displayMode);

    Event<BaseMetaQuestProcessor*> OnActiveProcessorChanged;  // null when the chain has no active quest

  private:
    void OnPlayerLevelChanged();
    void TryActivateFirstQuest();
    void ActivateQuest(const BaseMetaQuestData& quest);
    void ClearActive();

    const MetaQuestConfig& _config;
    MetaQuestProcessorFactory& _processorFactory;
    RewardSystem& _rewardSystem;
    PlayerLevelSystem& _playerLevelSystem;
    std::vector<const BaseMetaQuestData*> _availableQuests;
    int _currentQuestIndex = 0;
    std::vector<std::string> _completedQuestGuids;
    std::unique_ptr<BaseMetaQuestProcessor> _activeProcessor;
    Connection _levelChanged;
};

}  // namespace quorvane
