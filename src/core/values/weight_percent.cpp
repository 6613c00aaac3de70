/*
 * Turns the weights of a table's rows into shares of their sum, and a share into readable percent
 * text.
 */
#include "core/values/weight_percent.h"

#include "engine/base/numbers.h"

#include <cmath>

namespace quorvane {

std::string WeightPercentItem::GetReadablePercent() const {
    const float percent = _percent * 100;
    // Exactly 1 takes the two-decimal path and reads "1.00", while 1.5 is cut down to "1".
    if (percent > 1)
        return std::to_string(static_cast<int>(std::trunc(percent)));
    return FormatFixed(percent, 2);
}

void RecalculatePercent(const std::vector<WeightPercentItem*>& items) {
    float sum = 0;
    for (const WeightPercentItem* item : items)
        sum += item->_weight;
    // Rows keep the shares they had before, and the division below never sees a zero sum.
    if (sum <= 0)
        return;
    float running = 0;
    // Weights 1, 1 and 2 give shares 0.25, 0.25 and 0.5, and running shares 0.25, 0.5 and 1.
    for (WeightPercentItem* item : items) {
        item->_percent = item->_weight / sum;
        running += item->_percent;
        item->_cumulativePercent = running;
    }
}

}  // namespace quorvane
