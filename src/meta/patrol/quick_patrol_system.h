#pragma once
// The quick patrol: the rewards of a few patrol hours at once, at the rates of the furthest unlocked
// stage, for energy. Each use is also paid by holding the unlimited quick-patrol item (nothing more, no use
// limit), by a skip-it token, or by a rewarded video, in that order. Token and video uses take a use slot
// each: the first free slot goes on its own cooldown ("quick_patrol_cooldown", then
// "quick_patrol_cooldown_1", ...) and comes back when it ends. The accumulated patrol is not touched.

#include "defs/items/reward.h"
#include "meta/economy/cooldown_listener.h"

#include "engine/base/date_time.h"
#include "engine/base/event.h"
#include "engine/di/hooks.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quorvane {

class CooldownSystem;
class EnergySystem;
class InventoryItem;
class InventorySystem;
class PatrolRewardCohortAdjuster;
class PatrolRewardsConfig;
class RewardedVideo;
class RewardSystem;
class SkipItSystem;
class StageSystem;

class QuickPatrolSystem final : public di::IDisposable {
  public:
    static constexpr const char* PLACEMENT = "quick_patrol";
    static constexpr const char* COOLDOWN_GUID = "quick_patrol_cooldown";

    struct Collaborators {
        const PatrolRewardsConfig& config;
        EnergySystem& energy;
        InventorySystem& inventory;
        RewardedVideo& ads;
        CooldownSystem& cooldowns;
        RewardSystem& rewards;
        StageSystem& stages;
        SkipItSystem& skipIts;
        const PatrolRewardCohortAdjuster& cohortAdjuster;
    };

    explicit QuickPatrolSystem(Collaborators collaborators) : _c(collaborators) {}
    ~QuickPatrolSystem() override;
    QuickPatrolSystem(const QuickPatrolSystem&) = delete;
    QuickPatrolSystem& operator=(const QuickPatrolSystem&) = delete;

    // Once at start, after the patrol.
    void Initialize();
    void Dispose() override;

    bool IsAvailable() const { return _isAvailable; }
    // The answer comes at once for tokens and the unlimited item, after the video otherwise.
    void Purchase(std::function<void(bool success)> onCompleted);

    int Hours() const;
    int EnergyCost() const;
    int UsesLimit() const;
    std::string EnergyIcon() const;
    bool IsUnlimited() const;
    bool HasEnoughEnergy() const;
    bool IsRewardedAdsReady() const;
    bool IsSkipItAvailable() const;
    int AvailableSlotsCount() const;
    // True also without slots.
    bool AllSlotsOnCooldown() const;
    // The shortest time left among busy slots; zero when none is busy.
    TimeSpan MinCooldownTime() const;
    bool IsPurchaseInProgress() const { return _isPurchaseInProgress; }
    // The slot names in slot order.
    static std::string SlotName(int slot);

    // What one use grants now.
    Rewards BuildRewards() const;

    Event<> OnStatusChanged;
    Event<TimeSpan> OnCooldownTimeChanged;

  private:
    enum class Payment { Unlimited, SkipIt, Video };

    bool EvaluateAvailability() const;
    void RefreshAvailability();
    void Complete(Payment payment);
    void UseFreeSlot();
    void OnSlotTimeChanged();

    Collaborators _c;
    std::vector<std::unique_ptr<CooldownListener>> _cooldownSlots;
    InventoryItem* _unlimitedItem = nullptr;
    bool _isAvailable = false;
    bool _isPurchaseInProgress = false;
    bool _isPaidWithSkipIt = false;
    Connections _connections;
    // A video answered after the system is gone finds this expired.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace quorvane
