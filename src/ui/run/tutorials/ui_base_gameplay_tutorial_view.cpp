#include "ui/run/tutorials/ui_base_gameplay_tutorial_view.h"

#include "engine/scene/node.h"

#include <utility>

namespace quorvane {

// The callback is stored before activation, which may already complete the tutorial.
void UIBaseGameplayTutorialView::StartTutorial(std::function<void()> onTutorialCompleted) {
    _onTutorialCompleted = std::move(onTutorialCompleted);
    GetNode().SetActive(true);
}

// Emptying the member before the call means each start reports at most one completion; the node
// goes off even with no callback.
void UIBaseGameplayTutorialView::CompleteTutorial() {
    if (auto completed = std::exchange(_onTutorialCompleted, nullptr))
        completed();
    GetNode().SetActive(false);
}

void UIBaseGameplayTutorialView::CloseTutorial() {
    _onTutorialCompleted = nullptr;
    GetNode().SetActive(false);
}

}  // namespace quorvane
