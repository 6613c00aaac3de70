#pragma once
// The run's mission steps as the publisher's analytics count them: a step of the current wave ("fight"),
// or a step of the stage and of its wave at once ("soft_fail", "revive"). Stage, wave and attempt go out
// 1-based, with the stage's mode.

#include <nlohmann/json_fwd.hpp>

#include <string_view>

namespace quorvane {

using Json = nlohmann::ordered_json;

class StageSystem;
class VantorAnalyticsEvents;
class WaveSystem;

class RunMissionSteps {
  public:
    RunMissionSteps(VantorAnalyticsEvents& analytics, StageSystem& stageSystem, WaveSystem& waveSystem);

    // With the step's own data, when it has any.
    void TrackWaveStep(std::string_view stepName, const Json* additionalData = nullptr);
    void TrackMissionAndWaveStep(std::string_view stepName);

  private:
    VantorAnalyticsEvents& _analytics;
    StageSystem& _stageSystem;
    WaveSystem& _waveSystem;
};

}  // namespace quorvane
