#pragma once
// The sheet's inputs while no system owns them: no active hero and nothing equipped. The project binds each until its owner supplies the interface, and then drops it.

#include "meta/stats/stat_sources.h"

namespace quorvane {

class EmptyStatCollectibles final : public IStatCollectibles {
  public:
    std::vector<HeroStats> ActiveHeroes() const override { return {}; }
    Event<>& OnCollectiblesChanged() override { return _changed; }

  private:
    Event<> _changed;
};

class EmptyStatEquipment final : public IStatEquipment {
  public:
    std::vector<EquippedItemStats> GetEquippedStats() const override { return {}; }
    Event<>& OnEquippedItemChanged() override { return _changed; }

  private:
    Event<> _changed;
};

}  // namespace quorvane
