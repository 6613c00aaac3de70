/*
 * Keeps the bar on one page at a time by remembering the tab last focused. Showing the bar
 * initializes its tabs and hiding it unsubscribes them, but the remembered tab is kept through
 * both.
 */
#include "ui/menu/ui_navigation_controller.h"

#include "engine/scene/node.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/rect_transform.h"
#include "ui/menu/ui_navigation_button.h"

namespace quorvane {

void UINavigationController::OnEnabled() {
    for (UINavigationButton* navigation : _navigations)
        navigation->Initialize(*this);
    // Comes after the loop, since Initialize is what hands the tabs this controller.
    if (_previousNavigationButton == nullptr)
        _default.Focus();
}

void UINavigationController::OnDisabled() {
    for (UINavigationButton* navigation : _navigations)
        navigation->Unsubscribe();
}

void UINavigationController::FocusPageByIndex(std::size_t page) {
    if (page < _navigations.size())
        _navigations[page]->Focus();
}

void UINavigationController::FocusArenaPage() {
    if (_arena != nullptr)
        _arena->Focus();
}

void UINavigationController::ClosePreviousPage(UINavigationButton& navigationButton) {
    if (_previousNavigationButton == &navigationButton)
        return;
    if (_previousNavigationButton != nullptr)
        _previousNavigationButton->SetUnlocked(true);
    _previousNavigationButton = &navigationButton;
    // The two looks can differ in size, so the bar is laid out afresh.
    RebuildLayout(_rootContainer.GetNode());
}

}  // namespace quorvane
