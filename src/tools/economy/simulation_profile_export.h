#pragma once
// Keeps the simulated player's profile as the game's own save files: before the first attempt of each
// stage the run reaches, every save file is written through the save service and the data folder's
// "Saves" folder is copied to "<profiles>/stage_NN/Saves", so that a later run of the game with that
// folder as its data folder starts from the player who has just reached stage NN. Two tables go beside the
// copies: "profiles.csv" (a line per copy: its stage, day, session, level index, the simulated moment and
// its folder) and, when the run finishes, "attempts.csv" (a line per attempt: day, session, stage, attempt,
// result, level index and the unit cards and heroes held). Days, sessions and stages count from 1.

#include "engine/base/event.h"

#include <set>
#include <string>

namespace quorvane {

class GameSimulationSystem;
class ISaveLoadDataService;
class SimulationSnapshot;
class StageSystem;

class SimulationProfileExport {
  public:
    SimulationProfileExport(GameSimulationSystem& gameSimulationSystem, StageSystem& stageSystem,
                            ISaveLoadDataService& saveLoadDataService, std::string savesFolder,
                            std::string profilesFolder);

    void Initialize();
    // Writes the profile of the stage about to be attempted if this is its first attempt and it has no
    // copy yet.
    void OnAttemptStarting(const SimulationSnapshot& snapshot);
    void OnSimulationFinished();

    const std::string& ProfilesFolder() const { return _profilesFolder; }
    static std::string StageFolderName(int stageNumber);
    static std::string BuildAttemptsCsv(const GameSimulationSystem& gameSimulationSystem);

  private:
    GameSimulationSystem& _gameSimulationSystem;
    StageSystem& _stageSystem;
    ISaveLoadDataService& _saveLoadDataService;
    std::string _savesFolder;
    std::string _profilesFolder;
    std::string _profilesCsv;
    std::set<int> _writtenStages;
    Connection _attemptStarting;
    Connection _finished;
};

}  // namespace quorvane
