/*
 * Formats a signed number for descriptions, without trailing zeros.
 */
#include "meta/stats/modifier_text.h"

#include "engine/base/numbers.h"

namespace quorvane {
namespace {

std::string Signed(float value, int decimals) {
    std::string text = FormatFixed(static_cast<double>(value), decimals);
    if (decimals > 0) {
        // 2.0 becomes 2 here. Without the decimals test, a whole 20 would shrink to 2.
        while (text.back() == '0')
            text.pop_back();
        if (text.back() == '.')
            text.pop_back();
    }
    // Tested after rounding, so 0.04 gets no plus sign.
    if (text == "0" || text == "-0")
        return "0";
    return value > 0 ? "+" + text : text;
}

}  // namespace

std::string SignedUpToOneDecimal(float value) {
    return Signed(value, 1);
}

}  // namespace quorvane
