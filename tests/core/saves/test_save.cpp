/*
 * Binds ProgressSave, so that the store can load and save it.
 */
#include "test_save.h"

#include "engine/content/record_binding.h"

QUORVANE_BIND_RECORD(quorvane::test::ProgressSave);
