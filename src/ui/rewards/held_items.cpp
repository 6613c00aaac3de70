/*
 * Shortens large amounts to at most one decimal, with K from ten thousand and M from ten million:
 * 9,999 stays as it is, 12,500 gives 12.5K and 20,000 gives 20K.
 */
#include "ui/rewards/held_items.h"

#include "engine/base/numbers.h"

namespace quorvane {

namespace {
std::string OneDecimal(double value) {
    std::string text = FormatFixed(value, 1);
    if (text.size() > 2 && text.compare(text.size() - 2, 2, ".0") == 0)
        text.resize(text.size() - 2);
    return text;
}
}  // namespace

std::string FormatCompactAmount(std::int64_t value) {
    if (value >= 10'000'000)
        return OneDecimal(static_cast<double>(static_cast<float>(value) / 1'000'000.0f)) + "M";
    if (value >= 10'000)
        return OneDecimal(static_cast<double>(static_cast<float>(value) / 1'000.0f)) + "K";
    return std::to_string(value);
}

}  // namespace quorvane
