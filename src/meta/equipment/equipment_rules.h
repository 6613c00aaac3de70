#pragma once
// The rules the equipment's code puts on content: a level-up row for every rarity, none of them empty
// and all alike, so that a refund never gives back more than was paid; prices that name no item twice,
// the material included; every definition with its slot type and at least one level; every slot type
// with its material; and a collection whose two maps agree with the definitions they hold.

#include "engine/content/content_error.h"

#include <vector>

namespace quorvane {

class ContentDatabase;

std::vector<ContentError> CheckEquipmentRules(const ContentDatabase& content);

}  // namespace quorvane
