/*
 * Turns errors into text: the list form calls the single form and ends each with a newline, so no
 * errors give an empty string.
 */
#include "engine/content/content_error.h"

namespace quorvane {

std::string ContentError::ToString() const {
    std::string text;
    for (const std::string* part : {&file, &path}) {
        // An empty part drops its colon too: "units/knight.json: not a regular file".
        if (part->empty())
            continue;
        text += *part;
        text += ": ";
    }
    return text + message;
}

std::string ToString(const std::vector<ContentError>& errors) {
    std::string text;
    for (const ContentError& error : errors) {
        text += error.ToString();
        text += '\n';
    }
    return text;
}

}  // namespace quorvane
