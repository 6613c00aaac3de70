// Stepping many live tweens at once: endless yo-yos, so that none ends during the measurement.

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_runner.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace quorvane {
namespace {

// Each tween reads and writes its own slot of a plain vector through captured lambdas, so the cost
// measured is the runner and its callbacks, with no scene involved. The vector gets its full size
// before any lambda refers to it and must not be resized later.
void TweenStepValues(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    TweenRunner runner;
    std::vector<float> values(count, 0.0f);
    // The durations run from 0.5 s to 0.999 s and repeat every 500 tweens, which spreads the
    // turning points over many steps.
    for (std::size_t i = 0; i < count; ++i)
        runner
            .To<float>([&values, i] { return values[i]; }, [&values, i](const float& v) { values[i] = v; },
                       1.0f, 0.5f + 0.001f * static_cast<float>(i % 500))
            .SetEase(Ease::InOutSine)
            .SetLoops(-1, LoopType::Yoyo);
    // A zero-length step outside the timed loop keeps first-step work out of the figures.
    runner.Step(0, 0);
    for (auto _ : state) {
        runner.Step(1.0f / 60.0f, 1.0f / 60.0f);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(count));
}
BENCHMARK(TweenStepValues)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void TweenStepNodes(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    Scene scene("Bench");
    TweenRunner runner;
    for (std::size_t i = 0; i < count; ++i) {
        Node& node = scene.CreateNode("Node");
        // One duration for all, so these tweens turn round on the same step, unlike the staggered
        // values above.
        runner.Move(node, {1, 0, 2}, 1.0f).SetLoops(-1, LoopType::Yoyo);
    }
    runner.Step(0, 0);
    for (auto _ : state)
        runner.Step(1.0f / 60.0f, 1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(count));
}
BENCHMARK(TweenStepNodes)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Sequences of three children each: the shape of interface animations.
void TweenStepSequences(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    Scene scene("Bench");
    TweenRunner runner;
    // The argument counts child tweens: 10000 / 3 gives 3333 sequences.
    for (std::size_t i = 0; i < count / 3; ++i) {
        Node& node = scene.CreateNode("Node");
        runner.CreateSequence()
            .Append(runner.Scale(node, 1.2f, 0.3f))
            .Join(runner.Move(node, {0, 1, 0}, 0.6f))
            .Append(runner.Scale(node, 1.0f, 0.3f))
            .SetLoops(-1, LoopType::Restart);
    }
    runner.Step(0, 0);
    for (auto _ : state)
        runner.Step(1.0f / 60.0f, 1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(count));
}
BENCHMARK(TweenStepSequences)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quorvane
