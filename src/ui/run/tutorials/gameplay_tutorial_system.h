#pragma once
// Starts the in-battle tutorials the player has not completed, and records each completion in the list
// the run's save carries. Nothing starts when the application did not come up through its loading.

#include "engine/base/event.h"

#include <vector>

namespace quorvane {

class BaseGameplayTutorialPresenter;
class TutorialsGameplayRuntimeData;

class GameplayTutorialSystem {
  public:
    GameplayTutorialSystem(TutorialsGameplayRuntimeData& runtimeData,
                           std::vector<BaseGameplayTutorialPresenter*> uiTutorialsPresenters)
        : _tutorialsGameplayRuntimeData(runtimeData),
          _uiTutorialsPresenters(std::move(uiTutorialsPresenters)) {}

    void Initialize();
    // Drops the presenters' subscriptions with the scene.
    void Dispose() { _connections.Clear(); }
    void OnTutorialCompleted(const std::string& guid);

  private:
    TutorialsGameplayRuntimeData& _tutorialsGameplayRuntimeData;
    std::vector<BaseGameplayTutorialPresenter*> _uiTutorialsPresenters;
    Connections _connections;
};

}  // namespace quorvane
