#pragma once
// The game's content as this layer reads it. The stat modifiers that cards name are kinds of the stat
// sheet, and the object templates that abilities name are kinds of the battle, both above this layer, so
// references to them cannot resolve here; the game's own content check, which knows every kind, covers
// them. Everything else must load clean.

#include "engine/content/content_database.h"
#include "engine/content/content_error.h"

#include <string>
#include <vector>

namespace quorvane::test {

inline std::vector<ContentError> ErrorsOfThisLayer(const std::vector<ContentError>& all) {
    std::vector<ContentError> errors;
    for (const ContentError& error : all)
        if (error.kind != ContentErrorKind::Dangling ||
            (error.message.find("\"modifier.") == std::string::npos &&
             error.message.find("\"template.") == std::string::npos))
            errors.push_back(error);
    return errors;
}

inline std::vector<ContentError> ErrorsOfThisLayer(const ContentDatabase& content) {
    return ErrorsOfThisLayer(content.Errors());
}

}  // namespace quorvane::test
