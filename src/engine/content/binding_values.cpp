/*
 * Converts single JSON values to C++ values and back for the record bindings: numbers, strings,
 * enums, references, colours, dates, asset names and rotations. The readers that return bool write
 * their output only on success; on failure they report to the ReadContext and return false, so a
 * default already in the field survives. The void readers report through the same context. Reading
 * also registers non-empty references and asset names with the context. Map keys have their own
 * functions, because a JSON object key is text even where it stands for a number.
 */
#include "engine/content/binding_values.h"

#include "engine/content/record_binding.h"

#include "engine/base/clock.h"
#include "engine/base/date_time.h"
#include "engine/content/asset_names.h"
#include "engine/gfx/color.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

namespace quorvane::binding {
namespace {

// Shortens long text so that one bad value cannot flood a message: 41 bytes show as the first 40
// and three dots.
std::string Quoted(std::string_view text) {
    constexpr std::size_t limit = 40;
    if (text.size() > limit)
        return fmt::format("\"{}...\"", text.substr(0, limit));
    return fmt::format("\"{}\"", text);
}

std::string Names(std::span<const EnumEntry> entries) {
    std::string names;
    for (const EnumEntry& entry : entries) {
        if (!names.empty())
            names += ", ";
        names += entry.name;
    }
    return names;
}

// The first match wins, so where two entries share a value, the earlier one gives the name that is
// written. The result points into the caller's entries.
const EnumEntry* FindEnum(std::span<const EnumEntry> entries, std::int64_t value) {
    for (const EnumEntry& entry : entries)
        if (entry.value == value)
            return &entry;
    return nullptr;
}

const EnumEntry* FindEnum(std::span<const EnumEntry> entries, std::string_view name) {
    for (const EnumEntry& entry : entries)
        if (entry.name == name)
            return &entry;
    return nullptr;
}

// Tries the text as an entry's name, then as a decimal number, which must fill the whole text and
// be the value of some entry. With an entry of value 2, "2" is accepted, while "2x" fails. The
// caller words the offending input in found, since a JSON value and a map key are described
// differently.
bool EnumFromText(std::string_view text, std::span<const EnumEntry> entries, std::int64_t& value,
                  std::string_view found, ReadContext& context) {
    if (const EnumEntry* entry = FindEnum(entries, text))
        return value = entry->value, true;
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error == std::errc() && end == text.data() + text.size() && FindEnum(entries, number)) {
        return value = number, true;
    }
    context.Error(ContentErrorKind::OutOfRange,
                  fmt::format("expected one of {}, found {}", Names(entries), found));
    return false;
}

}  // namespace

// Describes a value for the "found" half of an error. Scalars show their content, strings
// shortened by Quoted; objects and arrays give just their kind, as they may be huge.
std::string Found(const Json& json) {
    switch (json.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::boolean:
            return json.get<bool>() ? "true" : "false";
        case Json::value_t::string:
            return "string " + Quoted(json.get_ref<const std::string&>());
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
        case Json::value_t::number_float:
            return "number " + json.dump();
        case Json::value_t::object:
            return "object";
        case Json::value_t::array:
            return "array";
        default:
            return "binary data";
    }
}

// Returns nothing, so the bool readers join it to their result with a comma: the error is reported
// first, then false is returned.
void WrongType(ReadContext& context, std::string_view expected, const Json& found) {
    context.Error(ContentErrorKind::WrongType, fmt::format("expected {}, found {}", expected, Found(found)));
}

bool IsArrayOf(const Json& json, std::size_t count, ReadContext& context) {
    if (json.is_array() && json.size() == count)
        return true;
    WrongType(context, fmt::format("array of {}", count), json);
    return false;
}

bool ReadBool(const Json& json, bool& value, ReadContext& context) {
    if (!json.is_boolean())
        return WrongType(context, "true or false", json), false;
    value = json.get<bool>();
    return true;
}

// Accepts whole numbers from min to max, both included. With 0 to 255, 3.0 reads as 3, 3.5 is a
// wrong type, and 300 and -1 are out of range.
bool ReadInteger(const Json& json, std::int64_t& value, std::int64_t min, std::int64_t max,
                 ReadContext& context) {
    // Must come before the signed conversion below: an unsigned value above the int64 range would
    // turn negative there and be judged by the wrong number.
    if (json.is_number_unsigned() && json.get<std::uint64_t>() > static_cast<std::uint64_t>(max)) {
        context.Error(ContentErrorKind::OutOfRange,
                      fmt::format("expected at most {}, found {}", max, json.dump()));
        return false;
    }
    std::int64_t number = 0;
    // True for signed and unsigned storage alike. A float passes if it has no fraction and lies
    // below 2^62 in size, which keeps the cast defined; infinity fails the size test and NaN the
    // comparison.
    if (json.is_number_integer()) {
        number = json.get<std::int64_t>();
    } else if (json.is_number_float() && std::trunc(json.get<double>()) == json.get<double>() &&
               std::fabs(json.get<double>()) < 0x1p62) {
        number = static_cast<std::int64_t>(json.get<double>());  // 3.0 for 3
    } else {
        return WrongType(context, "integer", json), false;
    }
    if (number < min || number > max) {
        context.Error(ContentErrorKind::OutOfRange,
                      fmt::format("expected an integer from {} to {}, found {}", min, max, number));
        return false;
    }
    value = number;
    return true;
}

