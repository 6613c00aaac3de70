/*
 * Checks names purely as text, without touching the disk, and joins accepted ones to their folder.
 */
#include "engine/platform/contained_path.h"

#include <algorithm>

namespace quorvane {

bool IsContainedName(std::string_view name) {
    // The explicit length 2 keeps the NUL in the searched set.
    if (name.empty() || name.front() == '/' ||
        name.find_first_of(std::string_view("\\\0", 2)) != std::string_view::npos)
        return false;
    // Only a whole part equal to ".." is refused, so "a..b" passes.
    for (std::size_t start = 0; start <= name.size();) {
        const std::size_t end = std::min(name.find('/', start), name.size());
        if (name.substr(start, end - start) == "..")
            return false;
        start = end + 1;
    }
    return true;
}

std::optional<std::string> ContainedPath(std::string_view folder, std::string_view name) {
    if (!IsContainedName(name))
        return std::nullopt;
    return std::string(folder) + "/" + std::string(name);
}

}  // namespace quorvane
