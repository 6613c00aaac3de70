/*
 * Keeps the queue of waiting tutorial guids, where adding raises an event and completing does not.
 */
#include "meta/tutorials/menu_tutorial_system.h"

#include <algorithm>

namespace quorvane {

bool MenuTutorialSystem::IsPending(const std::string& guid) const {
    return std::find(_pendingTutorials.begin(), _pendingTutorials.end(), guid) != _pendingTutorials.end();
}

void MenuTutorialSystem::AddPendingTutorial(const std::string& guid) {
    // Stored before the event is raised, so a listener that calls IsPending already finds the
    // guid.
    _pendingTutorials.push_back(guid);
    OnPendingTutorialAdded.Raise(guid);
}

void MenuTutorialSystem::CompleteTutorial(const std::string& guid) {
    const auto found = std::find(_pendingTutorials.begin(), _pendingTutorials.end(), guid);
    if (found != _pendingTutorials.end())
        _pendingTutorials.erase(found);
}

}  // namespace quorvane
