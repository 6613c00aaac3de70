#pragma once
// A stage's wave file (content/waves/<stage>.json): its "waves" are in play order, each a row-major list of
// up to fifteen cells of the enemy grid (five columns by three rows), a cell being empty (null) or a
// group of one enemy unit, {"g": unit guid, "a": count}.

#include <boost/describe/class.hpp>

#include <optional>
#include <string>
#include <vector>

namespace quorvane {

class KindRegistry;

struct WaveSpawnCell {
    std::string g;  // the enemy unit's guid
    int a = 1;      // how many of it
};
BOOST_DESCRIBE_STRUCT(WaveSpawnCell, (), (g, a))

using WaveSpawnPattern = std::vector<std::optional<WaveSpawnCell>>;

struct WaveSpawnPatterns {
    static constexpr int GridColumns = 5;
    static constexpr int GridRows = 3;
    static constexpr int GridCells = GridColumns * GridRows;

    std::string guid;
    std::vector<WaveSpawnPattern> waves;

    int WavesCount() const { return static_cast<int>(waves.size()); }
};
BOOST_DESCRIBE_STRUCT(WaveSpawnPatterns, (), (guid, waves))

}  // namespace quorvane
