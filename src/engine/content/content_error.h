#pragma once
// One problem found in content or a record: where (the file and the field path inside it) and what (what
// was expected and what was found). Reading goes on after an error, so one run reports all of them.

#include <cstdint>
#include <string>
#include <vector>

namespace quorvane {

enum class ContentErrorKind : std::uint8_t {
    Unreadable,    // the file could not be read
    Syntax,        // not JSON
    UnknownKey,    // a key that the record does not declare
    WrongType,     // a string where a number belongs, and the like
    OutOfRange,    // an enum name or value that is not declared, a number too big for its field
    UnknownKind,   // a "$type" that is not registered, or not of the field's class
    MissingGuid,   // a content file without a top-level "guid"
    RepeatedGuid,  // two files with one guid
    Dangling,      // a reference to a guid that no file has, or one of another class
    MissingPicture,
    MissingSound,
};

struct ContentError {
    ContentErrorKind kind = ContentErrorKind::WrongType;
    std::string file;     // relative to the content folder: "units/knight.json"
    std::string path;     // "abilities[1].cooldown"; empty for the file as a whole
    std::string message;  // "expected number, found string \"fast\""

    // "units/knight.json: abilities[1].cooldown: expected number, found string \"fast\""
    std::string ToString() const;
};

// All errors, one a line.
std::string ToString(const std::vector<ContentError>& errors);

}  // namespace quorvane
