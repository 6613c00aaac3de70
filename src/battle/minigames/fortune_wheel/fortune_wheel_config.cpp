/*
 * Picks the winner count by adding up weights until the running sum reaches one random roll.
 */
#include "battle/minigames/fortune_wheel/fortune_wheel_config.h"

#include "core/random/random_service.h"

namespace quorvane {

int FortuneWheelConfig::GetSelectedAmount() const {
    if (_selectedAmountWeights.empty())
        return 0;
    float total = 0;
    for (const float weight : _selectedAmountWeights)
        total += weight;
    const float r = RandomService::GetFloat(0, total);
    float running = 0;
    for (std::size_t i = 0; i < _selectedAmountWeights.size(); ++i) {
        // With weights 1 and 3 and a roll of 2.5, the sum goes 1, 4, giving two winners.
        running += _selectedAmountWeights[i];
        if (running >= r)
            return static_cast<int>(i) + 1;
    }
    return static_cast<int>(_selectedAmountWeights.size());
}

}  // namespace quorvane
