/*
 * Turns described C++ types into JSON and back at compile time. ReadValue and WriteValue lead to
 * the Binding of a type, and the Bindings of records, lists, optionals, dictionaries and pointers
 * call them again for what they contain, so a nested value is handled level by level. Errors go to
 * the shared ReadContext while reading carries on. Polymorphic objects leave the templates through
 * ReadKind and WriteKind and come back through the functions that Register stored in their Kind.
 */
#pragma once
// The templates behind record.h: how records, lists, optionals, ordered dictionaries and polymorphic
// fields read and write, and how a kind is registered. Include this only in binding files, the source
// files that end with QUORVANE_BIND_RECORD or call KindRegistry::Register; it brings in the JSON library.

#include "engine/base/ordered_map.h"
#include "engine/content/binding_values.h"

#include <boost/core/demangle.hpp>
#include <boost/describe/bases.hpp>
#include <boost/describe/members.hpp>
#include <boost/describe/modifiers.hpp>

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace quorvane {
namespace binding {

// Drops one leading underscore only: "_speed" gives "speed" and "__speed" gives "_speed". The
// result is a view into the given name.
constexpr std::string_view KeyOf(const char* name) {
    return name[0] == '_' ? name + 1 : name;
}

// Every described field of T, those of its described bases first.
template <class T, class Visit>
void ForEachField(Visit&& visit) {
    namespace bd = boost::describe;
    // The member list of a class holds only what it declares itself, so inherited fields have to
    // be reached by walking the bases. Each base does the same for its own bases before its own
    // fields are visited.
    if constexpr (bd::has_describe_bases<T>::value) {
        boost::mp11::mp_for_each<bd::describe_bases<T, bd::mod_any_access>>([&](auto base) {
            using Base = typename decltype(base)::type;
            // A base without described members is passed over, together with anything above it.
            if constexpr (bd::has_describe_members<Base>::value)
                ForEachField<Base>(visit);
        });
    }
    boost::mp11::mp_for_each<bd::describe_members<T, bd::mod_any_access>>(visit);
}

// Reports a key that no field declares, unless the context ignores them; "$type" is never reported, nor
// "guid" at the top of a content file.
void UnknownKey(ReadContext& context, const std::string& key);
// A false return has already reported the error, so callers simply leave.
bool IsObject(const Json& json, ReadContext& context);
// False, with an error, for a list or dictionary of more entries than the context takes.
bool IsWithinEntryLimit(const Json& json, ReadContext& context);

// Goes through the keys of the JSON rather than the fields of the record, which is why a missing
// key leaves its field alone and an undeclared key is noticed. Each key is compared with the
// fields in turn until one matches.
template <class T>
void ReadFields(const Json& json, T& record, ReadContext& context) {
    if (!IsObject(json, context))
        return;
    for (auto it = json.begin(); it != json.end(); ++it) {
        const std::string& key = it.key();
        bool known = false;
        ForEachField<T>([&](auto field) {
            if (known || KeyOf(field.name) != key)
                return;
            known = true;
            // The path keeps a view of this key. The JSON object owns the text and outlives the
            // scope.
            auto scope = context.Field(key);
            ReadValue(*it, record.*field.pointer, context);
        });
        if (!known)
            UnknownKey(context, key);
    }
}

template <class T>
void WriteFields(Json& json, const T& record, const WriteOptions& options) {
    // An object that already exists is kept, because WriteKind has put "$type" into it before the
    // fields arrive. Anything else, such as a fresh null, is replaced.
    if (!json.is_object())
        json = Json::object();
    ForEachField<T>([&](auto field) {
        WriteValue(json[std::string(KeyOf(field.name))], record.*field.pointer, options);
    });
}

// Reads the kind that "$type" names, which must be `base` or derive from it: the object as its own class
// (null after an error), and its kind.
std::shared_ptr<void> ReadKind(const Json& json, std::type_index base, ReadContext& context,
                               const Kind*& kind);
// Writes "$type" and the fields of an object whose class the registry knows.
void WriteKind(Json& json, const void* object, std::type_index type, const WriteOptions& options);
void MarkUsed(std::type_index type, ReadContext& context);

std::string Dump(const Json& json);
// Files nested deeper than this are refused before they are parsed; the content nests about 15 deep.
inline constexpr std::size_t kMaxJsonDepth = 256;
// Parses strict JSON into `json`; the error, when the text is not JSON or nests too deep.
std::optional<std::string> ParseJson(std::string_view text, Json& json);
// As ParseJson, with the error reported to the context as a syntax error.
bool Parse(std::string_view text, Json& json, ReadContext& context);

// The void pointer must first be cast to the exact class it came from. Only the second cast can
// then shift the address to a base that does not lie at the start of the object.
template <class Derived, class Base>
void* Upcast(void* object) {
    return static_cast<Base*>(static_cast<Derived*>(object));
}

// Lists T and then, by recursion, its described public bases, each with a function that converts
// from Derived. Derived stays the same all the way up, so a pointer to the whole object converts
// to a distant base in one call. Bases that are not public are left out, since the cast to them
// would not compile.
template <class Derived, class T>
void CollectBases(std::vector<std::pair<std::type_index, Kind::Upcast>>& bases) {
    namespace bd = boost::describe;
    // The first call has T equal to Derived, so a class is always in its own list. For a class
    // derived from Component the list holds that class and then Component.
    bases.emplace_back(typeid(T), &Upcast<Derived, T>);
    if constexpr (bd::has_describe_bases<T>::value) {
        boost::mp11::mp_for_each<bd::describe_bases<T, bd::mod_public>>(
            [&](auto base) { CollectBases<Derived, typename decltype(base)::type>(bases); });
    }
}

}  // namespace binding

// Scalars, text, enums and records.
template <class T>
struct Binding {
    // The order of the branches matters, as bool also counts as an integral type and must be
    // caught first. Numbers are read into the widest type along with the limits of T and narrowed
    // only on success, so a failed read leaves the value as it was.
    static void Read(const Json& json, T& value, ReadContext& context) {
        if constexpr (std::is_same_v<T, bool>) {
            binding::ReadBool(json, value, context);
        } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
            std::int64_t number = 0;
            // For std::int8_t the limits passed are -128 and 127, so a number within them survives
            // the cast unchanged.
            if (binding::ReadInteger(json, number, std::numeric_limits<T>::min(),
                                     std::numeric_limits<T>::max(), context))
                value = static_cast<T>(number);
        } else if constexpr (std::is_integral_v<T>) {
            std::uint64_t number = 0;
            if (binding::ReadUnsigned(json, number, std::numeric_limits<T>::max(), context))
                value = static_cast<T>(number);
        } else if constexpr (std::is_floating_point_v<T>) {
            double number = 0;
            if (binding::ReadNumber(json, number, static_cast<double>(std::numeric_limits<T>::max()),
                                    context))
                value = static_cast<T>(number);
        } else if constexpr (std::is_same_v<T, std::string>) {
            binding::ReadString(json, value, context);
        } else if constexpr (std::is_enum_v<T>) {
            std::int64_t number = 0;
            if (binding::ReadEnum(json, binding::EnumEntries<T>(), number, context))
                value = static_cast<T>(number);
        } else {
            // A type that no branch or specialisation covers stops the build here with a readable
            // message.
            static_assert(boost::describe::has_describe_members<T>::value,
                          "declare the record's fields with BOOST_DESCRIBE_STRUCT or BOOST_DESCRIBE_CLASS");
            binding::ReadFields(json, value, context);
        }
    }
    // Follows the same branches as Read, so each type is written by the counterpart of the
    // function that reads it.
    static void Write(Json& json, const T& value, const WriteOptions& options) {
        if constexpr (std::is_same_v<T, bool>) {
            json = value;
        } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
            binding::WriteInteger(json, value);
        } else if constexpr (std::is_integral_v<T>) {
            binding::WriteUnsigned(json, value);
        } else if constexpr (std::is_same_v<T, float>) {
            // Float is kept apart from double because widening shows digits that were never meant:
            // 0.1f as a double is 0.10000000149011612.
            binding::WriteFloat(json, value);
        } else if constexpr (std::is_floating_point_v<T>) {
            binding::WriteDouble(json, static_cast<double>(value));
        } else if constexpr (std::is_same_v<T, std::string>) {
            binding::WriteString(json, value);
        } else if constexpr (std::is_enum_v<T>) {
            binding::WriteEnum(json, binding::EnumEntries<T>(), static_cast<std::int64_t>(value),
                               options.enums);
        } else {
            binding::WriteFields(json, value, options);
        }
    }
};

