#pragma once
// The rules the unit cards' code puts on content: a card names each stat of its curves once (a second
// row would silently be passed over), and cohort A's bundles have bundle weights to draw from and room for
// at least one card type, or a bundle could not pick a card at all.

#include "engine/content/content_error.h"

#include <vector>

namespace quorvane {

class ContentDatabase;

std::vector<ContentError> CheckUnitCardRules(const ContentDatabase& content);

}  // namespace quorvane
