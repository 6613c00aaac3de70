#pragma once
// What the unit cards need of the hero collection: the heroes in its order, which of them are unlocked,
// and the news of a hero's unlock. Heroes bring their unit cards, so a hero's unlock unlocks its cards and
// makes its chest cards available.

#include "engine/base/event.h"

#include <vector>

namespace quorvane {

class HeroItemData;

class IUnitCardHeroes {
  public:
    virtual ~IUnitCardHeroes() = default;
    // In the hero collection's order.
    virtual std::vector<const HeroItemData*> Heroes() const = 0;
    // False for a hero that the collection lacks.
    virtual bool IsUnlocked(const HeroItemData& hero) const = 0;
    virtual Event<const HeroItemData&>& OnHeroUnlocked() = 0;
};

}  // namespace quorvane
