#pragma once
// The daily streak quest's file ("DailyStreakQuestSave"), written at every save. Loading moves the
// watch-video counters of older saves into the one shared counter, then hands the record to
// DailyStreakQuestSystem; saving builds a new record from it. A missing or unreadable file gives a new
// record: no event started, cycle 0.

#include "core/saves/save_file_store.h"
#include "core/saves/save_load_handler.h"
#include "meta/quests/daily_streak_quest_save.h"
#include "meta/quests/daily_streak_quest_system.h"

namespace quorvane {

class DailyStreakQuestSaveLoadHandler final : public BaseSaveLoadHandler {
  public:
    DailyStreakQuestSaveLoadHandler(SaveFileStore& store, DailyStreakQuestSystem& streak,
                                    const DailyStreakQuestConfig& config)
        : _store(store), _streak(streak), _config(config) {}
    std::string GetDataPath() const override { return _store.Paths().DailyStreakQuest(); }

    void Load() override {
        DailyStreakQuestSave save = _store.LoadData<DailyStreakQuestSave>(GetDataPath());
        MigratePerQuestWatchRVCounters(save, _config);
        _streak.LoadData(save);
    }
    void Save() override {
        DailyStreakQuestSave save;
        _streak.SaveData(save);
        _store.SaveData(GetDataPath(), save);
    }

  private:
    SaveFileStore& _store;
    DailyStreakQuestSystem& _streak;
    const DailyStreakQuestConfig& _config;
};

}  // namespace quorvane
