#pragma once
// A stage's wave file (content/waves/<stage>.json) as written: its "waves" are in play order, each a
// row-major list of up to fifteen cells of the enemy grid (five columns by three rows), a cell being
// empty (null) or a group of one enemy unit, {"g": unit guid, "a": count}. An entry's position in its
// wave is its cell index, nulls included. The battle resolves the guids against its enemy roster.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorvane {

class KindRegistry;

struct WaveSpawnCellJsonData {
    WaveSpawnCellJsonData() = default;
    WaveSpawnCellJsonData(std::string guid, std::int32_t amount) : g(std::move(guid)), a(amount) {}

    const std::string& Guid() const { return g; }
    std::int32_t Amount() const { return a; }

    std::string g;       // the enemy unit's guid
    std::int32_t a = 0;  // how many of it; a cell without one spawns nothing
};
BOOST_DESCRIBE_STRUCT(WaveSpawnCellJsonData, (), (g, a))

using WaveSpawnJsonWave = std::vector<std::optional<WaveSpawnCellJsonData>>;

struct WaveSpawnPatternsJsonData {
    static constexpr int GridColumns = 5;
    static constexpr int GridRows = 3;
    static constexpr int GridCellsCount = GridColumns * GridRows;

    std::string guid;
    std::vector<WaveSpawnJsonWave> waves;

    int WavesCount() const { return static_cast<int>(waves.size()); }
};
BOOST_DESCRIBE_STRUCT(WaveSpawnPatternsJsonData, (), (guid, waves))

}  // namespace quorvane
