#pragma once
// --save-spawn-patterns: the formations laid out in the layout template of content/templates/spawn_patterns/
// are written into the pattern settings the layout names, in the same content folder. A developer
// command; the game itself only reads the settings.

#include <iosfwd>
#include <string>

namespace quorvane {

// The guid of the layout the command saves unless told otherwise.
inline constexpr const char* kDefaultSpawnPatternsLayout = "template.spawn_patterns.slot_grid";

// 0 when the settings file was written (its path on `report`); 1, with every reason on `errors` and nothing
// written, when the content or the layout cannot make formations.
int RunSaveSpawnPatterns(const std::string& folder, const std::string& layoutGuid, std::ostream& report,
                         std::ostream& errors);

}  // namespace quorvane
