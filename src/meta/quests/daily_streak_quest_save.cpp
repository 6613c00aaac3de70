// Reading and writing of the daily streak quest's save record, compiled once here.

#include "meta/quests/daily_streak_quest_save.h"

#include "engine/content/record_binding.h"

QUORVANE_BIND_RECORD(quorvane::DailyStreakQuestSave);
