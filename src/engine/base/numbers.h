#pragma once
// The two roundings of the game. Rules round half to even, so that a long run of halves does not drift
// upwards; texts round halves away from zero, as a reader expects of "2.5 rounds to 3", and always use a
// point as the decimal separator, whatever the device's language.

#include <cstdint>
#include <string>

namespace quorvane {

// Halves go to the even neighbour: 0.5 -> 0, 1.5 -> 2, 2.5 -> 2, -0.5 -> -0.
double RoundHalfEven(double value);
float RoundHalfEven(float value);

// Rounded half to even, then clamped into the int's range (NaN gives 0), so that no conversion is undefined.
std::int32_t RoundToInt(double value);
std::int32_t ClampToInt(double value);  // truncated towards zero, then clamped

// Fixed-point text with exactly `decimals` digits after the point, halves of the exact value rounded away
// from zero: FormatFixed(0.125, 2) is "0.13", FormatFixed(2.5, 0) is "3". A result of zero has no sign.
std::string FormatFixed(double value, int decimals);

}  // namespace quorvane
