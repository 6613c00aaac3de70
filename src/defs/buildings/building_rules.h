#pragma once
// The rules that building cards and in-run upgrades must keep for a run to work: a building card and the
// in-run card that deals it name each other, every card is in the collection that saves resolve through,
// a card names what it places or turns into, and an upgrade's stored global flag matches its modules.

#include "engine/content/content_error.h"

#include <vector>

namespace quorvane {

class ContentDatabase;

std::vector<ContentError> CheckBuildingRules(const ContentDatabase& database);

}  // namespace quorvane
