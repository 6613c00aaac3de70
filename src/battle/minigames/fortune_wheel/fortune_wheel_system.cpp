#include "battle/minigames/fortune_wheel/fortune_wheel_system.h"

#include "battle/minigames/fortune_wheel/fortune_wheel_config.h"
#include "battle/run/upgrades/gameplay_upgrades_system.h"
#include "core/random/random_service.h"
#include "engine/base/log.h"

#include <algorithm>
#include <utility>

namespace quorvane {

void FortuneWheelSystem::RefreshItems(int itemsAmount) {
    _allItems.clear();
    _selectedItems.clear();
    _selectedRunStart = -1;
    const int slots = std::max(0, itemsAmount);
    int winners = _config.GetSelectedAmount();
    if (winners > slots) {
        log::Error("[FortuneWheelSystem] {} winners drawn for a wheel of {} slots; every slot wins", winners,
                   slots);
        winners = slots;
    }

    for (int i = 0; i < slots - winners; ++i)
        _allItems.push_back({&_upgrades.GetRandomUpgrade(), false});
    for (int i = 0; i < winners; ++i) {
        const FortuneWheelItem item{&_upgrades.GetRandomUpgrade(), true};
        _selectedItems.push_back(item);
        _upgrades.ApplyUpgrade(*item.Upgrade, UpgradeSource::FortuneWheel);
        _allItems.push_back(item);
    }

    if (winners < MAX_SELECTED_ITEMS) {
        for (int i = static_cast<int>(_allItems.size()) - 1; i >= 1; --i)
            std::swap(_allItems[static_cast<std::size_t>(i)],
                      _allItems[static_cast<std::size_t>(RandomService::GetInt(0, i + 1))]);
        return;
    }
    std::erase_if(_allItems, [](const FortuneWheelItem& item) { return item.IsSelected; });
    // The run keeps clear of the wheel's last slots where it can; with too many winners for that it may
    // start only at the first slot, as the bound is never below one.
    const int bound = std::max(1, static_cast<int>(_allItems.size()) - winners + 1);
    _selectedRunStart = RandomService::GetInt(0, bound);
    _allItems.insert(_allItems.begin() + _selectedRunStart, _selectedItems.begin(), _selectedItems.end());
}

}  // namespace quorvane
