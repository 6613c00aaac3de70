/*
 * Builds the cooldown slots of a purchase and answers questions about them by scanning the list on
 * each call, so no slot state is cached here. Initialize has to come first, because it sets the
 * purchase and the slots that the other methods read.
 */
#include "meta/economy/purchase_provider.h"

#include "meta/economy/cooldown_listener.h"
#include "meta/economy/purchase_system.h"

#include <fmt/core.h>
#include <algorithm>

namespace quorvane {

BasePurchaseProvider::~BasePurchaseProvider() {
    // Before the slots and the kinds' state go, so that nothing can reach them.
    _connections.Clear();
}

void BasePurchaseProvider::Initialize(const PurchaseData& purchase) {
    // Kept as a pointer, so the purchase data must outlive the provider.
    _purchase = &purchase;
    _slots.clear();
    for (int i = 0; i < purchase.AvailableAmount(); ++i) {
        // An available amount of 3 gives the names guid, guid_1 and guid_2.
        std::string name = i == 0 ? purchase.Guid() : fmt::format("{}_{}", purchase.Guid(), i);
        _slots.push_back(std::make_unique<CooldownListener>(std::move(name)));
    }
}

void BasePurchaseProvider::SubscribeSlots(std::function<void()> onSlotStatusChanged) {
    // Only slots that exist now are connected, so this must follow Initialize.
    for (const auto& slot : _slots)
        _connections += slot->OnStatusChanged.Connect([onSlotStatusChanged](bool) { onSlotStatusChanged(); });
}

Rewards BasePurchaseProvider::GetRewards() const {
    return _system.GetRewards(*_purchase);
}

int BasePurchaseProvider::AvailableSlotsCount() const {
    return static_cast<int>(
        std::count_if(_slots.begin(), _slots.end(), [](const auto& slot) { return !slot->IsActive(); }));
}

bool BasePurchaseProvider::AllSlotsOnCooldown() const {
    return std::all_of(_slots.begin(), _slots.end(), [](const auto& slot) { return slot->IsActive(); });
}

TimeSpan BasePurchaseProvider::MinCooldownTime() const {
    std::optional<TimeSpan> shortest;
    for (const auto& slot : _slots) {
        if (slot->IsActive() && (!shortest || slot->Time() < *shortest))
            shortest = slot->Time();
    }
    return shortest.value_or(TimeSpan());
}

int BasePurchaseProvider::GetNextAvailableSlotIndex() const {
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        // The lowest idle slot wins: with slot 0 active and slots 1 and 2 idle, the result is 1.
        if (!_slots[i]->IsActive())
            return static_cast<int>(i);
    }
    return -1;
}

void BasePurchaseProvider::CompletePurchase() {
    _system.CompletePurchase(*this);
}

}  // namespace quorvane
