/*
 * Presents the hero collection to the unit cards as catalogue data, reading heroes and unlocks on
 * demand and passing each unlock on as an event.
 */
#include "app/project/hero_unit_card_heroes.h"

#include "meta/cards/hero_item.h"
#include "meta/cards/hero_system.h"

namespace quorvane {

HeroUnitCardHeroes::HeroUnitCardHeroes(HeroSystem& heroes) : _heroes(heroes) {
    _forward =
        _heroes.OnCollectibleItemUnlocked.Connect([this](HeroItem& hero) { _unlocked.Raise(hero.Data()); });
}

std::vector<const HeroItemData*> HeroUnitCardHeroes::Heroes() const {
    std::vector<const HeroItemData*> heroes;
    // The pointers refer to the heroes' own data and carry no ownership.
    for (const auto& [guid, hero] : _heroes.Items())
        heroes.push_back(&hero->Data());
    return heroes;
}

bool HeroUnitCardHeroes::IsUnlocked(const HeroItemData& hero) const {
    // A hero without an item in the collection counts as locked.
    const HeroItem* item = _heroes.GetItemByData(hero);
    return item != nullptr && item->IsUnlocked();
}

}  // namespace quorvane
