#pragma once
// Where the fonts of each text role are installed: the one place that names font files.

#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

struct FontRole {
    std::string role;                // "title", "body"; "fallback" fills in glyphs the others lack
    std::vector<std::string> files;  // the first that exists is used
};

const std::vector<FontRole>& InstalledFontRoles();
// The first existing file for a role; empty when none is installed.
std::string FindFontFile(std::string_view role);

}  // namespace quorvane
