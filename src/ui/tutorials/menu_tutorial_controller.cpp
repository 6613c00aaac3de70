/*
 * Matches waiting tutorial guids to the menu's tutorials and queues a start event for each match.
 * Initialize handles the guids already waiting, then subscribes, so later ones take the same path
 * through TryDisplayMenuTutorial.
 */
#include "ui/tutorials/menu_tutorial_controller.h"

#include "meta/event_queue/event_queue_system.h"
#include "meta/event_queue/service_queue_events.h"
#include "meta/tutorials/menu_tutorial_system.h"
#include "ui/tutorials/ui_base_menu_tutorial.h"

#include <algorithm>
#include <memory>

namespace quorvane {

void MenuTutorialController::Initialize() {
    // Guids share their index with _tutorials; clearing first keeps the two aligned if this runs
    // again.
    _tutorialGuids.clear();
    for (const UIBaseMenuTutorial* tutorial : _tutorials)
        _tutorialGuids.push_back(tutorial->TutorialGuid());
    // A copy: a tutorial that starts at once may strike its guid from the list being walked.
    const std::vector<std::string> pending = _menuTutorialSystem.GetPendingTutorials();
    for (const std::string& guid : pending)
        TryDisplayMenuTutorial(guid);
    _added = _menuTutorialSystem.OnPendingTutorialAdded.Connect(
        [this](const std::string& guid) { TryDisplayMenuTutorial(guid); });
}

void MenuTutorialController::TryDisplayMenuTutorial(const std::string& guid) {
    const auto found = std::find(_tutorialGuids.begin(), _tutorialGuids.end(), guid);
    if (found == _tutorialGuids.end())
        return;
    // A guid found at position 2 belongs to _tutorials[2]; if two tutorials shared a guid, the
    // first would be taken.
    UIBaseMenuTutorial& tutorial = *_tutorials[static_cast<std::size_t>(found - _tutorialGuids.begin())];
    _eventQueueSystem.EnqueueFront(std::make_shared<StartTutorialQueueEvent>(tutorial));
}

}  // namespace quorvane
