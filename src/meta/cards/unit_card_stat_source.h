#pragma once
// What a unit card brings to the stat sheet: whether it is collected, the unit or tower its building
// fields, their stats at the card's level with the cohort's curves, the multipliers themselves and the
// runes unlocked at that level. The heroes' stat source asks it for each card a hero brings, and
// recalculates when a card's level changes or a card is unlocked.

#include "meta/cards/hero_stat_collectibles.h"
#include "meta/stats/stat_sources.h"

#include "engine/base/event.h"

namespace quorvane {

class UnitCardItemData;
class UnitCardSystem;

class UnitCardStatSource final : public IHeroUnitCardStats {
  public:
    explicit UnitCardStatSource(UnitCardSystem& unitCardSystem);

    // A card that the collection lacks counts as not collected.
    CardStats GetCardStats(const UnitCardItemData& card) const override;
    Event<>& OnCardsChanged() override { return _changed; }

  private:
    UnitCardSystem& _unitCardSystem;
    Event<> _changed;
    Connections _connections;
};

}  // namespace quorvane
