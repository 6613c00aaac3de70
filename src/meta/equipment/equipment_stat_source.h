#pragma once
// What the stat sheet reads of the equipment: each equipped item's main stat at its rarity and its
// type's level, and the modifiers its rarity unlocks, slot by slot. The sheet rebuilds whenever an item
// is put on or taken off and whenever a level changes through the system.

#include "meta/stats/stat_sources.h"

namespace quorvane {

class EquipmentSystem;

class EquipmentStatSource final : public IStatEquipment {
  public:
    explicit EquipmentStatSource(EquipmentSystem& equipment) : _equipment(equipment) {}

    std::vector<EquippedItemStats> GetEquippedStats() const override;
    Event<>& OnEquippedItemChanged() override;

  private:
    EquipmentSystem& _equipment;
};

}  // namespace quorvane
