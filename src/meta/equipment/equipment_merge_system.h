#pragma once
// Three owned items of one definition and one rarity merge into one item of that definition at the next
// rarity. The system keeps every owned item below the last rarity grouped by definition and rarity, and
// the groups large enough to merge, following the equipment's additions and removals; it saves nothing.
// Levels belong to slot types, so a merge neither gains nor loses one.

#include "engine/base/event.h"
#include "engine/base/ordered_map.h"
#include "meta/equipment/equipment_item.h"

#include <string>
#include <vector>

namespace quorvane {

class EquipmentSystem;
class RarityConfig;

struct EquipmentMergeConstants {
    static constexpr int REQUIRED_AMOUNT_MERGE = 3;
};

class EquipmentMergeSystem {
  public:
    using Groups = OrderedMap<std::string, std::vector<EquipmentItemPtr>>;

    EquipmentMergeSystem(EquipmentSystem& equipment, const RarityConfig& rarities)
        : _equipment(equipment), _rarities(rarities) {}
    EquipmentMergeSystem(const EquipmentMergeSystem&) = delete;
    EquipmentMergeSystem& operator=(const EquipmentMergeSystem&) = delete;

    // Follows the equipment from here on, and registers every item it owns now.
    void Initialize();

    // The guid followed by the rarity's name: "equipment.sword" at RARE is "equipment.swordRARE".
    static std::string MergeKey(const EquipmentItem& item);
    const Groups& MergeableItemsPerRarityGuid() const { return _mergeableItemsPerRarityGuid; }
    bool IsMergeAvailable() const { return _isMergeAvailable; }

    // The item a merge of this one would make, not added to the equipment.
    EquipmentItemPtr GetResultItem(const EquipmentItem& item);
    // Removes every given item, then adds the first one's result. Checks neither count nor match.
    void Merge(const std::vector<EquipmentItemPtr>& mergeItems);

    Event<> OnMergeStatusChanged;
    Event<const EquipmentItemPtr&> OnMergeableItemAdded;
    Event<const EquipmentItemPtr&> OnMergeableItemRemoved;

  private:
    void OnItemAdded(const EquipmentItemPtr& item);
    void OnItemRemoved(const EquipmentItemPtr& item);
    void RefreshMergeStatus();

    EquipmentSystem& _equipment;
    const RarityConfig& _rarities;
    Groups _allItemsPerRarityGuid;
    Groups _mergeableItemsPerRarityGuid;
    bool _isMergeAvailable = false;
    Connections _connections;
};

}  // namespace quorvane
