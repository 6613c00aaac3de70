#pragma once
// The number texts of the interface: compact amounts, hit points and stat values. Halves of a text round
// away from zero and the decimal separator is always a point, whatever the device's language.

#include <string>

namespace quorvane {

// Up to 9999 as it is, then thousands ("12.3K") and from ten million millions ("12.5M"), one decimal at most.
std::string FormatCompact(int value);
// Hit points as whole numbers, truncated, but a sliver below 1 keeps one decimal so that it does not read 0.
std::string FormatHealthPoints(float hp);
// One decimal, rounded half to even first as the rules round; none when it is whole ("3", "2.2", "0.8").
std::string FormatStat(float value);

}  // namespace quorvane
