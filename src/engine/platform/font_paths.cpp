/*
 * Maps a text role to the first of its font files that exists on this machine; the list is built
 * once, on first use.
 */
#include "engine/platform/font_paths.h"

#include <filesystem>

namespace quorvane {

const std::vector<FontRole>& InstalledFontRoles() {
    // The paths of the Debian packages in packages.txt, as fontconfig installs them.
    static const std::vector<FontRole> roles = {
        {"title", {"/usr/share/fonts/opentype/cherrybomb/CherryBomb-Regular.otf"}},
        {"body", {"/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf"}},
        {"fallback", {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"}},
    };
    return roles;
}

std::string FindFontFile(std::string_view role) {
    // An unknown role and a role whose files are all absent end the same way, in the empty string.
    for (const FontRole& entry : InstalledFontRoles()) {
        if (entry.role != role)
            continue;
        for (const std::string& file : entry.files)
            if (std::filesystem::is_regular_file(file))
                return file;
    }
    return {};
}

}  // namespace quorvane
