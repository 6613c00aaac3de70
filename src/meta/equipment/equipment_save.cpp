// Reading and writing of the equipment's save record, compiled once here.

#include "meta/equipment/equipment_save.h"

#include "engine/content/record_binding.h"

QUORVANE_BIND_RECORD(quorvane::EquipmentSave);
