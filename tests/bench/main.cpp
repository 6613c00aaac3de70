// The benchmark program's entry point; each benchmark file registers its own cases.

#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
