/*
 * Listens to a running simulation and writes its progress to disk as save folders and two CSV
 * tables. Initialize empties the output folder and subscribes, so it has to come before the run
 * starts. From then on OnAttemptStarting adds a save copy and a profiles row for each newly
 * reached stage, and OnSimulationFinished writes the attempts table from the recorded snapshots.
 * The set of written stages keeps a stage from being copied twice.
 */
#include "tools/economy/simulation_profile_export.h"

#include "core/saves/save_load_data_service.h"
#include "core/time/time_service.h"
#include "engine/base/log.h"
#include "meta/cards/hero_item.h"
#include "meta/cards/unit_card_item.h"
#include "meta/stages/stage_system.h"
#include "tools/economy/game_simulation_system.h"
#include "tools/economy/simulation_csv_export.h"
#include "tools/economy/simulation_snapshot.h"

#include <fmt/format.h>

#include <filesystem>

namespace quorvane {
namespace {

// The column order here has to match the format calls in OnAttemptStarting and BuildAttemptsCsv,
// which fill the rows by position.
constexpr const char* kProfilesHeader = "Stage,Day,Session,LevelIndex,Now,Folder\n";
constexpr const char* kAttemptsHeader = "Day,Session,Stage,Attempt,Result,LevelIndex,UnitCards,Heroes\n";

// The unlocked items' guids, in the snapshot's order, joined by semicolons.
template <class Items>
std::string UnlockedGuids(const Items& items) {
    std::string text;
    for (const auto& item : items) {
        if (item == nullptr || !item->IsUnlocked())
            continue;
        // The separator goes before every guid but the first, so nothing trails; with no unlocked
        // item the cell stays empty. Commas are taken by the columns.
        if (!text.empty())
            text += ';';
        text += item->Data().Guid();
    }
    return text;
}

}  // namespace

SimulationProfileExport::SimulationProfileExport(GameSimulationSystem& gameSimulationSystem,
                                                 StageSystem& stageSystem,
                                                 ISaveLoadDataService& saveLoadDataService,
                                                 std::string savesFolder, std::string profilesFolder)
    : _gameSimulationSystem(gameSimulationSystem),
      _stageSystem(stageSystem),
      _saveLoadDataService(saveLoadDataService),
      _savesFolder(std::move(savesFolder)),
      _profilesFolder(std::move(profilesFolder)) {}

void SimulationProfileExport::Initialize() {
    // Copies of an earlier run would be mixed with this one's.
    std::filesystem::remove_all(_profilesFolder);
    // Removing a folder that does not exist is no error, but other file system failures throw from
    // here and stop the setup. The folder is wiped whole, so it must hold nothing but this
    // export's output.
    std::filesystem::create_directories(_profilesFolder);
    _profilesCsv = kProfilesHeader;
    // The handlers capture `this`, so the object has to stay alive and in place while they are
    // connected.
    _attemptStarting = _gameSimulationSystem.OnAttemptStarting.Connect(
        [this](const SimulationSnapshot& snapshot) { OnAttemptStarting(snapshot); });
    _finished = _gameSimulationSystem.OnSimulationFinished.Connect([this] { OnSimulationFinished(); });
}

std::string SimulationProfileExport::StageFolderName(int stageNumber) {
    // Pads to two digits so that names sort in stage order up to 99: 3 gives stage_03, 12 gives
    // stage_12, and 100 gives stage_100.
    return fmt::format("stage_{:02}", stageNumber);
}

void SimulationProfileExport::OnAttemptStarting(const SimulationSnapshot& snapshot) {
    if (_stageSystem.AttemptIndex() != 0)
        return;
    // The index counts from 0: a last available index of 4 is stage 5, kept in stage_05.
    const int stage = _stageSystem.LastAvailableIndex() + 1;
    // insert reports false in `second` for a stage already in the set, so one call both tests and
    // marks it.
    if (!_writtenStages.insert(stage).second)
        return;
    // The copy below reads files, so the state in memory has to reach the disk first, or the
    // profile would lag behind the player.
    _saveLoadDataService.SaveAll();
    const std::string name = StageFolderName(stage);
    const std::filesystem::path target = std::filesystem::path(_profilesFolder) / name / "Saves";
    std::filesystem::create_directories(target);
    // Copying from a missing folder would throw; without one the target stays empty and the row is
    // still added.
    if (std::filesystem::exists(_savesFolder))
        std::filesystem::copy(
            _savesFolder, target,
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    _profilesCsv += fmt::format("{},{},{},{},{},{}\n", stage, snapshot.Day + 1, snapshot.SessionIndex + 1,
                                snapshot.PlayerLevel, TimeService::UtcNow().ToIso8601(), name);
    // Hands over the whole table so far rather than the new row, so the stages reached are on disk
    // even if the run stops early.
    SimulationCsv::WriteFile(_profilesFolder, "profiles.csv", _profilesCsv);
}

std::string SimulationProfileExport::BuildAttemptsCsv(const GameSimulationSystem& gameSimulationSystem) {
    std::string text = kAttemptsHeader;
    // One row per recorded snapshot, in recording order. Day 0, session index 1, stage index 4,
    // attempt 0, won at level index 3, begins "1,2,5,1,victory,3"; the level index alone is not
    // raised by one.
    for (const SimulationSnapshot& snapshot : gameSimulationSystem.SnapshotRecords())
        text += fmt::format("{},{},{},{},{},{},{},{}\n", snapshot.Day + 1, snapshot.SessionIndex + 1,
                            snapshot.StageIndex + 1, snapshot.Attempt + 1,
                            snapshot.IsVictory ? "victory" : "defeat", snapshot.PlayerLevel,
                            UnlockedGuids(snapshot.UnitCardItems), UnlockedGuids(snapshot.HeroItems));
    return text;
}

void SimulationProfileExport::OnSimulationFinished() {
    SimulationCsv::WriteFile(_profilesFolder, "attempts.csv", BuildAttemptsCsv(_gameSimulationSystem));
    log::Info("[Simulation] {} profiles kept in {}", _writtenStages.size(), _profilesFolder);
}

}  // namespace quorvane
