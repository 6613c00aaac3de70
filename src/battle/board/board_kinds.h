#pragma once
// The board's content: the automatic placement rules (placement_rules/) and which cards follow which
// (placement_configs/), and what opening a slot costs (grid_expand_configs/), one file each.

namespace quorvane {

class KindRegistry;

void RegisterBoardKinds(KindRegistry& kinds);

}  // namespace quorvane
