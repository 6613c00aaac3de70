// Random draws of the rules: a seeded channel, the default stream falling through to the engine's
// generator, and a shuffle of an offer list, as the upgrade picks make them.

#include "core/random/random_service.h"
#include "core/values/list_shuffle.h"
#include "engine/platform/uniform_random.h"

#include <benchmark/benchmark.h>

#include <numeric>
#include <vector>

namespace quorvane {
namespace {

void RandomSeededChannel(benchmark::State& state) {
    UniformRandom engine(1);
    RandomService random(&engine);
    RandomService::SetChannelSeed("combat", 3);
    for (auto _ : state)
        benchmark::DoNotOptimize(RandomService::GetInt(0, 100, "combat"));
}
BENCHMARK(RandomSeededChannel);

void RandomEngineFallback(benchmark::State& state) {
    UniformRandom engine(1);
    RandomService random(&engine);
    for (auto _ : state)
        benchmark::DoNotOptimize(RandomService::GetInt(0, 100, "combat"));
}
BENCHMARK(RandomEngineFallback);

void ShuffleOffers(benchmark::State& state) {
    UniformRandom engine(1);
    RandomService random(&engine);
    RandomService::SetChannelSeed("upgrade", 9);
    std::vector<int> offers(static_cast<std::size_t>(state.range(0)));
    std::iota(offers.begin(), offers.end(), 0);
    for (auto _ : state) {
        Shuffle(offers, "upgrade");
        benchmark::DoNotOptimize(offers.data());
    }
}
BENCHMARK(ShuffleOffers)->Arg(30);

}  // namespace
}  // namespace quorvane
