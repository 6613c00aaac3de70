#pragma once
// A save handler that is always written and whose record feeds many systems, each through its part
// (RecordOwners). Save builds a fresh record from the owners each time, starting from what the file held
// for the parts that nobody owns.

#include "app/saves/record_owners.h"
#include "core/saves/save_file_store.h"
#include "core/saves/save_load_handler.h"

namespace quorvane {

template <class Record, class Part>
class OwnedRecordHandler : public BaseSaveLoadHandler {
  public:
    RecordOwners<Record, Part>& Owners() { return _owners; }

    void Load() override {
        _held = _store.template LoadData<Record>(GetDataPath());
        _owners.LoadInto(_held);
    }
    void Save() override {
        Record record = _held;
        _owners.SaveFrom(record);
        Finish(record);
        _store.SaveData(GetDataPath(), record);
    }

  protected:
    explicit OwnedRecordHandler(SaveFileStore& store) : _store(store) {}
    // The members that are written the same whatever the game did.
    virtual void Finish(Record&) {}

    SaveFileStore& _store;

  private:
    RecordOwners<Record, Part> _owners;
    Record _held;
};

}  // namespace quorvane