// Values stored as unsigned are compared directly, so the upper half of the uint64 range, which
// ReadInteger cannot hold, still reads.
bool ReadUnsigned(const Json& json, std::uint64_t& value, std::uint64_t max, ReadContext& context) {
    if (json.is_number_unsigned()) {
        if (json.get<std::uint64_t>() > max) {
            context.Error(ContentErrorKind::OutOfRange,
                          fmt::format("expected at most {}, found {}", max, json.dump()));
            return false;
        }
        value = json.get<std::uint64_t>();
        return true;
    }
    std::int64_t number = 0;
    // Signed and float values go through ReadInteger, whose bounds are int64, so a larger max is
    // capped to fit. The lower bound of 0 turns negative numbers away.
    const auto limit = static_cast<std::int64_t>(max < 0x7fffffffffffffffull ? max : 0x7fffffffffffffffull);
    if (!ReadInteger(json, number, 0, limit, context))
        return false;
    value = static_cast<std::uint64_t>(number);
    return true;
}

// The limit applies to the magnitude: a max of 10 accepts -10 to 10, both included.
bool ReadNumber(const Json& json, double& value, double max, ReadContext& context) {
    if (!json.is_number())
        return WrongType(context, "number", json), false;
    const double number = json.get<double>();
    if (!std::isfinite(number) || std::fabs(number) > max) {
        context.Error(ContentErrorKind::OutOfRange,
                      fmt::format("expected a number from {} to {}, found {}", -max, max, json.dump()));
        return false;
    }
    value = number;
    return true;
}

bool ReadString(const Json& json, std::string& value, ReadContext& context) {
    if (!json.is_string())
        return WrongType(context, "string", json), false;
    value = json.get<std::string>();
    return true;
}

void WriteInteger(Json& json, std::int64_t value) {
    json = value;
}
void WriteUnsigned(Json& json, std::uint64_t value) {
    json = value;
}
void WriteDouble(Json& json, double value) {
    json = value;
}
void WriteString(Json& json, std::string_view value) {
    json = std::string(value);
}

// Stores the double nearest to the float's shortest text. Widening 0.1f directly would put
// 0.10000000149011612 in the file; going through the text "0.1" writes 0.1, which still reads back
// as the same float.
void WriteFloat(Json& json, float value) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    double shortest = value;
    std::from_chars(text, end, shortest);
    json = shortest;
}

// Takes a name, a number in text or an integer, whichever style the file was written in. A float
// is a wrong type even when whole, unlike in ReadInteger.
bool ReadEnum(const Json& json, std::span<const EnumEntry> entries, std::int64_t& value,
              ReadContext& context) {
    if (json.is_string())
        return EnumFromText(json.get_ref<const std::string&>(), entries, value, Found(json), context);
    if (json.is_number_integer()) {
        if (FindEnum(entries, json.get<std::int64_t>()))
            return value = json.get<std::int64_t>(), true;
        context.Error(ContentErrorKind::OutOfRange,
                      fmt::format("expected one of {}, found {}", Names(entries), Found(json)));
        return false;
    }
    WrongType(context, "name of " + Names(entries), json);
    return false;
}

void WriteEnum(Json& json, std::span<const EnumEntry> entries, std::int64_t value, EnumStyle style) {
    // A value without an entry falls back to its number, as does any style other than Names.
    const EnumEntry* entry = style == EnumStyle::Names ? FindEnum(entries, value) : nullptr;
    if (entry != nullptr) {
        json = std::string(entry->name);
    } else {
        json = value;
    }
}

bool ParseEnumKey(std::string_view key, std::span<const EnumEntry> entries, std::int64_t& value,
                  ReadContext& context) {
    return EnumFromText(key, entries, value, Quoted(key), context);
}

// The whole key must be a decimal integer, with a minus sign at most: "-5" parses, while "+5", "
// 5" and "5x" do not. A number outside the range is reported as WrongType too, where ReadInteger
// would say OutOfRange.
bool ParseIntegerKey(std::string_view key, std::int64_t& value, std::int64_t min, std::int64_t max,
                     ReadContext& context) {
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), number);
    if (error != std::errc() || end != key.data() + key.size() || number < min || number > max) {
        context.Error(ContentErrorKind::WrongType,
                      fmt::format("expected an integer key from {} to {}, found {}", min, max, Quoted(key)));
        return false;
    }
    value = number;
    return true;
}

