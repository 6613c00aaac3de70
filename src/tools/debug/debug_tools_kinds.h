#pragma once
// The content kinds of the debug tools: the battle's debug configuration and the auto-play strategies.

namespace quorvane {

class KindRegistry;

void RegisterDebugToolsKinds(KindRegistry& kinds);

}  // namespace quorvane
