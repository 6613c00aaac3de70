#pragma once
// The application's ISaveLoadDataService: runs every handler in its fixed order, each on its own.
//
// A handler that fails to load is reported and is not written again until the next LoadAll or ClearData,
// so a file that this build could not take in stays on disk as it was. A handler that fails to save is
// reported, and the others are still written.

#include "core/saves/save_load_data_service.h"

#include <vector>

namespace quorvane {

class BaseSaveLoadHandler;
class SaveFileStore;
class SaveIntegrityLog;
struct SaveLoadHandlerList;

class FileSaveLoadService final : public ISaveLoadDataService {
  public:
    FileSaveLoadService(SaveFileStore& store, SaveIntegrityLog& log,
                        const SaveLoadHandlerList& saveLoadHandlers);

    void LoadAll() override;
    void SaveAll() override;
    void ClearData() override;
    void SuspendWrites() override { _writesSuspended = true; }

    bool HasLoadFailed(const BaseSaveLoadHandler& handler) const;

  private:
    SaveFileStore& _store;
    SaveIntegrityLog& _log;
    std::vector<BaseSaveLoadHandler*> _saveLoadHandlers;
    std::vector<bool> _loadFailedHandlers;  // by the handler's place in the list
    bool _writesSuspended = false;
};

}  // namespace quorvane
