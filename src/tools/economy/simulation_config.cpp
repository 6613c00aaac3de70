/*
 * Answers what an authored simulator run plans for a given day, stage or attempt, and checks that
 * the plan can be played. Days and attempts past the end of their list fall back to its last
 * entry, while stages move on to a repeating loop list. Lookups return pointers into the config's
 * own vectors, so changing those vectors can invalidate them. An empty list gives null.
 */
#include "tools/economy/simulation_config.h"

#include "engine/platform/uniform_random.h"
#include "tools/economy/simulation_module.h"

#include <algorithm>

namespace quorvane {

// The draw is taken even for a whole count, so each call uses up one number of the generator. With
// 2.5 sessions a draw of 0.3 gives 3 and a draw of 0.5 gives 2.
int DailySessionConfig::GetResolvedSessionCount(UniformRandom& random) const {
    const int whole = static_cast<int>(_sessionCount);
    const float fraction = _sessionCount - static_cast<float>(whole);
    // A uniform double in [0, 1).
    const double draw = static_cast<double>(random.NextBits()) / 4294967296.0;
    return fraction > 0 && draw < fraction ? whole + 1 : whole;
}

TimeSpan DailySessionConfig::GetSessionDuration(int resolvedSessionCount) const {
    if (resolvedSessionCount <= 0)
        return TimeSpan{};
    return TimeSpan::FromMinutes(static_cast<double>(TotalPlaytimeMinutes()) / resolvedSessionCount);
}

const StageCompletionAttempt* StageCompletionPattern::GetAttempt(int index) const {
    if (_attemptPattern.empty())
        return nullptr;
    const std::size_t at =
        std::min<std::size_t>(static_cast<std::size_t>(std::max(0, index)), _attemptPattern.size() - 1);
    return &_attemptPattern[at];
}

const DailySessionConfig* SimulationConfig::GetDailySessionConfig(int dayIndex) const {
    if (_dailySessionConfigs.empty())
        return nullptr;
    const std::size_t at = std::min<std::size_t>(static_cast<std::size_t>(std::max(0, dayIndex)),
                                                 _dailySessionConfigs.size() - 1);
    return &_dailySessionConfigs[at];
}

const StageCompletionPattern* SimulationConfig::GetPattern(int levelIndex) const {
    const int initial = static_cast<int>(_initialStageCompletionPattern.size());
    if (levelIndex >= 0 && levelIndex < initial)
        return &_initialStageCompletionPattern[static_cast<std::size_t>(levelIndex)];
    if (_loopStageCompletionPattern.empty())
        return nullptr;
    const int loop = static_cast<int>(_loopStageCompletionPattern.size());
    // The second modulo lifts a negative remainder into range. With 3 initial and 2 loop patterns,
    // index 4 gives 1 % 2 = 1, and index -1 is clamped to 0 and gives -3 % 2 = -1, then 1.
    const int at = ((std::max(0, levelIndex) - initial) % loop + loop) % loop;
    return &_loopStageCompletionPattern[static_cast<std::size_t>(at)];
}

std::string SimulationConfig::Problem() const {
    if (_dailySessionConfigs.empty())
        return "its daily session plan is empty";
    if (_initialStageCompletionPattern.empty() && _loopStageCompletionPattern.empty())
        return "it has no stage completion pattern";
    for (const auto* list : {&_initialStageCompletionPattern, &_loopStageCompletionPattern})
        for (const StageCompletionPattern& pattern : *list)
            if (pattern._attemptPattern.empty())
                return "one of its stage completion patterns has no attempt";
    for (const auto* list : {&_simulationModuleHolders, &_endOfDaySimulationModuleHolders})
        for (const auto& holder : *list)
            if (holder == nullptr)
                return "one of its module entries is empty";
    // The lambda dereferences the holders, so this has to stay below the null check.
    const bool playsStages = std::any_of(_simulationModuleHolders.begin(), _simulationModuleHolders.end(),
                                         [](const auto& holder) { return holder->PlaysStages(); });
    if (SimulationDuration() > TimeSpan{} && !playsStages)
        return "no module plays the stages, so played time never grows";
    return {};
}

}  // namespace quorvane
