#pragma once
// A hero reward puts the hero among the collection's pending unlocks; the amount plays no part. A guid
// that the collection does not know is logged and skipped, rather than handed on as no hero.

#include <string_view>

namespace quorvane {

class RewardSystem;

// What the grant path needs of the hero collection.
class HeroUnlocks {
  public:
    virtual ~HeroUnlocks() = default;
    virtual bool HasHero(std::string_view guid) const = 0;
    // A hero already pending is not added twice.
    virtual void AddPendingUnlock(std::string_view guid) = 0;
};

void AddHeroRewardApplier(RewardSystem& rewards, HeroUnlocks& heroes);

}  // namespace quorvane