template <class T, class Allocator>
struct Binding<std::vector<T, Allocator>> {
    // A value that is not an array, or has too many entries, leaves the list as it was. Otherwise
    // the old elements are all replaced, and an element that fails to read stays in its place, so
    // the indexes still match the JSON.
    static void Read(const Json& json, std::vector<T, Allocator>& list, ReadContext& context) {
        if (!json.is_array())
            return binding::WrongType(context, "array", json);
        if (!binding::IsWithinEntryLimit(json, context))
            return;
        // Sized first: references inside the elements are filled in later, so elements must not move.
        list.clear();
        // The list was emptied first, so every element starts from its defaults and nothing of an
        // old one shows where the JSON leaves out a key.
        list.resize(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            auto scope = context.Index(i);
            // The elements of a vector of bool are packed bits and cannot be bound to a bool
            // reference, so each is read into a local and then stored.
            if constexpr (std::is_same_v<T, bool>) {
                bool element = false;
                ReadValue(json[i], element, context);
                list[i] = element;
            } else {
                ReadValue(json[i], list[i], context);
            }
        }
    }
    static void Write(Json& json, const std::vector<T, Allocator>& list, const WriteOptions& options) {
        json = Json::array();
        // Each new entry is filled before the next is added, because growing the array may move
        // the entries already in it.
        for (const T& element : list)
            WriteValue(json.emplace_back(), static_cast<const T&>(element), options);
    }
};

