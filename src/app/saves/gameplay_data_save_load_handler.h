#pragma once
// Writes the mid-run snapshot and the completed in-battle tutorials ("GameplayData") at every save, after
// letting a running battle refresh the snapshot, and reads them back at start.

#include "core/saves/save_load_handler.h"

#include <string>

namespace quorvane {

class RestoreGameplayRuntimeData;
class SaveFileStore;
class TutorialsGameplayRuntimeData;

class GameplayDataSaveLoadHandler final : public BaseSaveLoadHandler {
  public:
    GameplayDataSaveLoadHandler(SaveFileStore& store, RestoreGameplayRuntimeData& restore,
                                TutorialsGameplayRuntimeData& tutorials)
        : _store(store), _restore(restore), _tutorials(tutorials) {}

    void Load() override;
    void Save() override;
    std::string GetDataPath() const override;

  private:
    SaveFileStore& _store;
    RestoreGameplayRuntimeData& _restore;
    TutorialsGameplayRuntimeData& _tutorials;
};

}  // namespace quorvane
