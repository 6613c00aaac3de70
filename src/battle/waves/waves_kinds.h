#pragma once
// The battle's wave content: the enemy roster (enemy_configs/), the enemies' theme equivalents
// (unit_theme_equivalents/) and the spawn formations with the enemy grid (spawn_patterns/), one file
// each, and the rules they keep with the wave files and the units.

#include "engine/content/content_error.h"

#include <vector>

namespace quorvane {

class ContentDatabase;
class KindRegistry;

void RegisterWavesKinds(KindRegistry& kinds);

// Every wave group names a roster enemy and has a formation; the roster holds enemies only; a theme entry
// is a unit of that theme; the grid has a position per cell and each formation as many places as units.
std::vector<ContentError> CheckWavesRules(const ContentDatabase& database);

}  // namespace quorvane
