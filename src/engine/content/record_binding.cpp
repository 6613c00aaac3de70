/*
 * Holds the parts of record reading and writing that need no template: checks that report to the
 * context, polymorphic objects handled through the kind registry, and JSON text. ReadKind and
 * WriteKind work on void pointers and leave the fields to the functions stored in the Kind. Parse
 * wraps ParseJson, which refuses deep nesting before the JSON library sees the text.
 */
#include "engine/content/record_binding.h"

#include "engine/base/log.h"

#include <fmt/core.h>

namespace quorvane::binding {

void UnknownKey(ReadContext& context, const std::string& key) {
    // The depth is the number of open path segments, so zero means the outermost object. A stray
    // "guid" inside a list element sits at depth 2 or more and is reported.
    if (context.IgnoresUnknownKeys() || key == "$type" || (key == "guid" && context.Depth() == 0))
        return;
    // Entering the key first makes the reported path end in the key itself.
    auto scope = context.Field(key);
    context.Error(ContentErrorKind::UnknownKey, "unknown key");
}

bool IsObject(const Json& json, ReadContext& context) {
    if (json.is_object())
        return true;
    WrongType(context, "object", json);
    return false;
}

bool IsWithinEntryLimit(const Json& json, ReadContext& context) {
    if (json.size() <= context.EntryLimit())
        return true;
    context.Error(ContentErrorKind::OutOfRange,
                  fmt::format("expected at most {} entries, found {}", context.EntryLimit(), json.size()));
    return false;
}

// The kind is assigned only on success, so callers must test the returned object before using it.
// Errors inside the fields do not make the result null: the object then comes back with those
// fields at their defaults.
std::shared_ptr<void> ReadKind(const Json& json, std::type_index base, ReadContext& context,
                               const Kind*& kind) {
    if (!IsObject(json, context))
        return nullptr;
    const KindRegistry* kinds = context.Kinds();
    const Kind* found = nullptr;
    if (auto type = json.find("$type"); type == json.end()) {
        // Without "$type" the expected class itself is taken, which works only if it is registered
        // and not abstract.
        found = kinds != nullptr ? kinds->Find(base) : nullptr;
        if (found == nullptr || found->IsAbstract()) {
            context.Error(ContentErrorKind::UnknownKind,
                          fmt::format("missing \"$type\": expected a kind of {}", ShortTypeName(base)));
            return nullptr;
        }
    } else {
        auto scope = context.Field("$type");
        // The comma reports the error first and then returns null, while the scope still holds
        // "$type" in the path.
        if (!type->is_string())
            return WrongType(context, "kind name", *type), nullptr;
        const std::string& name = type->get_ref<const std::string&>();
        found = kinds != nullptr ? kinds->Find(name) : nullptr;
        if (found == nullptr) {
            context.Error(ContentErrorKind::UnknownKind, fmt::format("unknown kind \"{}\"", name));
            return nullptr;
        }
        if (!found->IsA(base) || found->IsAbstract()) {
            context.Error(ContentErrorKind::UnknownKind,
                          fmt::format("expected a kind of {}, found {}{}", ShortTypeName(base),
                                      found->IsAbstract() ? "abstract " : "", name));
            return nullptr;
        }
    }
    // Abstract kinds were turned away above, since Register gives them no create function. The
    // "$type" scope has ended by now, so the paths of the fields do not run through it.
    std::shared_ptr<void> object = found->create();
    found->read(json, object.get(), context);
    context.UseKind(found->name);
    kind = found;
    return object;
}

// The pointer must be the address of the whole object and the type its actual class, because the
// stored write function casts the void pointer straight back to that class.
void WriteKind(Json& json, const void* object, std::type_index type, const WriteOptions& options) {
    const Kind* kind = options.kinds != nullptr ? options.kinds->Find(type) : nullptr;
    if (kind == nullptr) {
        log::Error("[Records] cannot write a {}: its kind is not registered", ShortTypeName(type));
        json = nullptr;
        return;
    }
    json = Json::object();
    // Set before the fields are written. WriteFields keeps an object that is already there, so
    // this entry survives.
    json["$type"] = kind->name;
    kind->write(json, object, options);
}

void MarkUsed(std::type_index type, ReadContext& context) {
    if (context.Kinds() == nullptr)
        return;
    if (const Kind* kind = context.Kinds()->Find(type))
        context.UseKind(kind->name);
}

std::string Dump(const Json& json) {
    return json.dump(2) + "\n";
}

std::optional<std::string> ParseJson(std::string_view text, Json& json) {
    // The depth is measured before parsing: copying, comparing and writing a value recurse once per level,
    // so a file nested a hundred thousand deep would end the game on its stack.
    std::size_t depth = 0, line = 1;
    bool inString = false, escaped = false;
    for (const char c : text) {
        if (c == '\n')
            ++line;
        // Brackets inside strings must not count. In "a\"[" the backslash marks the next quote as
        // escaped, so the string goes on and the bracket is passed over.
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // With the limit at 256, the 256th open bracket still passes and the 257th is refused.
            if (++depth > kMaxJsonDepth)
                return fmt::format("nested deeper than {} levels at line {}", kMaxJsonDepth, line);
        } else if ((c == ']' || c == '}') && depth > 0) {
            // The test for depth above zero keeps a stray closing bracket from wrapping the
            // unsigned count. Mismatched brackets are left for the parser to report.
            --depth;
        }
    }
    try {
        json = Json::parse(text.begin(), text.end());
        return std::nullopt;
    } catch (const Json::exception& error) {
        // Every error of the library's reading: a syntax error, and also a number too large for a double
        // ("number overflow parsing '1e309'"). Its text reads "[json.exception.parse_error.101] parse
        // error at line 3, column 5: ...".
        std::string message = error.what();
        if (auto start = message.find("] "); start != std::string::npos)
            message.erase(0, start + 2);
        return message;
    }
}

bool Parse(std::string_view text, Json& json, ReadContext& context) {
    if (std::optional<std::string> error = ParseJson(text, json)) {
        context.Error(ContentErrorKind::Syntax, "invalid JSON: " + *error);
        return false;
    }
    return true;
}

}  // namespace quorvane::binding
