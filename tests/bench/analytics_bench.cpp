// One analytics report, from the facade to its line in the data folder: what a grant or a stage start
// costs the frame that makes it.

#include "core/analytics/analytics_location.h"
#include "core/analytics/analytics_sdk.h"
#include "core/analytics/player_progress.h"
#include "core/analytics/vantor_analytics_events.h"
#include "engine/platform/file_system.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace quorvane {
namespace {

// Gives fixed answers to the three progress interfaces that the events object reads, so each
// report does the same work. The signals are members because the interfaces hand them out by
// reference; nothing here raises them.
struct Progress final : IStageProgress, IPlayerLevel, IEndlessRunProgress {
    Event<> changed, started;
    Event<float> abandoned, finished;
    int LastAvailableIndex() const override { return 11; }
    int SelectedIndex() const override { return 11; }
    int AttemptIndex() const override { return 2; }
    bool IsHardMode() const override { return false; }
    float MissionProgress() const override { return 0.4f; }
    bool WasLastStageVictory() const override { return false; }
    Event<>& OnLastAvailableIndexChanged() override { return changed; }
    Event<>& OnStageStarted() override { return started; }
    Event<float>& OnStageAbandoned() override { return abandoned; }
    Event<float>& OnStageFinished() override { return finished; }
    int LevelIndex() const override { return 6; }
    bool IsEndlessRun() const override { return false; }
    int CycleNumber() const override { return 1; }
    int RunAttempt() const override { return 1; }
    int WaveReached() const override { return 0; }
};

// Times TrackEconomy from the call down to the JSON lines sink. All the setup stands outside the
// loop.
void AnalyticsEconomyReport(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / "quorvane-analytics-bench";
    std::filesystem::create_directories(folder);
    FileSystem files;
    JsonLinesVantorAnalytics sink(JsonLinesFile(files, (folder / "vantor.jsonl").string(), 256 * 1024));
    AnalyticsUILocationTracker location;
    location.SetLocation(UIInteractionLocation::Gameplay);
    // Declared before the events object that is built on it, and so destroyed after it.
    Progress progress;
    VantorAnalyticsEvents events(sink, location, progress, progress, progress);
    // The amounts below hold pointers to these two items, so both must outlive the spend and the
    // received list.
    const AnalyticsItemInfo coins{false, "currency", "coins", AnalyticsProductType::VirtualCurrency};
    const AnalyticsItemInfo chest{false, "chest", "gold_chest", AnalyticsProductType::Item};
    const EconomyEventData spend{"buy_chest", "shop", std::vector<AnalyticsItemAmount>{{&coins, 120}}};
    const AnalyticsItemList received = std::vector<AnalyticsItemAmount>{{&chest, 1}};
    for (auto _ : state)
        events.TrackEconomy(spend, received);
    // One item per iteration, so the rate reads as reports per second.
    state.SetItemsProcessed(state.iterations());
    // Cleared after the timed loop, so the removal is not measured and the next run does not add
    // to this one's lines.
    std::filesystem::remove_all(folder);
}
BENCHMARK(AnalyticsEconomyReport);

}  // namespace
}  // namespace quorvane