template <class T>
struct Binding<std::optional<T>> {
    // Null empties the optional. Any other value first makes a fresh T and then reads into it, so
    // after a failed read the optional is set and holds the defaults, not the earlier value.
    static void Read(const Json& json, std::optional<T>& value, ReadContext& context) {
        if (json.is_null())
            return value.reset();
        ReadValue(json, value.emplace(), context);
    }
    static void Write(Json& json, const std::optional<T>& value, const WriteOptions& options) {
        // The written null is what Read turns back into an empty optional.
        if (value)
            return WriteValue(json, *value, options);
        json = nullptr;
    }
};

// Dictionary keys: strings, integers or enums, always strings in JSON.
template <class K>
struct KeyBinding {
    // The key is assigned only when true is returned. On false the caller leaves out the entry.
    static bool FromKey(const std::string& key, K& value, ReadContext& context) {
        if constexpr (std::is_same_v<K, std::string>) {
            value = key;
            return true;
        } else if constexpr (std::is_enum_v<K>) {
            std::int64_t number = 0;
            if (!binding::ParseEnumKey(key, binding::EnumEntries<K>(), number, context))
                return false;
            value = static_cast<K>(number);
            return true;
        } else {
            static_assert(std::is_integral_v<K>, "dictionary keys are strings, integers or enums");
            std::int64_t number = 0;
            if (!binding::ParseIntegerKey(key, number, std::numeric_limits<K>::min(),
                                          std::numeric_limits<K>::max(), context))
                return false;
            value = static_cast<K>(number);
            return true;
        }
    }
    // The reverse of FromKey: an integer key 7 becomes "7", and an enum key follows the enum style
    // of the options.
    static std::string ToKey(const K& value, const WriteOptions& options) {
        if constexpr (std::is_same_v<K, std::string>) {
            return value;
        } else if constexpr (std::is_enum_v<K>) {
            return binding::EnumKey(binding::EnumEntries<K>(), static_cast<std::int64_t>(value),
                                    options.enums);
        } else {
            return std::to_string(value);
        }
    }
};

