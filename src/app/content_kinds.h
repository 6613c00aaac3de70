#pragma once
// Every kind of record the game reads from content, registered in the order the game's layers list them.

namespace quorvane {

class KindRegistry;

void RegisterContentKinds(KindRegistry& kinds);

}  // namespace quorvane
