#pragma once
// Values read from a save that no play could have made (a negative level or count, an index past the end of
// its list) are put back in range as they are loaded, each with a warning naming the value, what the save
// held and what it now reads as. Anything in range passes untouched and unremarked.

#include <string_view>

namespace quorvane {

int SavedAtLeast(std::string_view what, int value, int minimum);
int SavedInRange(std::string_view what, int value, int minimum, int maximum);

}  // namespace quorvane
