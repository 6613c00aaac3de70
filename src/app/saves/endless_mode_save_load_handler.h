#pragma once
// The endless mode's file ("EndlessModeSave"), written at every save. It keeps the file's record and writes
// it back (HeldRecordHandler) until the endless mode lands; then it feeds EndlessModeSystem and the ticket
// count and last grant date of EndlessTicketSystem.

#include "app/saves/held_record_handler.h"
#include "meta/endless/endless_mode_save.h"

namespace quorvane {

class EndlessModeSaveLoadHandler final : public HeldRecordHandler<EndlessModeSave> {
  public:
    explicit EndlessModeSaveLoadHandler(SaveFileStore& store) : HeldRecordHandler(store, Writes::Always) {}
    std::string GetDataPath() const override { return _store.Paths().EndlessMode(); }
};

}  // namespace quorvane
