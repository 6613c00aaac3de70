#pragma once
// How one purchase is paid for: a strategy per price type that owns the purchase's cooldown slots, knows
// whether it can be bought now, supplies the texts and pictures of its button and takes the payment
// before handing the purchase to the purchase system.
//
// Slot 0 follows the countdown named by the purchase guid, slot i the one named "{guid}_{i}". A purchase
// with no slots counts as all slots on cooldown, and is never available.

#include "defs/items/purchase_data.h"
#include "engine/base/event.h"
#include "meta/economy/cooldown_listener.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quorvane {

class PurchaseSystem;

class BasePurchaseProvider {
  public:
    using OnPurchaseCompleted = std::function<void(bool success)>;

    virtual ~BasePurchaseProvider();
    BasePurchaseProvider(const BasePurchaseProvider&) = delete;
    BasePurchaseProvider& operator=(const BasePurchaseProvider&) = delete;

    virtual void Purchase(OnPurchaseCompleted onPurchaseCompleted) = 0;
    virtual bool IsAvailable() const = 0;
    // What a click on the unavailable button shows.
    virtual std::string GetButtonMessageText() const = 0;
    virtual std::string GetPriceText() const = 0;
    virtual SpriteName GetButtonBackground() const = 0;
    virtual void Initialize(const PurchaseData& purchase);
    virtual SpriteName GetPriceIcon() const { return {}; }
    // Exactly when the completed purchase was paid with items; only then is an economy event sent.
    virtual std::optional<Price> GetSpentPrice() const { return std::nullopt; }

    const PurchaseData& GetPurchaseData() const { return *_purchase; }
    const std::vector<std::unique_ptr<CooldownListener>>& CooldownSlots() const { return _slots; }
    Rewards GetRewards() const;
    int AvailableSlotsCount() const;
    bool AllSlotsOnCooldown() const;
    // The shortest time left among the active slots; zero when none is active.
    TimeSpan MinCooldownTime() const;
    // -1 when every slot is active.
    int GetNextAvailableSlotIndex() const;
    void CompletePurchase();

    Event<bool> OnStatusChanged;
    Event<> OnPriceChanged;
    Event<> OnCooldownSlotChanged;

  protected:
    explicit BasePurchaseProvider(PurchaseSystem& system) : _system(system) {}
    // Calls back when any slot starts or ends.
    void SubscribeSlots(std::function<void()> onSlotStatusChanged);

    Connections _connections;
    // Cleared with the provider, so late callbacks of videos find it gone.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);

  private:
    PurchaseSystem& _system;
    const PurchaseData* _purchase = nullptr;
    std::vector<std::unique_ptr<CooldownListener>> _slots;
};

}  // namespace quorvane
