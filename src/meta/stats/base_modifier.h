#pragma once
// The modifier base is a definition, since cards and the other authored owners name modifiers; the kinds
// here in the stat sheet give it its behaviour.

#include "defs/stats/base_modifier.h"
