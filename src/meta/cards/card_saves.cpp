// Reading and writing of the two card collections' save records, compiled once here.

#include "meta/cards/hero_save.h"
#include "meta/cards/unit_card_save.h"

#include "engine/content/record_binding.h"

QUORVANE_BIND_RECORD(quorvane::HeroSave);
QUORVANE_BIND_RECORD(quorvane::UnitCardSave);
