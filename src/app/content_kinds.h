#pragma once
// Every kind of record the game reads from content, registered in the order the game's layers list them,
// and the rules the game puts on that content.

#include "engine/content/check_content.h"

#include <vector>

namespace quorvane {

class KindRegistry;

void RegisterContentKinds(KindRegistry& kinds);
// The rules that content must keep, beyond its records' own shape.
std::vector<ContentRule> ContentRules();

}  // namespace quorvane
