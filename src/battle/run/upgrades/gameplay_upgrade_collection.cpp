/*
 * Resolves a guid to its upgrade; the first call fills the mutable index, leaving out null
 * entries, and later changes to the list would not reach it.
 */
#include "battle/run/upgrades/gameplay_upgrade_collection.h"

#include "defs/upgrades/base_gameplay_upgrade.h"

namespace quorvane {

const BaseGameplayUpgrade* GameplayUpgradeCollection::GetData(std::string_view guid) const {
    if (!_indexed) {
        for (const Ref<BaseGameplayUpgrade>& upgrade : _collection)
            if (upgrade)
                _dataByGuid.insert_or_assign(upgrade->Guid(), upgrade.Get());
        _indexed = true;
    }
    const auto it = _dataByGuid.find(std::string(guid));
    return it == _dataByGuid.end() ? nullptr : it->second;
}

}  // namespace quorvane
