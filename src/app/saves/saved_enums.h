#pragma once
// Enumerations that the progress records store by value, each from its owner: the stage mode, the rarity
// and the claim state of stage chests and the other reward tracks.

#include "defs/items/rarity.h"
#include "defs/stages/stage_chest_data.h"
#include "meta/stages/stage_mode.h"
