#pragma once
// The rules that stage content must keep for the game to run: wave files with at least one wave, waves
// that hold enemies and fit the fifteen cells of the enemy grid, in-run levels in quarters, and a last
// authored stage whose multiplier list covers every wave of the looped stages that grow from it. Each
// breach is one error, named by the wave file's path or else by the thing's guid.

#include "engine/content/content_error.h"

#include <vector>

namespace quorvane {

class ContentDatabase;

std::vector<ContentError> CheckStageRules(const ContentDatabase& database);

}  // namespace quorvane
