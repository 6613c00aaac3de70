#pragma once
// The rules the card collection's code puts on content: every level-up table has a row for each rarity it
// lists and at least one rarity, since prices and maximum levels read the nearest row; rune requirements
// rise, or a later rune could never follow an earlier one; every card levels with a catalogued material;
// a collection names each card once, or its save cannot be loaded; and the default heroes fit the slots
// and are unlocked by default. The content check runs them after loading.

#include "engine/content/content_error.h"

#include <vector>

namespace quorvane {

class ContentDatabase;

std::vector<ContentError> CheckCardsRules(const ContentDatabase& content);

}  // namespace quorvane
