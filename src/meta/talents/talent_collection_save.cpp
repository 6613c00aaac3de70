// Reading and writing of the talents' save record, compiled once here.

#include "meta/talents/talent_collection_save.h"

#include "engine/content/record_binding.h"

QUORVANE_BIND_RECORD(quorvane::TalentCollectionSave);