template <class K, class V, class Hash, class Equal, class Allocator, class Values, class Index>
struct Binding<tsl::ordered_map<K, V, Hash, Equal, Allocator, Values, Index>> {
    using Map = tsl::ordered_map<K, V, Hash, Equal, Allocator, Values, Index>;
    // Both checks come before the clearing, so a value of the wrong type or size leaves the old
    // entries in place. A bad entry is skipped and the ones after it are still read.
    static void Read(const Json& json, Map& map, ReadContext& context) {
        if (!binding::IsObject(json, context) || !binding::IsWithinEntryLimit(json, context))
            return;
        map.clear();
        for (auto it = json.begin(); it != json.end(); ++it) {
            // Entered before the key is converted, so that an error about the key itself also
            // carries it in its path.
            auto scope = context.Key(it.key());
            K key{};
            if (!KeyBinding<K>::FromKey(it.key(), key, context))
                continue;
            // Makes a default value in place and reads into it afterwards. When the key is already
            // present nothing changes, and inserted is false.
            auto [entry, inserted] = map.try_emplace(std::move(key));
            // Two different texts can give the same key, such as the name of an enum value and its
            // integer. The first entry stays and the later one is reported.
            if (!inserted) {
                context.Error(ContentErrorKind::OutOfRange, "repeated key");
                continue;
            }
            // The default container is a deque, so this element keeps its address as others are added.
            ReadValue(*it, entry.value(), context);
        }
    }
    static void Write(Json& json, const Map& map, const WriteOptions& options) {
        json = Json::object();
        // The map is walked in the order its entries were added.
        for (const auto& [key, value] : map)
            WriteValue(json[KeyBinding<K>::ToKey(key, options)], value, options);
    }
};

// An owned record, or for a polymorphic class any registered kind derived from it, named by "$type".
template <class T>
struct Binding<std::shared_ptr<T>> {
    using Plain = std::remove_const_t<T>;
    // There are two ways to make the object. A class that is not polymorphic, or JSON without
    // "$type", gives a plain object of the declared class, which then needs no registry. With
    // "$type", or when the declared class is abstract, ReadKind picks the class.
    static void Read(const Json& json, std::shared_ptr<T>& value, ReadContext& context) {
        if (json.is_null())
            return value.reset();
        // Has to be decided at compile time, since make_shared of an abstract class would not
        // compile.
        if constexpr (!std::is_abstract_v<Plain>) {
            // JSON that is not an object also goes this way, so the ordinary reading of the class
            // reports the wrong type.
            if (!std::is_polymorphic_v<Plain> || !json.is_object() || !json.contains("$type")) {
                // Read through a pointer to the class without const, so a pointer to a const
                // record can be filled too. The value is replaced only once the reading is done,
                // even if it reported errors.
                auto plain = std::make_shared<Plain>();
                ReadValue(json, *plain, context);
                binding::MarkUsed(typeid(Plain), context);
                value = std::move(plain);
                return;
            }
        }
        if constexpr (std::is_polymorphic_v<Plain>) {
            const Kind* kind = nullptr;
            std::shared_ptr<void> object = binding::ReadKind(json, typeid(Plain), context, kind);
            // After an error the pointer is emptied, so an object from before the read does not
            // remain.
            if (!object)
                return value.reset();
            // Shares ownership with the object as created while pointing at its Plain part. As
            // does the conversion, because a void pointer cannot simply be cast to a base.
            value =
                std::shared_ptr<Plain>(object, static_cast<Plain*>(kind->As(typeid(Plain), object.get())));
        }
    }
    static void Write(Json& json, const std::shared_ptr<T>& value, const WriteOptions& options) {
        if (!value) {
            json = nullptr;
        } else if constexpr (std::is_polymorphic_v<Plain>) {
            // The typeid of the object, not of the pointer, gives its actual class. A
            // shared_ptr<Component> holding a derived component is thus written as that derived
            // kind.
            const std::type_index type = typeid(*value);
            // Only an object of exactly the declared class, with no kind registered for it, is
            // written without "$type", and Read makes the same class from that. An unregistered
            // derived class goes on to WriteKind, which logs an error and writes null.
            const bool plain = type == typeid(Plain) && (!options.kinds || !options.kinds->Find(type));
            if (plain)
                return WriteValue(json, static_cast<const Plain&>(*value), options);
            // Passes the address of the whole object, which is what the write function for this
            // type expects. The pointer held here may point at a base part inside it.
            binding::WriteKind(json, dynamic_cast<const void*>(value.get()), type, options);
        } else {
            WriteValue(json, *value, options);
        }
    }
};

