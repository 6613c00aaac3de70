#pragma once
// The content kinds of the debug tools: the battle's and the arena's debug configurations and the
// auto-play strategies, and the rules their content keeps: one arena debug configuration where there is an
// arena, with a game speed the engine can run.

#include "engine/content/content_error.h"

#include <vector>

namespace quorvane {

class ContentDatabase;
class KindRegistry;

void RegisterDebugToolsKinds(KindRegistry& kinds);
std::vector<ContentError> CheckDebugToolsRules(const ContentDatabase& database);

}  // namespace quorvane
