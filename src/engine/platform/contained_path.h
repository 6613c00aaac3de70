#pragma once
// Names of files that content and settings give below a folder of the game's own: a picture under the art
// folder, a sound under the sound folder, a report under the data folder. Such a name is a relative path
// that cannot climb out of its folder, so that no content file can make the game read or write elsewhere.

#include <optional>
#include <string>
#include <string_view>

namespace quorvane {

// Not empty, not absolute, no ".." among its parts, no backslash or NUL.
bool IsContainedName(std::string_view name);
// "folder/name" when the name is contained; none otherwise.
std::optional<std::string> ContainedPath(std::string_view folder, std::string_view name);

}  // namespace quorvane
