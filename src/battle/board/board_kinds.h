#pragma once
// The board's content: the automatic placement rules (placement_rules/) and which cards follow which
// (placement_configs/), and what opening a slot costs (grid_expand_configs/), one file each.

#include "engine/content/content_error.h"

#include <vector>

namespace quorvane {

class ContentDatabase;
class KindRegistry;

void RegisterBoardKinds(KindRegistry& kinds);
// A placement config names its cards by guid, so a name that no building card has would fall back
// to the type's rules without a word.
std::vector<ContentError> CheckBoardRules(const ContentDatabase& content);

}  // namespace quorvane
