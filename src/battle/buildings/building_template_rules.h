#pragma once
// What building cards must keep of their templates for the board to build them: every card that places a
// building names a template, and the root of that template carries the component of the card's kind (a
// random-target power-up its random form, the castle the castle), so that the factory's clone is the
// building the card describes and never a bare one.

#include "engine/content/content_error.h"

#include <vector>

namespace quorvane {

class ContentDatabase;

std::vector<ContentError> CheckBuildingTemplateRules(const ContentDatabase& database);

}  // namespace quorvane
