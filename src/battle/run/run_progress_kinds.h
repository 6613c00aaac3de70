#pragma once
// The run's progress content: the enemy hints (enemy_hints/) and the components of the experience and
// coin pickups that their templates may name.

namespace quorvane {

class KindRegistry;

void RegisterRunProgressKinds(KindRegistry& kinds);

}  // namespace quorvane
