#pragma once
// The hero collection as the unit cards see it: the heroes in the collection's order, which are unlocked,
// and each unlock as it happens, so that a hero's cards unlock with it.

#include "engine/base/event.h"
#include "meta/cards/unit_card_heroes.h"

namespace quorvane {

class HeroSystem;

class HeroUnitCardHeroes final : public IUnitCardHeroes {
  public:
    explicit HeroUnitCardHeroes(HeroSystem& heroes);
    std::vector<const HeroItemData*> Heroes() const override;
    bool IsUnlocked(const HeroItemData& hero) const override;
    Event<const HeroItemData&>& OnHeroUnlocked() override { return _unlocked; }

  private:
    HeroSystem& _heroes;
    Event<const HeroItemData&> _unlocked;
    Connection _forward;
};

}  // namespace quorvane
