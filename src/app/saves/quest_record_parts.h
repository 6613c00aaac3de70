#pragma once
// The quest chain's part of "PlayerData": the guids of the claimed quests, in claim order. A missing list
// loads as an empty one.

namespace quorvane {

class MetaQuestSystem;
class PlayerDataSaveLoadHandler;

class QuestRecordParts {
  public:
    QuestRecordParts(PlayerDataSaveLoadHandler& playerData, MetaQuestSystem& quests);
};

}  // namespace quorvane
