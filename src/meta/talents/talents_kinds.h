#pragma once
// The talent collection's content: the talents (talents/) and the collection's one set-up
// (talent_collections/), with the rules whose breach would break a draw or the save.

#include "engine/content/content_error.h"

#include <vector>

namespace quorvane {

class ContentDatabase;
class KindRegistry;

void RegisterTalentsKinds(KindRegistry& kinds);

// A collection that lists a talent twice, which the save could not tell apart, and a price without its
// currency or its tiers.
std::vector<ContentError> CheckTalentsRules(const ContentDatabase& content);

}  // namespace quorvane
