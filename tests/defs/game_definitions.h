#pragma once
// The game's content as this layer reads it. The stat modifiers that cards name are kinds of the stat
// sheet, above this layer, so references to them cannot resolve here; the game's own content check, which
// knows every kind, covers them. Everything else must load clean.

#include "engine/content/content_database.h"
#include "engine/content/content_error.h"

#include <string>
#include <vector>

namespace quorvane::test {

inline std::vector<ContentError> ErrorsOfThisLayer(const ContentDatabase& content) {
    std::vector<ContentError> errors;
    for (const ContentError& error : content.Errors())
        if (error.kind != ContentErrorKind::Dangling ||
            error.message.find("\"modifier.") == std::string::npos)
            errors.push_back(error);
    return errors;
}

}  // namespace quorvane::test
