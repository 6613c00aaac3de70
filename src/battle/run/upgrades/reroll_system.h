#pragma once
// A run's rerolls, counted as two in-run items: free rerolls, which cost nothing, and rewarded ones, paid
// with a skip-it token or a rewarded video. Every run starts with five rewarded rerolls, or with one free
// and four rewarded while the player has never used a free reroll; a meta perk item grants its amount of
// free rerolls every run instead of that gift. In an endless run rewarded rerolls never run out. Every
// place that offers a reroll (the level-up offer, the hand, the mini-games, the arena) draws on these.

#include <cstdint>

namespace quorvane {

class GameplayInventorySystem;
class IEndlessRunProgress;
class InventoryItemData;
class InventorySystem;
class RerollConfig;
class RerollRuntimeData;

class RerollSystem {
  public:
    static constexpr std::int32_t SESSION_RV_REROLLS = 5;
    static constexpr std::int32_t INITIAL_FREE_REROLLS = 1;
    static constexpr std::int32_t INITIAL_RV_REROLLS_WITH_FREE = 4;

    RerollSystem(const RerollConfig& config, GameplayInventorySystem& inventorySystem,
                 const InventorySystem& metaInventorySystem, RerollRuntimeData& runtimeData,
                 const IEndlessRunProgress& endlessRunContext)
        : _config(config),
          _inventorySystem(inventorySystem),
          _metaInventorySystem(metaInventorySystem),
          _runtimeData(runtimeData),
          _endlessRunContext(endlessRunContext) {}
    RerollSystem(const RerollSystem&) = delete;
    RerollSystem& operator=(const RerollSystem&) = delete;

    // Grants the run's rerolls into the in-run inventory; once, at scene start.
    void Initialize();
    // Also marks the one-time gift as used, whichever grant the reroll came from.
    void UseFreeReroll();
    // Takes nothing in an endless run.
    void UseRvReroll();

    bool HasUnlimitedRvRerolls() const;
    bool HasFreeRerolls() const { return FreeRerollsRemaining() > 0; }
    bool HasRvRerolls() const { return HasUnlimitedRvRerolls() || RvRerollsRemaining() > 0; }
    // 0 for an item that the run's inventory does not list.
    std::int32_t FreeRerollsRemaining() const;
    std::int32_t RvRerollsRemaining() const;
    std::int32_t RerollsRemaining() const { return FreeRerollsRemaining() + RvRerollsRemaining(); }
    bool HasRerollsAvailable() const { return HasUnlimitedRvRerolls() || RerollsRemaining() > 0; }

  private:
    void Add(const InventoryItemData* item, std::int32_t amount);
    std::int32_t AmountOf(const InventoryItemData* item) const;

    const RerollConfig& _config;
    GameplayInventorySystem& _inventorySystem;
    const InventorySystem& _metaInventorySystem;
    RerollRuntimeData& _runtimeData;
    const IEndlessRunProgress& _endlessRunContext;
};

}  // namespace quorvane
