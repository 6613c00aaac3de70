/*
 * Keeps a cached availability flag current and turns a purchase into a payment, a cooldown and a
 * reward claim. Initialize creates one cooldown listener per use slot and subscribes to energy,
 * ads, tokens and the unlimited item; their signals lead to RefreshAvailability, which recomputes
 * the flag and raises OnStatusChanged. Purchase reads that flag, so before Initialize it refuses.
 * The three payments all end in Complete; token and video uses first take a slot through
 * UseFreeSlot.
 */
#include "meta/patrol/quick_patrol_system.h"

#include "meta/economy/cooldown_system.h"
#include "meta/economy/economy_event.h"
#include "meta/economy/energy_config.h"
#include "meta/economy/energy_system.h"
#include "meta/economy/inventory_item.h"
#include "meta/economy/inventory_system.h"
#include "meta/economy/reward_system.h"
#include "meta/economy/rewarded_video.h"
#include "meta/economy/skip_it_system.h"
#include "meta/patrol/patrol_reward_cohort_adjuster.h"
#include "meta/patrol/patrol_rewards_config.h"
#include "meta/stages/stage_system.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

namespace quorvane {

QuickPatrolSystem::~QuickPatrolSystem() {
    Dispose();
}

// Slot 0 has the bare name without a suffix, so a limit of 2 gives "quick_patrol_cooldown" and
// "quick_patrol_cooldown_1".
std::string QuickPatrolSystem::SlotName(int slot) {
    return slot == 0 ? std::string(COOLDOWN_GUID) : fmt::format("{0}_{1}", COOLDOWN_GUID, slot);
}

void QuickPatrolSystem::Initialize() {
    for (int slot = 0; slot < UsesLimit(); ++slot) {
        auto listener = std::make_unique<CooldownListener>(SlotName(slot));
        _connections += listener->OnStatusChanged.Connect([this](bool) { RefreshAvailability(); });
        _connections += listener->OnTimeChanged.Connect([this](TimeSpan) { OnSlotTimeChanged(); });
        // The listener lives on the heap, so the registered address stays valid when the pointer
        // moves into the vector and when the vector grows.
        _c.cooldowns.AddListener(*listener);
        // A wait saved before the device clock was turned back would outlast a slot's own cooldown by as
        // much; no slot waits longer than that.
        const double limit = _c.config.QuickPatrolCooldown().TotalSeconds();
        // One second of tolerance: with a 3600-second cooldown, a wait of 3600.5 is kept and one
        // of 7200 is cut to 3600.
        if (_c.cooldowns.GetSeconds(listener->GetCooldownGuid()) > limit + 1)
            _c.cooldowns.SetCooldown(listener->GetCooldownGuid(), limit);
        _cooldownSlots.push_back(std::move(listener));
    }
    if (const InventoryItemData* unlimited = _c.config.UnlimitedQuickPatrolItemData())
        _unlimitedItem = _c.inventory.GetItem(unlimited->Guid());
    _connections += _c.energy.OnAmountChanged.Connect([this](int) { RefreshAvailability(); });
    _connections += _c.ads.OnRewardedStatusChanged.Connect([this] { RefreshAvailability(); });
    _connections += _c.skipIts.OnAmountChanged.Connect([this] { RefreshAvailability(); });
    if (_unlimitedItem != nullptr)
        _connections +=
            _unlimitedItem->OnAmountChanged.Connect([this](InventoryItem&) { RefreshAvailability(); });
    // The first value is set directly, without raising OnStatusChanged.
    _isAvailable = EvaluateAvailability();
}

void QuickPatrolSystem::Dispose() {
    // Connections go first, so that no signal reaches this object while its slots are taken down.
    // A second call finds nothing left to remove, which lets the destructor follow an explicit
    // Dispose.
    _connections.Clear();
    // Each listener must leave the cooldown system before the clear below destroys it.
    for (const std::unique_ptr<CooldownListener>& listener : _cooldownSlots)
        _c.cooldowns.RemoveListener(*listener);
    _cooldownSlots.clear();
}

int QuickPatrolSystem::Hours() const {
    return _c.config.QuickPatrolHours();
}

int QuickPatrolSystem::EnergyCost() const {
    return _c.config.QuickPatrolEnergyCost();
}

int QuickPatrolSystem::UsesLimit() const {
    return _c.config.QuickPatrolUsesLimit();
}

std::string QuickPatrolSystem::EnergyIcon() const {
    return _c.energy.GetEnergyConfig().Icon().name;
}

// The pointer stays null when the configuration names no such item, which reads as not unlimited.
bool QuickPatrolSystem::IsUnlimited() const {
    return _unlimitedItem != nullptr && _unlimitedItem->Amount() > 0;
}

bool QuickPatrolSystem::HasEnoughEnergy() const {
    return _c.energy.EnergyAmount() >= EnergyCost();
}

bool QuickPatrolSystem::IsRewardedAdsReady() const {
    return _c.ads.IsRewardedAdsReady();
}

bool QuickPatrolSystem::IsSkipItAvailable() const {
    return _c.skipIts.Amount() > 0;
}

int QuickPatrolSystem::AvailableSlotsCount() const {
    return static_cast<int>(std::count_if(_cooldownSlots.begin(), _cooldownSlots.end(),
                                          [](const auto& slot) { return !slot->IsActive(); }));
}

bool QuickPatrolSystem::AllSlotsOnCooldown() const {
    return std::all_of(_cooldownSlots.begin(), _cooldownSlots.end(),
                       [](const auto& slot) { return slot->IsActive(); });
}

TimeSpan QuickPatrolSystem::MinCooldownTime() const {
    std::optional<TimeSpan> shortest;
    // Free slots are skipped: with one slot free and two waiting 50 and 20 seconds, the result is
    // 20 seconds.
    for (const std::unique_ptr<CooldownListener>& slot : _cooldownSlots)
        if (slot->IsActive() && (!shortest || slot->Time() < *shortest))
            shortest = slot->Time();
    return shortest.value_or(TimeSpan());
}

// Energy is needed for every kind of payment, the unlimited item included. That item is tested
// before the slots because it does not use them.
bool QuickPatrolSystem::EvaluateAvailability() const {
    if (!HasEnoughEnergy())
        return false;
    if (IsUnlimited())
        return true;
    // Neither a token nor a ready video helps while no slot is free. With a uses limit of 0 this
    // returns false too, leaving the unlimited item as the one way to play.
    if (AllSlotsOnCooldown())
        return false;
    if (IsSkipItAvailable())
        return true;
    return IsRewardedAdsReady();
}

void QuickPatrolSystem::RefreshAvailability() {
    _isAvailable = EvaluateAvailability();
    OnStatusChanged();
}

void QuickPatrolSystem::OnSlotTimeChanged() {
    // While a slot is free there is no wait to show, so the time event is held back.
    if (AllSlotsOnCooldown())
        OnCooldownTimeChanged(MinCooldownTime());
}

// The limits are applied before the cohort adjustment, which therefore works on amounts already
// limited. Without a bundle for the stage the result is empty.
Rewards QuickPatrolSystem::BuildRewards() const {
    const PatrolRewardBundle* bundle = _c.config.GetRewardsPerStage(_c.stages.LastAvailableIndex());
    if (bundle == nullptr)
        return {};
    Rewards rewards = bundle->GetRewards(static_cast<float>(Hours()));
    _c.config.ApplyRewardLimits(rewards);
    _c.cohortAdjuster.Apply(rewards);
    return rewards;
}

void QuickPatrolSystem::Purchase(std::function<void(bool success)> onCompleted) {
    // Holds the callback by reference, so it serves only the answers given before Purchase
    // returns; the video callback below keeps its own copy.
    const auto finish = [&onCompleted](bool success) {
        if (onCompleted)
            onCompleted(success);
    };
    if (_isPurchaseInProgress || !_isAvailable) {
        finish(false);
        return;
    }
    _isPaidWithSkipIt = false;
    if (IsUnlimited()) {
        Complete(Payment::Unlimited);
        finish(true);
        return;
    }
    // A consumed token settles the payment at once. When none can be consumed, control falls
    // through to the video.
    if (_c.skipIts.TryConsume()) {
        _isPaidWithSkipIt = true;
        // The slot is taken before Complete, whose closing refresh must already count it as busy.
        UseFreeSlot();
        Complete(Payment::SkipIt);
        finish(true);
        return;
    }
    // Set before the video is requested, so that an answer arriving during the call itself would
    // still leave the flag cleared.
    _isPurchaseInProgress = true;
    _c.ads.ShowRewardedAds(PLACEMENT, BuildRewards(),
                           [this, alive = std::weak_ptr<bool>(_alive), onCompleted](bool success) {
                               // Tested before any member is touched, since the system may have
                               // been destroyed while the video played.
                               if (alive.expired())
                                   return;
                               _isPurchaseInProgress = false;
                               // An unsuccessful video spends no energy and takes no slot.
                               if (success) {
                                   UseFreeSlot();
                                   Complete(Payment::Video);
                               }
                               if (onCompleted)
                                   onCompleted(success);
                           });
}

void QuickPatrolSystem::Complete(Payment payment) {
    _c.energy.SpendAmount(EnergyCost(), "spend_quick_patrol", PLACEMENT);
    // Built anew at the moment of the claim, so after a video the grant follows the stage and
    // settings of now, not the list passed to the ads.
    const Rewards rewards = BuildRewards();
    // Stays empty for a video payment; the other two pass a claim event, and the token's carries
    // its spent price.
    std::optional<EconomyEvent> event;
    if (payment == Payment::SkipIt)
        event = EconomyEvent{"claim_quick_patrol", PLACEMENT, _c.skipIts.BuildSpentPrice()};
    else if (payment == Payment::Unlimited)
        event = EconomyEvent{"claim_quick_patrol", PLACEMENT, {}};
    _c.rewards.ClaimReward(rewards, RewardDisplayMode::OVERLAY, event);
    RefreshAvailability();
}

void QuickPatrolSystem::UseFreeSlot() {
    // Takes the first free slot in slot order and stops there, so one use starts one cooldown;
    // with no slot free it does nothing.
    for (const std::unique_ptr<CooldownListener>& slot : _cooldownSlots)
        if (!slot->IsActive()) {
            _c.cooldowns.AddCooldown(slot->GetCooldownGuid(), _c.config.QuickPatrolCooldown());
            return;
        }
}

}  // namespace quorvane
