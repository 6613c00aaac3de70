#pragma once
// Stat maps keyed by an enumeration, turned into maps keyed by its integer values and back, for the saves
// that must survive a renamed enumeration value.

#include "engine/base/ordered_map.h"

#include <type_traits>

namespace quorvane {

template <class Map>
OrderedMap<int, float> ToIntKeyDictionary(const Map& source) {
    OrderedMap<int, float> result;
    for (const auto& [key, value] : source)
        result.insert_or_assign(static_cast<int>(key), value);
    return result;
}

// Writes every entry into the target, replacing what it has under the same key; the target is not cleared.
template <class Map, class Target>
void FromIntKeyDictionary(const Map& source, Target& target) {
    using Key = typename Target::key_type;
    static_assert(std::is_enum_v<Key>);
    for (const auto& [key, value] : source)
        target.insert_or_assign(static_cast<Key>(key), value);
}

}  // namespace quorvane
