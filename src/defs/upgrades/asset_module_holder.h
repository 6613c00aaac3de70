#pragma once
// A list of module records nested inside the record that holds it (a card, a level-up, an in-run upgrade,
// a unique bonus), in authored order; each entry's "$type" picks its kind. Only the order and the content
// of the list count.

#include <memory>
#include <vector>

namespace quorvane {

template <class Module>
using AssetModuleHolder = std::vector<std::shared_ptr<Module>>;

}  // namespace quorvane
