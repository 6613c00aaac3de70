// Counts every allocation of the program, to show that a steady fight makes none per unit per frame.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

#include "battle/battle_fixture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>

// Under the address sanitizer its own allocator stays in place, so that it keeps checking every new and
// delete of the program; the count is taken in the ordinary build.
#if defined(__SANITIZE_ADDRESS__)
#define QV_COUNT_ALLOCATIONS 0
#else
#define QV_COUNT_ALLOCATIONS 1
#endif

namespace {
std::atomic<std::size_t> allocations{0};
}

#if QV_COUNT_ALLOCATIONS
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
#endif

namespace quorvane::test {
namespace {

TEST(SteadyFight, MakesNoAllocationPerUnitPerFrame) {
    if (!QV_COUNT_ALLOCATIONS)
        GTEST_SKIP() << "allocations are counted without the address sanitizer";
    BattleScene battle;
    constexpr int perSide = 40;
    for (int i = 0; i < perSide; ++i) {
        const float x = static_cast<float>(i % 10) - 4.5f;
        const float row = static_cast<float>(i / 10);
        battle.Spawn("unit.knight", {x, 0, -1 - row}).ApplyHealthMultiplier(1e5f);
        battle.Spawn("enemy.goblin", {x, 0, 1 + row}).ApplyHealthMultiplier(1e5f);
    }
    battle.Battle().StartFight();
    battle.StepFor(5.0f);
    const std::size_t before = allocations.load();
    constexpr int frames = 120;
    for (int i = 0; i < frames; ++i)
        battle.Step();
    const std::size_t made = allocations.load() - before;
    // Hits, casts and changes of target raise and re-subscribe without allocating; what is left is an event's
    // handler list growing the first time it holds that many, far less than one per unit over two seconds.
    EXPECT_LT(made, static_cast<std::size_t>(2 * perSide) / 4) << made << " allocations";
    std::printf("%zu allocations in %d frames of %d units\n", made, frames, 2 * perSide);
}

}  // namespace
}  // namespace quorvane::test
