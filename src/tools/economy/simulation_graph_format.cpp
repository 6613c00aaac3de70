/*
 * Writes chart numbers as text, either grouped by thousands or as plain values.
 */
#include "tools/economy/simulation_graph_format.h"

#include <fmt/format.h>
#include <cmath>
#include <cstdlib>

namespace quorvane::SimulationGraphFormat {

std::string Grouped(int amount) {
    // Widened before taking the absolute value, because the lowest int has no positive int
    // counterpart.
    const std::string digits = std::to_string(std::llabs(static_cast<long long>(amount)));
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // For "12000" the comma falls at i = 2, where three digits remain; i > 0 prevents a
        // leading one.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += ',';
        grouped += digits[i];
    }
    return amount < 0 ? "-" + grouped : grouped;
}

std::string General(float value) {
    if (value == 0)
        return "0";
    // The bound keeps infinity and values too large for long long out of the cast.
    if (std::trunc(value) == value && std::fabs(value) < 1e15f)
        return fmt::format("{}", static_cast<long long>(value));
    return fmt::format("{}", value);
}

}  // namespace quorvane::SimulationGraphFormat
