/*
 * Builds the default data path from environment values, which the second overload takes as
 * arguments.
 */
#include "engine/platform/data_folder.h"

#include <cstdlib>

namespace quorvane {

std::string DefaultDataFolder() {
    return DefaultDataFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

std::string DefaultDataFolder(const char* xdgDataHome, const char* home) {
    if (xdgDataHome != nullptr && xdgDataHome[0] == '/')
        return std::string(xdgDataHome) + "/quorvane";
    // Without a home, the path is relative to the working directory.
    const std::string base = (home != nullptr && home[0] != '\0') ? home : ".";
    return base + "/.local/share/quorvane";
}

}  // namespace quorvane
