#pragma once
// How energy works: the item that stands for it, the maximum, the price of a stage run, and the
// recovery period, which lengthens as the player gets further.

#include "defs/items/inventory_item_data.h"

#include <boost/describe/class.hpp>

#include <algorithm>
#include <string>
#include <vector>

namespace quorvane {

class EnergyConfig {
  public:
    const EnergyItemData* GetEnergyItemData() const { return _energyItemData.Get(); }
    int MaxAmount() const { return _maxAmount; }
    int SessionPrice() const { return _sessionPrice; }
    const InventoryItemData* CapacityExtensionItemData() const { return _capacityExtensionItemData.Get(); }
    SpriteName Icon() const { return _energyItemData ? _energyItemData->Icon() : SpriteName{}; }
    // The period in minutes for the furthest unlocked stage, the index clamped into the table.
    int GetRecoverMinutes(int stageIndex) const {
        if (_recoverMinutesPerStage.empty())
            return 0;
        const int last = static_cast<int>(_recoverMinutesPerStage.size()) - 1;
        return _recoverMinutesPerStage[static_cast<std::size_t>(std::clamp(stageIndex, 0, last))];
    }
    const std::vector<int>& RecoverMinutesPerStage() const { return _recoverMinutesPerStage; }

  private:
    std::string _guid;
    Ref<EnergyItemData> _energyItemData;
    int _maxAmount = 30;
    int _sessionPrice = 5;
    std::vector<int> _recoverMinutesPerStage;
    Ref<InventoryItemData> _capacityExtensionItemData;
    BOOST_DESCRIBE_CLASS(EnergyConfig, (), (), (),
                         (_guid, _energyItemData, _maxAmount, _sessionPrice, _recoverMinutesPerStage,
                          _capacityExtensionItemData))
};

}  // namespace quorvane
