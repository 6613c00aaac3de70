/*
 * Runs the handlers one by one for a load or a save, turning a standard exception from one into a
 * log line and an integrity record so that the loop goes on. LoadAll notes who failed in a flag
 * per handler and SaveAll skips those, so the flags guard nothing until LoadAll has run. ClearData
 * goes to the store instead and resets the flags.
 */
#include "core/saves/file_save_load_service.h"

#include "core/saves/save_file_store.h"
#include "core/saves/save_integrity.h"
#include "core/saves/save_load_handler.h"
#include "engine/base/log.h"

#include <exception>

namespace quorvane {

// The handler pointers are copied and not owned, so the handlers must outlive the service. The
// flags take their size from that copy, so they must stay declared after it.
FileSaveLoadService::FileSaveLoadService(SaveFileStore& store, SaveIntegrityLog& log,
                                         const SaveLoadHandlerList& saveLoadHandlers)
    : _store(store),
      _log(log),
      _saveLoadHandlers(saveLoadHandlers.handlers),
      _loadFailedHandlers(_saveLoadHandlers.size(), false) {}

void FileSaveLoadService::LoadAll() {
    _loadFailedHandlers.assign(_saveLoadHandlers.size(), false);
    for (std::size_t i = 0; i < _saveLoadHandlers.size(); ++i) {
        BaseSaveLoadHandler& handler = *_saveLoadHandlers[i];
        try {
            handler.Load();
        } catch (const std::exception& error) {
            log::Error("[FileSaveLoadService] Loading '{}' failed: {}", handler.GetDataPath(), error.what());
            _log.Record(SaveIntegrityIssueType::LoadFailed, FileNameOf(handler.GetDataPath()));
            _loadFailedHandlers[i] = true;
        }
    }
}

void FileSaveLoadService::SaveAll() {
    if (_writesSuspended)
        return;
    for (std::size_t i = 0; i < _saveLoadHandlers.size(); ++i) {
        if (_loadFailedHandlers[i])
            continue;
        BaseSaveLoadHandler& handler = *_saveLoadHandlers[i];
        try {
            handler.Save();
        } catch (const std::exception& error) {
            log::Error("[FileSaveLoadService] Saving '{}' failed: {}", handler.GetDataPath(), error.what());
            _log.Record(SaveIntegrityIssueType::SaveFailed, FileNameOf(handler.GetDataPath()));
        }
    }
}

void FileSaveLoadService::ClearData() {
    if (_writesSuspended)
        return;
    for (BaseSaveLoadHandler* handler : _saveLoadHandlers)
        _store.DeleteSlots(handler->GetDataPath());
    // The table must go with the files: a remembered slot A at version 7 would send the next save
    // to slot B as version 8.
    _store.ForgetSlotStates();
    _loadFailedHandlers.assign(_saveLoadHandlers.size(), false);
}

bool FileSaveLoadService::HasLoadFailed(const BaseSaveLoadHandler& handler) const {
    for (std::size_t i = 0; i < _saveLoadHandlers.size(); ++i) {
        if (_saveLoadHandlers[i] == &handler)
            return _loadFailedHandlers[i];
    }
    // A handler outside the list counts as not failed.
    return false;
}

}  // namespace quorvane
