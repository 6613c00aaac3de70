#pragma once
// The player's progression records and the rules their content keeps: a level table that is not empty
// and needs experience above 0 for every level, and a track whose steps name a modifier and cost an item
// above 0.

#include "engine/content/content_error.h"

#include <vector>

namespace quorvane {

class ContentDatabase;
class KindRegistry;

// player_levels/ and player_upgrades/.
void RegisterPlayerKinds(KindRegistry& kinds);
std::vector<ContentError> CheckPlayerRules(const ContentDatabase& database);

}  // namespace quorvane
