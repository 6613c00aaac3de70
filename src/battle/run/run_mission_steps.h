#pragma once
// The run's mission steps as the publisher's analytics count them: a step of the current wave ("fight",
// "sell"), or a step of the stage and of its wave at once ("soft_fail", "revive"). Stage, wave and attempt
// go out 1-based, with the stage's mode. The wave is the battle's round: a stage's or endless run's wave,
// or an arena match's round.

#include <nlohmann/json_fwd.hpp>

#include <string_view>

namespace quorvane {

using Json = nlohmann::ordered_json;

class StageSystem;
class VantorAnalyticsEvents;
class IRoundEventProvider;

class RunMissionSteps {
  public:
    RunMissionSteps(VantorAnalyticsEvents& analytics, StageSystem& stageSystem, IRoundEventProvider& rounds);

    // With the step's own data, when it has any.
    void TrackWaveStep(std::string_view stepName, const Json* additionalData = nullptr);
    void TrackMissionAndWaveStep(std::string_view stepName);

  private:
    VantorAnalyticsEvents& _analytics;
    StageSystem& _stageSystem;
    IRoundEventProvider& _rounds;
};

}  // namespace quorvane