// Gives the text that ParseEnumKey takes back: the entry's name, or the decimal number when the
// style or a missing entry rules the name out.
std::string EnumKey(std::span<const EnumEntry> entries, std::int64_t value, EnumStyle style) {
    const EnumEntry* entry = style == EnumStyle::Names ? FindEnum(entries, value) : nullptr;
    return entry != nullptr ? std::string(entry->name) : std::to_string(value);
}

// Null clears the reference, matching what WriteRef writes for an empty one. Any other non-string
// is reported and leaves the reference as it was.
void ReadRef(const Json& json, RefBase& ref, std::type_index type, ReadContext& context) {
    if (json.is_null())
        return ref.SetGuid({});
    if (!json.is_string())
        return WrongType(context, "guid", json);
    ref.SetGuid(json.get<std::string>());
    // The guid has to be set before this, as the context is handed the reference itself, along
    // with the type it should point to. An empty reference has nothing to look up.
    if (!ref.IsEmpty())
        context.AddReference(ref, type);
}

void WriteRef(Json& json, const RefBase& ref) {
    if (ref.IsEmpty()) {
        json = nullptr;
    } else {
        json = ref.Guid();
    }
}

}  // namespace quorvane::binding

namespace quorvane {

void Binding<Color>::Read(const Json& json, Color& value, ReadContext& context) {
    if (!json.is_string())
        return binding::WrongType(context, "colour \"#rrggbb\"", json);
    // Text that does not parse is reported as a wrong type, and the colour keeps its earlier
    // value.
    if (auto parsed = Color::Parse(json.get_ref<const std::string&>())) {
        value = *parsed;
    } else {
        binding::WrongType(context, "colour \"#rrggbb\" or \"#rrggbbaa\"", json);
    }
}

void Binding<Color>::Write(Json& json, const Color& value, const WriteOptions&) {
    json = value.ToHex();
}

void Binding<DateTime>::Read(const Json& json, DateTime& value, ReadContext& context) {
    if (!json.is_string())
        return binding::WrongType(context, "ISO 8601 date", json);
    // The context supplies the zone for parsing; writing takes its zone from the options instead.
    if (auto parsed = DateTime::ParseIso8601(json.get_ref<const std::string&>(), context.Zone())) {
        value = *parsed;
    } else {
        binding::WrongType(context, "ISO 8601 date", json);
    }
}

void Binding<DateTime>::Write(Json& json, const DateTime& value, const WriteOptions& options) {
    json = value.ToIso8601(options.zone);
}

void Binding<SpriteName>::Read(const Json& json, SpriteName& value, ReadContext& context) {
    // An empty name is valid and means no picture, so it is stored without registering an asset.
    // After a wrong type the name is unchanged and nothing is registered either.
    if (!binding::ReadString(json, value.name, context) || value.IsEmpty())
        return;
    context.AddAsset(AssetKind::Picture, value.name);
}

void Binding<SpriteName>::Write(Json& json, const SpriteName& value, const WriteOptions&) {
    json = value.name;
}

void Binding<SoundName>::Read(const Json& json, SoundName& value, ReadContext& context) {
    // As with pictures, an empty name is stored but not registered.
    if (!binding::ReadString(json, value.name, context) || value.IsEmpty())
        return;
    context.AddAsset(AssetKind::Sound, value.name);
}

void Binding<SoundName>::Write(Json& json, const SoundName& value, const WriteOptions&) {
    json = value.name;
}

// Accepts two forms: one number as a turn about the y axis in degrees, or the four components. 90
// gives roughly x 0, y 0.707, z 0, w 0.707. The four components are kept as read, without
// normalising.
void Binding<glm::quat>::Read(const Json& json, glm::quat& value, ReadContext& context) {
    if (json.is_number()) {
        float degrees = 0.0f;
        ReadValue(json, degrees, context);
        value = glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 1.0f, 0.0f));
        return;
    }
    // The length is checked here so that the message can name both accepted forms.
    if (!json.is_array() || json.size() != 4)
        return binding::WrongType(context, "yaw degrees or [x, y, z, w]", json);
    glm::vec4 xyzw(0.0f);
    ReadValue(json, xyzw, context);
    value = glm::quat(xyzw.w, xyzw.x, xyzw.y, xyzw.z);  // glm takes w first
}

// Writes the four-component form, w last as Read expects, even for a rotation that was read from a
// single yaw number.
void Binding<glm::quat>::Write(Json& json, const glm::quat& value, const WriteOptions& options) {
    WriteValue(json, glm::vec4(value.x, value.y, value.z, value.w), options);
}

}  // namespace quorvane
