#pragma once
// The pieces that module and upgrade texts are made of: stat labels and the few number forms that card
// texts use. Halves of a text round away from zero, and the point is always the decimal separator.

#include "defs/stats/stat_types.h"

#include <string>

namespace quorvane {

// The label players read: "ATK", "HP", "Units", "ATK Speed".
std::string StatLabel(UnitStatType stat);
std::string StatLabel(AbilityStatType stat);

// The signed whole format "+#;-#;0": "+3" for 2.6, "-2" for -1.5, and "0" for any value that rounds to
// zero.
std::string SignedWhole(float value);

// "Label: +10%" for 0.1: a signed whole percentage of a fraction.
template <class Stat>
std::string SignedPercent(Stat stat, float fraction) {
    return StatLabel(stat) + ": " + SignedWhole(fraction * 100.0f) + "%";
}
// "Label: +3" for 2.6.
template <class Stat>
std::string SignedAmount(Stat stat, float value) {
    return StatLabel(stat) + ": " + SignedWhole(value);
}
// "+" for 0 and above, nothing below, where the number carries its own minus.
std::string PlainSign(float value);
// No decimals when the value is whole, else one: "2", "2.5", "-0.3".
std::string OneDecimal(float value);
// A fraction as a percentage without its sign: p = value x 100 rounded half to even when that moves it by
// less than 0.01, else p with one decimal: "10" for 0.1, "12.5" for 0.125.
std::string RoundedPercent(float value);

}  // namespace quorvane
