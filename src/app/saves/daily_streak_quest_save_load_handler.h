#pragma once
// The daily streak quest's file ("DailyStreakQuestSave"), written at every save. It keeps the file's record
// and writes it back (HeldRecordHandler) until the streak quest lands; then it feeds DailyStreakQuestSystem,
// with the DailyStreakQuestConfig whose watch-video quests the load's counter migration needs.

#include "app/saves/held_record_handler.h"
#include "meta/quests/daily_streak_quest_save.h"

namespace quorvane {

class DailyStreakQuestSaveLoadHandler final : public HeldRecordHandler<DailyStreakQuestSave> {
  public:
    explicit DailyStreakQuestSaveLoadHandler(SaveFileStore& store)
        : HeldRecordHandler(store, Writes::Always) {}
    std::string GetDataPath() const override { return _store.Paths().DailyStreakQuest(); }
};

}  // namespace quorvane
