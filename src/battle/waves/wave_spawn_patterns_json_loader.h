#pragma once
// Turns a stage's wave file into the waves the battle fights: every cell with a positive amount becomes a
// group of its roster enemy at its cell index; empty cells and amounts of 0 or less are left out silently,
// and a guid the roster lacks is logged and left out, the rest of the file still loading.
//
// A file that cannot make a stage is refused whole, with the reason logged: text that is not a wave file,
// a file without waves, or a wave with more cells than the enemy grid has. The battle then does not start
// the stage rather than fight a wave it cannot place.

#include "battle/waves/wave_spawn_patterns_data.h"
#include "defs/stages/wave_spawn_patterns.h"

#include <optional>
#include <string_view>

namespace quorvane {

class EnemyConfig;

class WaveSpawnPatternsJsonLoader {
  public:
    static constexpr std::string_view LogPrefix = "[WaveSpawnPatternsJsonLoader]";

    // A loaded wave file, named in messages by its guid.
    static std::optional<WaveSpawnPatternsData> Load(const WaveSpawnPatternsJsonData& file,
                                                     const EnemyConfig& enemyConfig);
    // The text of a wave file, named in messages by `fileName`.
    static std::optional<WaveSpawnPatternsData> Load(std::string_view json, std::string_view fileName,
                                                     const EnemyConfig& enemyConfig);
    // The length of "waves", resolving nothing; 0 for text that is not a wave file. Parses on every call.
    static int GetWavesCount(std::string_view json);
};

}  // namespace quorvane
