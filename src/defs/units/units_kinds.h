#pragma once
// The definitions of the battle that meta reads too: units, abilities and their debuffs, towers,
// building cards with their level-ups and modules, and in-run upgrades, with the content folders that
// hold them and the rules that their content must keep. They refer to each other in every direction
// (a unit's abilities, an ability's triggering units, a card's building and the building's card), so they
// are registered together.

#include "engine/content/content_error.h"

#include <vector>

namespace quorvane {

class ContentDatabase;
class KindRegistry;

// units/, abilities/, debuffs/, towers/, buildings/, building_collections/, upgrades/.
void RegisterUnitsKinds(KindRegistry& kinds);

// Each breach of the unit, ability and building rules, one error each, named by folder and guid.
std::vector<ContentError> CheckUnitsRules(const ContentDatabase& database);

}  // namespace quorvane
