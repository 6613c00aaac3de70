#pragma once
// The map of everything whose order a player or a file can see: iteration follows insertion, so saves,
// reports and offers come out the same on every run. Lookups are hashed; the hash never decides an order.

#include <tsl/ordered_map.h>

namespace quorvane {

template <class Key, class Value>
using OrderedMap = tsl::ordered_map<Key, Value>;

}  // namespace quorvane
