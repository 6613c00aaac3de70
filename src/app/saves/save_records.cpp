// Reading and writing of the progress records, compiled once here.

#include "app/saves/game_data_save.h"
#include "app/saves/gameplay_data_save.h"
#include "app/saves/player_data_save.h"
#include "engine/content/record_binding.h"

QUORVANE_BIND_RECORD(quorvane::GameDataSave);
QUORVANE_BIND_RECORD(quorvane::PlayerDataSave);
QUORVANE_BIND_RECORD(quorvane::GameplayDataSave);