// Fills in a Kind whose functions have forgotten T, so code that knows only a name or a type_index
// can create, read and write the class. An empty name falls back to the short name of the class.
template <class T>
Kind& KindRegistry::Register(std::string name) {
    Kind kind;
    kind.type = typeid(T);
    kind.name = name.empty() ? ShortTypeName(typeid(T)) : std::move(name);
    // An abstract class gets no create function, which is why ReadKind tests IsAbstract before
    // calling it.
    if constexpr (!std::is_abstract_v<T>)
        kind.create = [] { return std::shared_ptr<void>(std::make_shared<T>()); };
    // The void pointer must be the address of a T, as create returns it. A pointer to a base part
    // would be cast wrongly.
    kind.read = [](const Json& json, void* object, ReadContext& context) {
        binding::ReadFields(json, *static_cast<T*>(object), context);
    };
    kind.write = [](Json& json, const void* object, const WriteOptions& options) {
        binding::WriteFields(json, *static_cast<const T*>(object), options);
    };
    // Records the class itself and its bases, with their conversions.
    binding::CollectBases<T, T>(kind.bases);
    return Add(std::move(kind));
}

template <class T>
void ReadJson(const Json& json, T& record, ReadContext& context) {
    ReadValue(json, record, context);
}

template <class T>
void WriteJson(Json& json, const T& record, const WriteOptions& options) {
    WriteValue(json, record, options);
}

// On false the record may be partly filled, except that a syntax error or too deep nesting leaves
// it untouched.
template <class T>
bool ReadRecord(std::string_view text, T& record, ReadContext& context) {
    // The context may already hold errors from earlier reads, so only new ones count: with 2
    // before and 2 after, the result is true.
    const std::size_t before = context.Errors().size();
    Json json;
    if (!binding::Parse(text, json, context))
        return false;
    ReadJson(json, record, context);
    return context.Errors().size() == before;
}

// Builds the whole JSON value in memory and then turns it into text.
template <class T>
std::string WriteRecord(const T& record, const WriteOptions& options) {
    Json json;
    WriteJson(json, record, options);
    return binding::Dump(json);
}

}  // namespace quorvane

// Compiles the four functions of record.h for one record, in the binding file that includes this header.
#define QUORVANE_BIND_RECORD(...)                                                                            \
    template bool quorvane::ReadRecord<__VA_ARGS__>(std::string_view, __VA_ARGS__&, quorvane::ReadContext&); \
    template std::string quorvane::WriteRecord<__VA_ARGS__>(const __VA_ARGS__&,                              \
                                                            const quorvane::WriteOptions&);                  \
    template void quorvane::ReadJson<__VA_ARGS__>(const quorvane::Json&, __VA_ARGS__&,                       \
                                                  quorvane::ReadContext&);                                   \
    template void quorvane::WriteJson<__VA_ARGS__>(quorvane::Json&, const __VA_ARGS__&,                      \
                                                   const quorvane::WriteOptions&)
