#pragma once
// Enumerations that the progress records store by value, each from the system that owns it: the stage
// mode, the rarity and the claim state of stage chests and other reward tracks.

#include "defs/items/rarity.h"
#include "meta/stages/stage_chest_state.h"
#include "meta/stages/stage_mode.h"
