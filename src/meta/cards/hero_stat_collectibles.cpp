/*
 * Merges hero and unit card changes into one event without data; a listener then calls
 * ActiveHeroes, which builds the list afresh from the current levels.
 */
#include "meta/cards/hero_stat_collectibles.h"

#include "meta/cards/hero_modifier_resolver.h"
#include "meta/cards/hero_system.h"

namespace quorvane {

HeroStatCollectibles::HeroStatCollectibles(HeroSystem& heroSystem, const HeroModifierResolver& resolver,
                                           IHeroUnitCardStats* cards)
    : _heroSystem(heroSystem), _resolver(resolver), _cards(cards) {
    _connections += _heroSystem.OnActiveHeroesChanged.Connect([this] { _changed(); });
    // The card source is optional; without it only changes of the active heroes are passed on.
    if (_cards != nullptr)
        _connections += _cards->OnCardsChanged().Connect([this] { _changed(); });
}

std::vector<HeroStats> HeroStatCollectibles::ActiveHeroes() const {
    std::vector<HeroStats> heroes;
    for (const HeroItem* hero : _heroSystem.GetActiveItems()) {
        HeroStats stats;
        stats.unitStatMultipliers = hero->Data().GetUnitStatMultipliers(hero->Level());
        stats.modifiers = _resolver.GetUnlockedModifiers(hero->Data(), hero->Level());
        // Adds one entry per attached card in the data's order, an empty CardStats when there is
        // no source, so positions match AttachedUnitCards.
        for (const UnitCardItemData* card : hero->Data().AttachedUnitCards())
            stats.cards.push_back(_cards != nullptr ? _cards->GetCardStats(*card) : CardStats{});
        heroes.push_back(std::move(stats));
    }
    return heroes;
}

}  // namespace quorvane
