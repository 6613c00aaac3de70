#pragma once
// The endless mode's file ("EndlessModeSave"), written at every save. Loading hands the record to
// EndlessModeSystem, then gives EndlessTicketSystem its last grant date and its count (never below 0);
// saving builds a new record from the two systems. A missing or unreadable file gives a new record.

#include "core/saves/save_file_store.h"
#include "core/saves/save_load_handler.h"
#include "meta/endless/endless_mode_save.h"
#include "meta/endless/endless_mode_system.h"
#include "meta/endless/endless_ticket_system.h"

namespace quorvane {

class EndlessModeSaveLoadHandler final : public BaseSaveLoadHandler {
  public:
    EndlessModeSaveLoadHandler(SaveFileStore& store, EndlessModeSystem& endless, EndlessTicketSystem& tickets)
        : _store(store), _endless(endless), _tickets(tickets) {}
    std::string GetDataPath() const override { return _store.Paths().EndlessMode(); }

    void Load() override {
        const EndlessModeSave save = _store.LoadData<EndlessModeSave>(GetDataPath());
        _endless.LoadData(save);
        _tickets.LastGrantDate = save.LastTicketGrantDate;
        _tickets.SetAmount(save.TicketAmount);
    }
    void Save() override {
        EndlessModeSave save;
        _endless.SaveData(save);
        save.LastTicketGrantDate = _tickets.LastGrantDate;
        save.TicketAmount = _tickets.TicketAmount();
        _store.SaveData(GetDataPath(), save);
    }

  private:
    SaveFileStore& _store;
    EndlessModeSystem& _endless;
    EndlessTicketSystem& _tickets;
};

}  // namespace quorvane
