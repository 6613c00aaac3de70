/*
 * Carries a claim from the caller's list to the systems that own the items. ClaimReward builds a
 * combined list, puts it in _pending and hands it to the presenter; applying goes through
 * ProceedPendingReward, which takes one reward off the list and lets ApplyReward route it.
 * _pending is the shared state that keeps a flight, a later claim and the background event from
 * applying one reward twice. Rules are searched in registration order and the first match wins, so
 * a narrow rule must be registered before a broad one.
 */
#include "meta/economy/reward_system.h"

#include "meta/economy/energy_config.h"
#include "meta/economy/energy_system.h"
#include "meta/economy/inventory_system.h"
#include "meta/economy/reward_storage.h"

#include <algorithm>

namespace quorvane {

RewardSystem::RewardSystem(InventorySystem& inventory, EnergySystem& energy, const EnergyConfig& energyConfig,
                           EconomyAnalytics& analytics, RewardPresenter& presenter)
    : _inventory(inventory),
      _energy(energy),
      _energyConfig(energyConfig),
      _analytics(analytics),
      _presenter(presenter) {
    // One draw per unit: a bundle reward of amount 3 draws three items, and equal draws merge in
    // the storage, so A, B, A comes out as A 2 and B 1.
    AddExpander<InventoryItemBundleData>([](const Reward& reward, RewardStorage& into) {
        const auto& bundle = static_cast<const InventoryItemBundleData&>(*reward.InventoryItemData());
        for (int i = 0; i < reward.Amount(); ++i)
            into.Add(std::make_shared<Reward>(bundle.GetRandomItem(), 1));
    });
}

void RewardSystem::AddExpander(Matches matches, Expand expand) {
    _expanders.push_back({std::move(matches), std::move(expand), {}});
}

void RewardSystem::AddApplier(Matches matches, Apply apply) {
    _appliers.push_back({std::move(matches), {}, std::move(apply)});
}

Rewards RewardSystem::GetCombinedRewardsWithoutBundles(const Rewards& rewards) const {
    RewardStorage storage;
    for (const auto& reward : rewards) {
        if (!reward || reward->InventoryItemData() == nullptr)
            continue;
        const auto expander = std::find_if(_expanders.begin(), _expanders.end(), [&](const Rule& rule) {
            return rule.matches(*reward->InventoryItemData());
        });
        // The clone matters because the storage raises the amount of the first reward it holds;
        // storing the caller's object would change it.
        if (expander != _expanders.end())
            expander->expand(*reward, storage);
        else
            storage.Add(reward->Clone());
    }
    return storage.GetRewards();
}

Rewards RewardSystem::ClaimReward(const Rewards& rewards, RewardDisplayMode mode,
                                  const std::optional<EconomyEvent>& event,
                                  RewardPresenter::OnClaimed onOverlayClaimed) {
    Rewards combined = GetCombinedRewardsWithoutBundles(rewards);
    // Recorded before anything is shown, since the presenter may report a landing from inside
    // ShowFloating, and a reward not yet pending would be ignored.
    _pending.insert(_pending.end(), combined.begin(), combined.end());
    Rewards result = combined;
    if (event)
        _analytics.TrackEconomy(*event, result);
    switch (mode) {
        case RewardDisplayMode::NONE:
            ProceedPendingRewards();
            break;
        case RewardDisplayMode::FLOATING:
            _presenter.ShowFloating(combined,
                                    [this, alive = std::weak_ptr<bool>(_alive)](const auto& reward) {
                                        if (!alive.expired())
                                            ProceedPendingReward(reward);
                                    });
            break;
        case RewardDisplayMode::OVERLAY:
            _presenter.ShowOverlay(result, std::move(onOverlayClaimed));
            // Applied and saved without waiting for the player to close the overlay. The call also
            // applies rewards that earlier claims left in flight.
            ProceedPendingRewardsAndSave();
            break;
        case RewardDisplayMode::OVERLAY_SPECIAL:
            _presenter.ShowOverlaySpecial(result, std::move(onOverlayClaimed));
            ProceedPendingRewardsAndSave();
            break;
        case RewardDisplayMode::FLOATING_TEXT:
            ProceedPendingRewards();
            _presenter.ShowFloatingText(result);
            break;
    }
    // Any other value leaves the rewards pending until the next claim that applies them.
    return result;
}

void RewardSystem::ProceedPendingRewards() {
    // Iterates a copy because ProceedPendingReward erases from _pending and an applier may claim
    // again; either would invalidate iterators of the live list.
    const Rewards pending = _pending;
    for (const auto& reward : pending)
        ProceedPendingReward(reward);
    // Each one left the list as it was applied; what an applier claimed meanwhile stays pending.
}

void RewardSystem::ProceedPendingRewardsAndSave() {
    ProceedPendingRewards();
    if (_saveAll)
        _saveAll();
}

void RewardSystem::ProceedPendingReward(const std::shared_ptr<Reward>& reward) {
    const auto found = std::find(_pending.begin(), _pending.end(), reward);
    if (found == _pending.end())
        return;
    // Erased before it is applied, so an applier that claims again cannot reach the same reward.
    _pending.erase(found);
    if (reward->InventoryItemData() != nullptr)
        ApplyReward(*reward);
}

void RewardSystem::ApplyReward(const Reward& reward) {
    const InventoryItemData& item = *reward.InventoryItemData();
    for (const Rule& rule : _appliers) {
        if (rule.matches(item))
            return rule.apply(reward);
    }
    if (IsA<EnergyItemData>(item))
        return _energy.AddAmount(reward.Amount());
    _inventory.AddAmount(item.Guid(), reward.Amount());
    // The extension is held in the inventory like other items and also reported to the energy
    // system; an applier that matched it would bypass both.
    const InventoryItemData* extension = _energyConfig.CapacityExtensionItemData();
    if (extension != nullptr && extension->Guid() == item.Guid())
        _energy.ApplyCapacityExtension(reward.Amount());
}

void RewardSystem::Initialize(Event<>& onBackgroundModeEnabled) {
    _backgroundMode = onBackgroundModeEnabled.Connect([this] { ProceedPendingRewards(); });
}

}  // namespace quorvane
