/*
 * Checks the save switch each time the background event fires, so DisableDataSave also takes
 * effect after Initialize has connected.
 */
#include "core/saves/application_background_save_service.h"

#include "core/lifecycle/application_lifecycle_service.h"
#include "core/saves/save_load_data_service.h"

namespace quorvane {

void ApplicationBackgroundSaveService::Initialize() {
    _subscription = _lifecycle.OnBackgroundModeEnabled.Connect([this] {
        if (!_disableDataSave)
            _saveLoadDataService.SaveAll();
    });
}

}  // namespace quorvane
