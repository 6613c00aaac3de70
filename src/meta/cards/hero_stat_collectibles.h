#pragma once
// What the stat sheet reads of the heroes: every active hero's unit stat multipliers and unlocked runes
// at its level, with the stats of each unit card it brings. The unit cards answer for their own stats
// through the narrow interface below; without them a hero's cards count as not collected.

#include "meta/stats/stat_sources.h"

#include "engine/base/event.h"

namespace quorvane {

class HeroModifierResolver;
class HeroSystem;
class UnitCardItemData;

class IHeroUnitCardStats {
  public:
    virtual ~IHeroUnitCardStats() = default;
    virtual CardStats GetCardStats(const UnitCardItemData& card) const = 0;
    // Raised when a unit card's level changes.
    virtual Event<>& OnCardsChanged() = 0;
};

class HeroStatCollectibles final : public IStatCollectibles {
  public:
    HeroStatCollectibles(HeroSystem& heroSystem, const HeroModifierResolver& resolver,
                         IHeroUnitCardStats* cards = nullptr);

    std::vector<HeroStats> ActiveHeroes() const override;
    Event<>& OnCollectiblesChanged() override { return _changed; }

  private:
    HeroSystem& _heroSystem;
    const HeroModifierResolver& _resolver;
    IHeroUnitCardStats* _cards;
    Event<> _changed;
    Connections _connections;
};

}  // namespace quorvane
