// Reading and writing of the endless mode's save record, compiled once here.

#include "meta/endless/endless_mode_save.h"

#include "engine/content/record_binding.h"

QUORVANE_BIND_RECORD(quorvane::EndlessModeSave);
