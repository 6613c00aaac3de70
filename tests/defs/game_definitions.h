#pragma once
// The game's content as this layer reads it. The stat modifiers that cards name are kinds of the stat
// sheet, and the ability object templates that abilities name are the battle's, both above this layer, so
// references to them cannot resolve here; the game's own content check, which knows every kind, covers
// them. Everything else must load clean.

#include "engine/content/content_database.h"
#include "engine/content/content_error.h"

#include <string>
#include <vector>

namespace quorvane::test {

inline bool NamesAbove(const ContentError& error, const char* guidStart) {
    return error.kind == ContentErrorKind::Dangling && error.message.find(guidStart) != std::string::npos;
}

// For the layers above the stat sheet and below the battle.
inline std::vector<ContentError> ErrorsBelowTheBattle(const std::vector<ContentError>& all) {
    std::vector<ContentError> errors;
    for (const ContentError& error : all)
        if (!NamesAbove(error, "\"template."))
            errors.push_back(error);
    return errors;
}

inline std::vector<ContentError> ErrorsBelowTheBattle(const ContentDatabase& content) {
    return ErrorsBelowTheBattle(content.Errors());
}

inline std::vector<ContentError> ErrorsOfThisLayer(const ContentDatabase& content) {
    std::vector<ContentError> errors;
    for (const ContentError& error : ErrorsBelowTheBattle(content))
        if (!NamesAbove(error, "\"modifier."))
            errors.push_back(error);
    return errors;
}

}  // namespace quorvane::test
