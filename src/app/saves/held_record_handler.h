#pragma once
// The handler of a save file whose system comes with a later part of the game. Until then it keeps the
// record exactly as the file held it, so that no progress a later build stored is lost: an always-written
// file is written back at every save, and a file that its system writes only when it changed is not
// rewritten, since nothing here changes it.
//
// When the system lands, its handler hands it the record at load and builds the record from it at save;
// the header of each handler says what its system takes.

#include "core/saves/save_file_store.h"
#include "core/saves/save_load_handler.h"

namespace quorvane {

template <class Record>
class HeldRecordHandler : public BaseSaveLoadHandler {
  public:
    enum class Writes { WhenChanged, Always };

    const Record& Held() const { return _held; }

    void Load() override { _held = _store.template LoadData<Record>(GetDataPath()); }
    void Save() override {
        if (_writes == Writes::Always)
            _store.SaveData(GetDataPath(), _held);
    }

  protected:
    HeldRecordHandler(SaveFileStore& store, Writes writes) : _store(store), _writes(writes) {}

    SaveFileStore& _store;

  private:
    Writes _writes;
    Record _held;
};

}  // namespace quorvane
