/*
 * Checks the loaded wave content across its files and gathers the breaches as a list of
 * ContentErrors instead of stopping at the first. CheckWavesRules creates one Rules object, asks
 * it for the roster and the grid, runs the checks on them, on the themes and on the wave files,
 * and takes the list at the end. A missing roster or grid is an error in itself; the checks that
 * need it are left out and the others still run.
 */
#include "battle/waves/enemy_config.h"
#include "battle/waves/slot_grid_spawn_patterns_settings.h"
#include "battle/waves/unit_theme_equivalents_config.h"
#include "battle/waves/waves_kinds.h"
#include "defs/stages/wave_spawn_patterns.h"
#include "defs/units/unit_data.h"
#include "engine/content/content_database.h"

#include <fmt/core.h>
#include <boost/describe/enum_to_string.hpp>

#include <string>

namespace quorvane {
namespace {

// The group's keys, in theme order.
constexpr const char* ThemeKeys[UnitThemeEquivalentGroup::ThemesCount] = {
    "default", "cemetery", "jungle", "desert", "hell",    "universe",
    "snow",    "mushroom", "japan",  "rome",   "stoneAge"};

// The checks share one error list, which fills in the order they are called.
class Rules {
  public:
    explicit Rules(const ContentDatabase& content) : _content(content) {}

    // The pointer must be to the record as the database holds it, since FileOf finds the file name
    // from it.
    template <class T>
    void Fail(const T* thing, std::string path, std::string message) {
        _errors.push_back({ContentErrorKind::OutOfRange, std::string(_content.FileOf(thing)), std::move(path),
                           std::move(message)});
    }
    // For a fault that belongs to no single record, such as a missing file; the folder stands in
    // for the file and the path stays empty.
    void FailFolder(std::string folder, std::string message) {
        _errors.push_back({ContentErrorKind::OutOfRange, std::move(folder), "", std::move(message)});
    }

    // The battle binds one of each.
    template <class T>
    const T* One(const char* folder) {
        // With several files the count is reported but the first is still returned, so the later
        // checks can run against it. Null comes back only when there is none.
        const std::vector<const T*> all = _content.All<T>();
        if (all.size() != 1)
            FailFolder(folder, fmt::format("expected one file, found {}", all.size()));
        return all.empty() ? nullptr : all.front();
    }

    void CheckRoster(const EnemyConfig& roster) {
        // An entry that resolves to no unit is passed over here.
        for (std::size_t i = 0; i < roster.Enemies().size(); ++i)
            if (const UnitData* unit = roster.Enemies()[i].Get(); unit && unit->UnitType() != UnitType::ENEMY)
                Fail(&roster, fmt::format("enemies[{}]", i), fmt::format("{} is not an enemy", unit->Guid()));
    }

    // Either pointer may be null, and the test that needs it is then skipped; an empty guid is
    // reported even without a roster.
    void CheckWaves(const EnemyConfig* roster, const SlotGridSpawnPatternsSettings* grid) {
        for (const WaveSpawnPatternsJsonData* file : _content.All<WaveSpawnPatternsJsonData>())
            for (std::size_t w = 0; w < file->waves.size(); ++w)
                for (std::size_t i = 0; i < file->waves[w].size(); ++i) {
                    const auto& cell = file->waves[w][i];
                    // The loader leaves out the same cells, so an unused cell may hold an unknown
                    // guid without an error.
                    if (!cell || cell->Amount() <= 0)
                        continue;
                    // Both indices count from 0, unlike the wave numbers in the loader's messages:
                    // the second cell of the first wave is waves[0][1].
                    const std::string path = fmt::format("waves[{}][{}]", w, i);
                    if (cell->Guid().empty())
                        Fail(file, path + ".g", "a group needs its enemy's guid");
                    else if (roster && !roster->GetByGuid(cell->Guid()))
                        Fail(file, path + ".g",
                             fmt::format("\"{}\" is not in the enemy roster {}", cell->Guid(),
                                         _content.FileOf(roster)));
                    // Independent of the guid test, so one group can be reported for both its guid
                    // and its amount.
                    if (grid && cell->Amount() > grid->MaxGroupSize())
                        Fail(file, path + ".a",
                             fmt::format("no formation for a group of {}; the largest is of {}",
                                         cell->Amount(), grid->MaxGroupSize()));
                }
    }

    void CheckGrid(const SlotGridSpawnPatternsSettings& grid) {
        if (grid.EnemyCellPositions().size() != SlotGridSpawnPatternsSettings::GridCellsCount)
            Fail(
                &grid, "enemyCellPositions",
                fmt::format("expected a position for each of the {} cells, found {}",
                            SlotGridSpawnPatternsSettings::GridCellsCount, grid.EnemyCellPositions().size()));
        // The formation at index n serves a group of n + 1 units, so spawnPatterns[2] must have
        // exactly 3 places.
        for (std::size_t n = 0; n < grid.SpawnPatterns().size(); ++n)
            if (grid.SpawnPatterns()[n].Positions().size() != n + 1)
                Fail(&grid, fmt::format("spawnPatterns[{}].positions", n),
                     fmt::format("the formation of {} needs as many places, found {}", n + 1,
                                 grid.SpawnPatterns()[n].Positions().size()));
        // A building's group grows up to its unit's maximum.
        for (const UnitData* unit : _content.All<UnitData>())
            if (unit->UnitType() == UnitType::PLAYER && unit->MaxUnitsAmount() > grid.MaxGroupSize())
                Fail(unit, "maxUnitsAmount",
                     fmt::format("no formation for a group of {}; the largest is of {}",
                                 unit->MaxUnitsAmount(), grid.MaxGroupSize()));
    }

    void CheckThemes(const UnitThemeEquivalentsConfig& themes) {
        for (std::size_t g = 0; g < themes.Groups().size(); ++g) {
            const auto units = themes.Groups()[g].AllUnits();
            for (int theme = 0; theme < UnitThemeEquivalentGroup::ThemesCount; ++theme) {
                // The slot number serves as the UnitTheme value and as the index into ThemeKeys,
                // so the three must keep one order. A unit in slot 3 whose theme has another value
                // is reported under "desert"; an empty slot is allowed.
                const UnitData* unit = units[theme];
                if (unit == nullptr || unit->Theme() == static_cast<UnitTheme>(theme))
                    continue;
                // The "?" is printed when the unit's theme value matches no described enumerator.
                Fail(&themes, fmt::format("groups[{}].{}", g, ThemeKeys[theme]),
                     fmt::format("{} is of the theme {}", unit->Guid(),
                                 boost::describe::enum_to_string(unit->Theme(), "?")));
            }
        }
    }

    // Moves the list out, so it is called once, after the last check.
    std::vector<ContentError> Take() { return std::move(_errors); }

  private:
    const ContentDatabase& _content;
    std::vector<ContentError> _errors;
};

}  // namespace

std::vector<ContentError> CheckWavesRules(const ContentDatabase& database) {
    Rules rules(database);
    const EnemyConfig* roster = rules.One<EnemyConfig>("enemy_configs");
    const SlotGridSpawnPatternsSettings* grid = rules.One<SlotGridSpawnPatternsSettings>("spawn_patterns");
    if (roster)
        rules.CheckRoster(*roster);
    if (grid)
        rules.CheckGrid(*grid);
    for (const UnitThemeEquivalentsConfig* themes : database.All<UnitThemeEquivalentsConfig>())
        rules.CheckThemes(*themes);
    rules.CheckWaves(roster, grid);
    return rules.Take();
}

}  // namespace quorvane
