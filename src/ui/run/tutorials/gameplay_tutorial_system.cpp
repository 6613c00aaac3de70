/*
 * Sets up the presenters whose guid is not in the completed list and appends a guid when its
 * lesson completes. If tutorials may not be shown, no presenter is initialized, so none listens
 * for its trigger.
 */
#include "ui/run/tutorials/gameplay_tutorial_system.h"

#include "battle/run/tutorials_gameplay_runtime_data.h"
#include "ui/run/tutorials/base_gameplay_tutorial_presenter.h"

#include <algorithm>

namespace quorvane {

void GameplayTutorialSystem::Initialize() {
    if (!_tutorialsGameplayRuntimeData.CanShowTutorials())
        return;
    const auto& completed = _tutorialsGameplayRuntimeData.CompletedTutorials();
    for (BaseGameplayTutorialPresenter* presenter : _uiTutorialsPresenters) {
        if (std::find(completed.begin(), completed.end(), presenter->Guid()) != completed.end())
            continue;
        presenter->Initialize();
        // Completed presenters are skipped above, so they are neither initialized nor subscribed
        // to; the connections last until Dispose.
        _connections += presenter->OnTutorialCompleted.Connect(
            [this](const std::string& guid) { OnTutorialCompleted(guid); });
    }
}

// Writes to the runtime data's own list, the same one Initialize reads to decide what to skip.
void GameplayTutorialSystem::OnTutorialCompleted(const std::string& guid) {
    _tutorialsGameplayRuntimeData.CompletedTutorials().push_back(guid);
}

}  // namespace quorvane
