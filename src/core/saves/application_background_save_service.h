#pragma once
// Saves everything when the application goes to the background or quits, unless saving was switched off
// (the debug action that deletes all data does so, so that the quit after it writes nothing).

#include "engine/base/event.h"

namespace quorvane {

class ApplicationLifecycleService;
class ISaveLoadDataService;

class ApplicationBackgroundSaveService {
  public:
    ApplicationBackgroundSaveService(ApplicationLifecycleService& lifecycle,
                                     ISaveLoadDataService& saveLoadDataService)
        : _lifecycle(lifecycle), _saveLoadDataService(saveLoadDataService) {}

    void Initialize();
    void DisableDataSave() { _disableDataSave = true; }

  private:
    ApplicationLifecycleService& _lifecycle;
    ISaveLoadDataService& _saveLoadDataService;
    bool _disableDataSave = false;
    Connection _subscription;
};

}  // namespace quorvane
