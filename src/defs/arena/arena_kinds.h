#pragma once
// The arena's records (content/arena/: tiers/ holds ArenaTierData, config/ the ArenaConfig) and the rules
// their content keeps: one configuration, tiers in ascending required rating, a ticket item, and ticket and
// streak settings that can work.

#include "engine/content/content_error.h"

#include <vector>

namespace quorvane {

class ContentDatabase;
class KindRegistry;

void RegisterArenaKinds(KindRegistry& kinds);
std::vector<ContentError> CheckArenaRules(const ContentDatabase& database);

}  // namespace quorvane
