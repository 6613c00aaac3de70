/*
 * Gathers the stats afresh from the equipment system at each call and keeps no copy, so a reader
 * must ask again after the change event. That event is the system's own, passed through, and does
 * not say which item changed.
 */
#include "meta/equipment/equipment_stat_source.h"

#include "meta/equipment/equipment_item_data.h"
#include "meta/equipment/equipment_system.h"

#include <boost/describe/enum_to_string.hpp>
#include <boost/mp11/algorithm.hpp>

namespace quorvane {

std::vector<EquippedItemStats> EquipmentStatSource::GetEquippedStats() const {
    std::vector<EquippedItemStats> stats;
    // Visits the slot types in the order the enum describes them, so a newly described type is
    // picked up without a change here. The return inside skips just an empty slot, not the rest.
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<EquipmentType>>([&](auto slot) {
        const EquipmentItemPtr item = _equipment.GetEquippedItem(slot.value);
        if (item == nullptr)
            return;
        const UpgradablePlayerStatData& mainStat = item->Data().MainStatData();
        stats.push_back({mainStat.GetPlayerStatType(), mainStat.GetStatValue(item->Rarity(), item->Level()),
                         item->Data().GetUnlockedModifiers(item->Rarity())});
    });
    return stats;
}

Event<>& EquipmentStatSource::OnEquippedItemChanged() {
    return _equipment.OnEquippedItemChanged;
}

}  // namespace quorvane
