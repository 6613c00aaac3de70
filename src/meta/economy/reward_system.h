#pragma once
// The one grant path of the meta game. A claim expands the bundle items into what they stand for, merges
// equal rewards, records them as pending, reports the economy transaction, shows them as asked and
// applies each one to the system that owns its kind of item. A reward is applied exactly once: when its
// flying icon lands, when a later claim applies everything pending, or when the application goes to the
// background, whichever comes first.
//
// The kinds that belong to other systems (heroes, equipment, tickets, experience, patrol hours, card
// bundles) reach them through expanders and appliers that the application registers, in order. The
// registered appliers are asked first, then energy, and whatever nobody takes goes into the inventory.

#include "defs/items/purchase_data.h"
#include "defs/items/reward.h"
#include "meta/economy/economy_event.h"
#include "meta/economy/reward_presenter.h"

#include "engine/base/event.h"
#include "engine/di/hooks.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace quorvane {

class EnergyConfig;
class EnergySystem;
class InventorySystem;
class RewardStorage;

class RewardSystem final : public di::IDisposable {
  public:
    using Matches = std::function<bool(const InventoryItemData&)>;
    using Expand = std::function<void(const Reward& reward, RewardStorage& into)>;
    using Apply = std::function<void(const Reward& reward)>;

    RewardSystem(InventorySystem& inventory, EnergySystem& energy, const EnergyConfig& energyConfig,
                 EconomyAnalytics& analytics, RewardPresenter& presenter);
    RewardSystem(const RewardSystem&) = delete;
    RewardSystem& operator=(const RewardSystem&) = delete;

    // What an expander yields is stored as it is, never expanded again.
    void AddExpander(Matches matches, Expand expand);
    template <class Kind>
    void AddExpander(Expand expand) {
        AddExpander(IsA<Kind>, std::move(expand));
    }
    void AddApplier(Matches matches, Apply apply);
    template <class Kind>
    void AddApplier(Apply apply) {
        AddApplier(IsA<Kind>, std::move(apply));
    }
    // The save of all files that overlay claims ask for; bound once the save service exists.
    void SetSaveAll(std::function<void()> saveAll) { _saveAll = std::move(saveAll); }

    // The rewards actually granted: bundles expanded, equal ones merged. The caller's rewards are never
    // changed. `onOverlayClaimed` runs when the player closes the overlay that this claim opened; claims
    // shown otherwise never call it.
    Rewards ClaimReward(const Rewards& rewards, RewardDisplayMode mode,
                        const std::optional<EconomyEvent>& event = std::nullopt,
                        RewardPresenter::OnClaimed onOverlayClaimed = {});

    void ProceedPendingRewards();
    void ProceedPendingRewardsAndSave();
    // Applies the reward if it is still pending; the callback of a flight.
    void ProceedPendingReward(const std::shared_ptr<Reward>& reward);
    const Rewards& PendingRewards() const { return _pending; }

    // Pending rewards are applied when the application goes to the background, before the save that
    // follows it, because this subscribes first.
    void Initialize(Event<>& onBackgroundModeEnabled);
    void Dispose() override { _backgroundMode.Disconnect(); }

  private:
    struct Rule {
        Matches matches;
        Expand expand;
        Apply apply;
    };
    template <class Kind>
    static bool IsA(const InventoryItemData& item) {
        return dynamic_cast<const Kind*>(&item) != nullptr;
    }
    Rewards GetCombinedRewardsWithoutBundles(const Rewards& rewards) const;
    void ApplyReward(const Reward& reward);

    InventorySystem& _inventory;
    EnergySystem& _energy;
    const EnergyConfig& _energyConfig;
    EconomyAnalytics& _analytics;
    RewardPresenter& _presenter;
    std::vector<Rule> _expanders;
    std::vector<Rule> _appliers;
    std::function<void()> _saveAll;
    Rewards _pending;
    Connection _backgroundMode;
    // A flight that lands after the system is gone finds this expired.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace quorvane
