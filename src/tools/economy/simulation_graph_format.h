#pragma once
// How the simulators' charts write numbers, with a point for decimals whatever the device's language.

#include <string>

namespace quorvane::SimulationGraphFormat {

// Whole, with a comma between thousands: 2500 is "2,500", -12000 is "-12,000".
std::string Grouped(int amount);
// The shortest text that reads back as the value, without exponent for whole values and no thousands
// separators: 1250 is "1250", 0.5 is "0.5".
std::string General(float value);

}  // namespace quorvane::SimulationGraphFormat
