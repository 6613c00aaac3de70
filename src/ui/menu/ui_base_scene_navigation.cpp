/*
 * Remembers the last panel by pointer, so that panel must still exist at the next switch.
 */
#include "ui/menu/ui_base_scene_navigation.h"

#include "engine/scene/node.h"

namespace quorvane {

void UIBaseSceneNavigation::SetActivePanel(Node& currentPanel) {
    if (_previousPanel != nullptr)
        _previousPanel->SetActive(false);
    currentPanel.SetActive(true);
    _previousPanel = &currentPanel;
}

}  // namespace quorvane
