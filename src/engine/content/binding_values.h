#pragma once
// The leaves of a record: numbers, text, enums, colours, dates, vectors of glm, asset names and guid
// references. Only the class templates and the enum table are templates; everything that can be is
// compiled once, in binding_values.cpp. Included through record_binding.h.

#include "engine/content/record.h"
#include "engine/content/ref.h"

#include <nlohmann/json.hpp>

#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <limits>
#include <span>
#include <string_view>
#include <vector>

namespace quorvane {

struct Color;
class DateTime;
struct SpriteName;
struct SoundName;
struct ComponentTemplate;

// How one C++ type reads and writes; specialised below and in record_binding.h.
template <class T>
struct Binding;

template <class T>
void ReadValue(const Json& json, T& value, ReadContext& context) {
    Binding<T>::Read(json, value, context);
}
template <class T>
void WriteValue(Json& json, const T& value, const WriteOptions& options) {
    Binding<T>::Write(json, value, options);
}

namespace binding {

// "string \"fast\"", "number 1.5", "array", "null" and so on, for messages.
std::string Found(const Json& json);
void WrongType(ReadContext& context, std::string_view expected, const Json& found);

bool ReadBool(const Json& json, bool& value, ReadContext& context);
bool ReadInteger(const Json& json, std::int64_t& value, std::int64_t min, std::int64_t max,
                 ReadContext& context);
bool ReadUnsigned(const Json& json, std::uint64_t& value, std::uint64_t max, ReadContext& context);
// A finite number of at most `max` in size: a float field refuses what a float cannot hold rather than
// take it as infinity, which would be written back as null.
bool ReadNumber(const Json& json, double& value, double max, ReadContext& context);
bool ReadString(const Json& json, std::string& value, ReadContext& context);
void WriteInteger(Json& json, std::int64_t value);
void WriteUnsigned(Json& json, std::uint64_t value);
void WriteDouble(Json& json, double value);
// The shortest text that reads back as the same float, so that 0.1f is written 0.1.
void WriteFloat(Json& json, float value);
void WriteString(Json& json, std::string_view value);
// False, with an error, unless the value is an array of exactly `count` elements.
bool IsArrayOf(const Json& json, std::size_t count, ReadContext& context);

struct EnumEntry {
    std::string_view name;
    std::int64_t value;
};
// Accepts a declared name or a declared integer.
bool ReadEnum(const Json& json, std::span<const EnumEntry> entries, std::int64_t& value,
              ReadContext& context);
void WriteEnum(Json& json, std::span<const EnumEntry> entries, std::int64_t value, EnumStyle style);
// The same for dictionary keys, which are always strings: "HP" or "0".
bool ParseEnumKey(std::string_view key, std::span<const EnumEntry> entries, std::int64_t& value,
                  ReadContext& context);
bool ParseIntegerKey(std::string_view key, std::int64_t& value, std::int64_t min, std::int64_t max,
                     ReadContext& context);
std::string EnumKey(std::span<const EnumEntry> entries, std::int64_t value, EnumStyle style);

template <class E>
std::span<const EnumEntry> EnumEntries() {
    static_assert(boost::describe::has_describe_enumerators<E>::value,
                  "declare the enum's values with BOOST_DESCRIBE_ENUM");
    static const std::vector<EnumEntry> entries = [] {
        std::vector<EnumEntry> list;
        boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto value) {
            list.push_back({value.name, static_cast<std::int64_t>(value.value)});
        });
        return list;
    }();
    return entries;
}

// A guid string; null or "" is no reference.
void ReadRef(const Json& json, RefBase& ref, std::type_index type, ReadContext& context);
void WriteRef(Json& json, const RefBase& ref);

}  // namespace binding

#define QUORVANE_LEAF_BINDING(T)                                            \
    template <>                                                             \
    struct Binding<T> {                                                     \
        static void Read(const Json& json, T& value, ReadContext& context); \
        static void Write(Json& json, const T& value, const WriteOptions&); \
    }

QUORVANE_LEAF_BINDING(Color);     // "#rrggbb" or "#rrggbbaa"
QUORVANE_LEAF_BINDING(DateTime);  // ISO 8601
QUORVANE_LEAF_BINDING(SpriteName);
QUORVANE_LEAF_BINDING(SoundName);
QUORVANE_LEAF_BINDING(glm::quat);  // [x, y, z, w], or a number: a yaw in degrees, +z turning towards +x
QUORVANE_LEAF_BINDING(ComponentTemplate);  // in node_template.cpp
#undef QUORVANE_LEAF_BINDING

template <glm::length_t N, class V, glm::qualifier Q>
struct Binding<glm::vec<N, V, Q>> {
    static void Read(const Json& json, glm::vec<N, V, Q>& value, ReadContext& context) {
        if (!binding::IsArrayOf(json, N, context))
            return;
        for (glm::length_t i = 0; i < N; ++i) {
            auto scope = context.Index(i);
            ReadValue(json[i], value[i], context);
        }
    }
    static void Write(Json& json, const glm::vec<N, V, Q>& value, const WriteOptions& options) {
        json = Json::array();
        for (glm::length_t i = 0; i < N; ++i)
            WriteValue(json.emplace_back(), value[i], options);
    }
};

template <class T>
struct Binding<Ref<T>> {
    static void Read(const Json& json, Ref<T>& ref, ReadContext& context) {
        binding::ReadRef(json, ref, typeid(T), context);
    }
    static void Write(Json& json, const Ref<T>& ref, const WriteOptions&) { binding::WriteRef(json, ref); }
};

}  // namespace quorvane
