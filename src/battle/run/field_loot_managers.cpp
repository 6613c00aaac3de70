/*
 * Passes each collection call straight to the matching loot manager and keeps no state beyond the
 * reference to it, so the manager must outlive its adapter.
 */
#include "battle/run/field_loot_managers.h"

#include "battle/run/coins/gameplay_coin_object_manager.h"
#include "battle/run/progress/experience_object_manager.h"

namespace quorvane {

void ExperienceLootCollection::StartCollectionPhase() {
    _manager.StartCollectionPhase();
}

Event<>& ExperienceLootCollection::OnAllCollected() {
    return _manager.OnAllExperienceCollected;
}

void ExperienceLootCollection::DiscardAll() {
    _manager.DiscardAllExperience();
}

void CoinLootCollection::StartCollectionPhase() {
    _manager.StartCollectionPhase();
}

// Hands out the manager's own event, so handlers connect to it directly.
Event<>& CoinLootCollection::OnAllCollected() {
    return _manager.OnAllCoinsCollected;
}

void CoinLootCollection::DiscardAll() {
    _manager.DiscardAllCoins();
}

}  // namespace quorvane
