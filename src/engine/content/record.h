#pragma once
// Reading and writing described records as JSON, for content and for saves alike.
//
// A record is a struct or class declared with BOOST_DESCRIBE_STRUCT or BOOST_DESCRIBE_CLASS; its JSON keys
// are its field names without the leading underscore, in declaration order. Reading never stops at an
// error: each goes to the context with its file and field path, and keys that are missing keep the
// field's default. These declarations are defined in record_binding.h; a record's binding file
// instantiates them with QUORVANE_BIND_RECORD(Type), and every other file includes only this header.

#include "engine/content/kind_registry.h"
#include "engine/content/read_context.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace quorvane {

class TimeZone;

// How enums are written. Content is edited by hand and uses names; a save whose enum values are fixed
// may use integers, which survive a renamed value. Both are always accepted when reading.
enum class EnumStyle : std::uint8_t { Names, Integers };

struct WriteOptions {
    EnumStyle enums;
    const KindRegistry* kinds = nullptr;  // needed for polymorphic fields
    const TimeZone* zone = nullptr;       // writes local dates with their offset
};

// Parses the text and reads it into the record; false when any error was added to the context.
template <class T>
bool ReadRecord(std::string_view text, T& record, ReadContext& context);
// Indented JSON text.
template <class T>
std::string WriteRecord(const T& record, const WriteOptions& options);

template <class T>
void ReadJson(const Json& json, T& record, ReadContext& context);
template <class T>
void WriteJson(Json& json, const T& record, const WriteOptions& options);

}  // namespace quorvane
