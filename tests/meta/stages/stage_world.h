#pragma once
// A small set of stages on disk, loaded the way the game loads content, and a recorder of the stage
// system's events in the order they are raised.

#include "defs/stages/stages_collection.h"
#include "engine/content/content_database.h"
#include "engine/content/kind_registry.h"
#include "engine/platform/temp_folder.h"
#include "meta/stages/stage_system.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace quorvane::test {

// Authored a0, a1, a2 (a2 scales health by 1.0, 1.2, 1.4); looped l0, l1, whose own settings must not
// take part; e, an endless stage; hard h0, h1.
inline const char* const kStageFiles[][2] = {
    {"a0", ""},
    {"a1", ""},
    {"a2", R"(, "enemyStatMultiplierSettings": {"waveMultipliers": [1.0, 1.2, 1.4]})"},
    {"l0", R"(, "enemyStatMultiplierSettings": {"waveMultipliers": [9, 9, 9], "castleDamageMultiplier": 2})"},
    {"l1", R"(, "enemyStatMultiplierSettings": {"waveMultipliers": [9, 9, 9], "castleDamageMultiplier": 3})"},
    {"e", R"(, "enemyStatMultiplierSettings": {"waveMultipliers": [3.0], "castleDamageMultiplier": 4})"},
    {"h0", ""},
    {"h1", R"(, "enemyStatMultiplierSettings": {"waveMultipliers": [2.0]})"},
};

inline const char* const kBands =
    R"({"bands": [{"waveCount": 5, "delta": 0.1}, {"waveCount": 5, "delta": 0.2},
                                                {"waveCount": 10, "delta": 0.3}]})";

class StageWorld {
  public:
    // `looped` lists the normal looped stages, as JSON guids.
    explicit StageWorld(const std::string& looped = R"("stage.l0", "stage.l1")") : _database(_kinds) {
        RegisterStagesKinds(_kinds);
        std::filesystem::create_directories(_folder.Path("stages"));
        std::filesystem::create_directories(_folder.Path("stage_collections"));
        for (const auto& [name, extra] : kStageFiles)
            Write("stages/" + std::string(name) + ".json",
                  std::string(R"({"guid": "stage.)") + name + "\"" + extra + "}");
        Write(
            "stage_collections/all.json",
            std::string(
                R"({"guid": "stages.all", "stages": ["stage.a0", "stage.a1", "stage.a2"], "loopedStages": [)") +
                looped + R"(], "loopedStageMultiplierProgression": )" + kBands +
                R"(, "hardStages": ["stage.h0", "stage.h1"]})");
        _database.Load(_folder.Path());
        for (const ContentError& error : _database.Errors())
            ADD_FAILURE() << error.ToString();
        _system = std::make_unique<StageSystem>(*_database.Find<StagesCollection>("stages.all"));
    }

    StageSystem& System() { return *_system; }
    const ContentDatabase& Database() const { return _database; }
    const StageData* Stage(const std::string& name) const {
        return _database.Find<StageData>("stage." + name);
    }
    // The stage's short name, for comparing resolutions.
    std::string Name(const StageData& stage) const { return stage.Guid().substr(6); }

  private:
    void Write(const std::string& file, const std::string& text) {
        std::ofstream(_folder.Path(file)) << text;
    }

    TempFolder _folder;
    KindRegistry _kinds;
    ContentDatabase _database;
    std::unique_ptr<StageSystem> _system;
};

class EventLog {
  public:
    explicit EventLog(StageSystem& stages) {
        _connections += stages.OnStageStarted.Connect([this] { _events.push_back("started"); });
        _connections += stages.OnStageFinished.Connect([this](float rate) { Add("finished", rate); });
        _connections += stages.OnStageAbandoned.Connect([this](float rate) { Add("abandoned", rate); });
        _connections += stages.OnSelectedIndexChanged.Connect([this] { _events.push_back("selected"); });
        _connections += stages.OnLastAvailableIndexChanged.Connect([this] { _events.push_back("last"); });
        _connections += stages.OnModeChanged.Connect([this] { _events.push_back("mode"); });
    }
    // The events since the last call.
    std::vector<std::string> Take() { return std::exchange(_events, {}); }

  private:
    void Add(const char* name, float rate) {
        _events.push_back(name + (" " + std::to_string(rate).substr(0, 4)));
    }

    Connections _connections;
    std::vector<std::string> _events;
};

}  // namespace quorvane::test
