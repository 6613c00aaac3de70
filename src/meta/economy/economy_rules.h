#pragma once
// The rules the economy's code puts on content, whose breach would hang the game or grant what nobody
// meant: energy periods of 1 to 59 minutes with 30 energy and 5 a stage, bundles that are neither empty
// nor nested, rewards other than equipment that are COMMON, cooldown names that no two slots share, and
// currency prices above 0. The content check runs them after loading.

#include "engine/content/content_error.h"

#include <vector>

namespace quorvane {

class ContentDatabase;

std::vector<ContentError> CheckEconomyRules(const ContentDatabase& content);

}  // namespace quorvane
