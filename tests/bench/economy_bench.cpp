// The economy's per-frame and per-claim costs: a step of many named countdowns, and a claim that merges and
// applies a typical reward list.

#include "defs/items/items_kinds.h"
#include "engine/base/clock.h"
#include "engine/content/content_database.h"
#include "engine/content/kind_registry.h"
#include "engine/platform/install_paths.h"
#include "meta/economy/cooldown_listener.h"
#include "meta/economy/cooldown_system.h"
#include "meta/economy/economy_event.h"
#include "meta/economy/economy_kinds.h"
#include "meta/economy/energy_config.h"
#include "meta/economy/energy_system.h"
#include "meta/economy/headless_reward_presenter.h"
#include "meta/economy/inventory_system.h"
#include "meta/economy/reward_system.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace quorvane {
namespace {

// Takes every report and does nothing with it, so that the claim's figure holds no reporting cost.
struct SilentAnalytics final : EconomyAnalytics {
    void TrackEconomy(const EconomyEvent&) override {}
    void TrackEconomy(const EconomyEvent&, const Rewards&) override {}
    void TrackEconomy(const EconomyEvent&, const Price&) override {}
    std::string CurrentLocation() const override { return "bench"; }
};

// Times one tick over the given number of named cooldowns, of which every tenth has a listener: 10
// of 100, or 100 of 1000.
void CooldownStep(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    ManualClock clock(DateTime::Never());
    CooldownSystem cooldowns(clock);
    // The system is given references to the listeners. Each one lives on the heap, so its address
    // holds when the vector grows.
    std::vector<std::unique_ptr<CooldownListener>> listeners;
    for (int i = 0; i < count; ++i) {
        const std::string name = "cooldown." + std::to_string(i);
        // At 1.0 a tick this lasts a billion ticks, so the loop measures running countdowns and
        // not their ends.
        cooldowns.AddCooldown(name, 1e9);
        if (i % 10 == 0) {
            listeners.push_back(std::make_unique<CooldownListener>(name));
            cooldowns.AddListener(*listeners.back());
        }
    }
    for (auto _ : state)
        cooldowns.Tick(1.0);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(CooldownStep)->Arg(100)->Arg(1000);

// Loads the game's built-in content and builds the real inventory, energy and reward systems once;
// only the claim is timed.
void ClaimReward(benchmark::State& state) {
    KindRegistry kinds;
    RegisterItemsKinds(kinds);
    RegisterEconomyKinds(kinds);
    ContentDatabase content(kinds);
    content.Load(BuiltInContentFolder());
    const auto& energyConfig = *content.Find<EnergyConfig>("energy.config");
    InventorySystem inventory;
    inventory.Load(*content.Find<InventoryCollection>("inventory.all"), {});
    ManualClock clock(DateTime::Never());
    SilentAnalytics analytics;
    EnergySystem energy(energyConfig, inventory, analytics, clock, [] { return 0; });
    HeadlessRewardPresenter presenter;
    RewardSystem rewards(inventory, energy, energyConfig, analytics, presenter);
    Rewards claim;
    // Even turns add gems and odd ones coins, so the twenty rewards name just two items, ten times
    // each, and give the merge something to fold.
    for (int i = 0; i < 20; ++i)
        claim.push_back(
            std::make_shared<Reward>(content.Find<InventoryItemData>(i % 2 ? "item.coins" : "item.gems"), 1));
    // The same list is claimed every time, and the inventory is not reset in between.
    for (auto _ : state)
        benchmark::DoNotOptimize(
            rewards.ClaimReward(claim, RewardDisplayMode::NONE, EconomyEvent{"bench", "bench", {}}));
    // The 20 is the length of the claim list, making the rate one per reward; the two must change
    // together.
    state.SetItemsProcessed(state.iterations() * 20);
}
BENCHMARK(ClaimReward);

}  // namespace
}  // namespace quorvane
