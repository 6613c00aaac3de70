#pragma once
// Where saves, preferences and the log live when no folder is given: $XDG_DATA_HOME/quorvane, or
// ~/.local/share/quorvane when that is unset or not absolute (as the XDG rules ask).

#include <string>

namespace quorvane {

std::string DefaultDataFolder();
// The same rule over given values, either of which may be null.
std::string DefaultDataFolder(const char* xdgDataHome, const char* home);

}  // namespace quorvane
