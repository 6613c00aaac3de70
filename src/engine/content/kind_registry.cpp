/*
 * Keeps the registered kinds and finds them by name or by class. Add puts a kind into the deque
 * and enters its address in both maps; the deque never moves its elements as it grows, so those
 * pointers hold. ShortTypeName makes readable class names for messages.
 */
#include "engine/content/kind_registry.h"

#include "engine/base/log.h"

#include <boost/core/demangle.hpp>

#include <algorithm>
#include <cstdlib>

namespace quorvane {

bool Kind::IsA(std::type_index base) const {
    return std::any_of(bases.begin(), bases.end(), [&](const auto& entry) { return entry.first == base; });
}

// The object must be of exactly this kind, at its most derived address. Each base has its own
// function because the cast can shift the address, which a void* alone cannot do.
void* Kind::As(std::type_index base, void* object) const {
    for (const auto& [candidate, upcast] : bases)
        if (candidate == base)
            return upcast(object);
    return nullptr;
}

const void* Kind::As(std::type_index base, const void* object) const {
    // The cast picks the other overload; without it this function would call itself forever.
    return As(base, const_cast<void*>(object));
}

Kind& KindRegistry::Add(Kind kind) {
    // Both maps are tested before anything is stored, so neither can end up with a key that the
    // other lacks.
    if (_byName.count(kind.name) != 0 || _byType.count(kind.type) != 0) {
        log::Error("[KindRegistry] '{}' is registered twice", kind.name);
        std::abort();
    }
    Kind& added = _kinds.emplace_back(std::move(kind));
    // Read from added, since kind has been moved from.
    _byName.emplace(added.name, &added);
    _byType.emplace(added.type, &added);
    return added;
}

const Kind* KindRegistry::Find(std::string_view name) const {
    auto it = _byName.find(name);
    return it == _byName.end() ? nullptr : it->second;
}

// Matches the exact class only; a base or derived class is not found.
const Kind* KindRegistry::Find(std::type_index type) const {
    auto it = _byType.find(type);
    return it == _byType.end() ? nullptr : it->second;
}

// The order of these calls is the order of loading.
void KindRegistry::AddFolder(std::string folder, std::type_index type) {
    _folders.push_back({std::move(folder), type});
}

// Abstract kinds are left out, as no file could make one. Names may repeat in used.
std::vector<std::string> KindRegistry::Unused(const std::vector<std::string>& used) const {
    std::vector<std::string> unused;
    for (const Kind& kind : _kinds)
        if (!kind.IsAbstract() && std::find(used.begin(), used.end(), kind.name) == used.end())
            unused.push_back(kind.name);
    return unused;
}

std::string ShortTypeName(std::type_index type) {
    std::string full = boost::core::demangle(type.name());
    constexpr std::string_view anonymous = "(anonymous namespace)::";
    // Goes first because the phrase holds a space, where the loop below cuts: "(anonymous
    // namespace)::Foo" would come out as "(anonymous Foo".
    for (auto at = full.find(anonymous); at != std::string::npos; at = full.find(anonymous))
        full.erase(at, anonymous.size());
    // Drops every "namespace::" qualification, also inside template arguments.
    std::string name;
    std::size_t start = 0;
    // start marks the current word and jumps past each "::", so only the last part is copied at a
    // delimiter: "quorvane::Ref<quorvane::UnitData>" gives "Ref<" and then "UnitData>". The loop
    // runs one step past the last character to copy a word that ends the text.
    for (std::size_t i = 0; i <= full.size(); ++i) {
        const bool end = i == full.size();
        if (!end && full.compare(i, 2, "::") == 0) {
            start = i + 2;
            ++i;
            continue;
        }
        if (end || full[i] == '<' || full[i] == '>' || full[i] == ',' || full[i] == ' ') {
            name.append(full, start, i - start);
            if (!end)
                name += full[i];
            start = i + 1;
        }
    }
    return name;
}

}  // namespace quorvane
