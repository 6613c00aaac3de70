/*
 * Binds the quest system to the MetaQuests part of the player record.
 */
#include "app/saves/quest_record_parts.h"

#include "app/saves/player_data_save_load_handler.h"
#include "meta/quests/meta_quest_system.h"

namespace quorvane {

QuestRecordParts::QuestRecordParts(PlayerDataSaveLoadHandler& playerData, MetaQuestSystem& quests) {
    // The guids are passed without a move, and a save replaces the whole list.
    playerData.Owners().Bind(
        PlayerDataPart::MetaQuests,
        [&quests](PlayerDataSave& record) { quests.LoadData(record.CompletedMetaQuestGuids); },
        [&quests](PlayerDataSave& record) { record.CompletedMetaQuestGuids = quests.CompletedQuestGuids(); });
}

}  // namespace quorvane
