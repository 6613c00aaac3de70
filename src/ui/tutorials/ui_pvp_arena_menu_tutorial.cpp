/*
 * Moves the player through the arena by click subscriptions that live only between OnEnabled and
 * OnDisabled. FightButtonStep is both the callback handed to StepOnPage and the tab click's
 * handler, so it may run more than once.
 */
#include "ui/tutorials/ui_pvp_arena_menu_tutorial.h"

#include "engine/scene/node.h"
#include "ui/kit/ui_button_click.h"

namespace quorvane {

void UIPvpArenaMenuTutorial::StartTutorial(std::function<void()> onTutorialFinished) {
    UIBaseMenuTutorial::StartTutorial(std::move(onTutorialFinished));
    GetNode().SetActive(true);
    StepOnPage(&_parts.arenaPage, &_parts.arenaNavigationButtonContainer, [this] { FightButtonStep(); });
}

void UIPvpArenaMenuTutorial::OnEnabled() {
    _tabClicked = _parts.arenaNavigationButtonClick.OnClick().Connect([this] { FightButtonStep(); });
    _fightClicked = _parts.fightButtonClick.OnClick().Connect([this] { CompleteTutorialStep(); });
}

void UIPvpArenaMenuTutorial::OnDisabled() {
    _tabClicked.Disconnect();
    _fightClicked.Disconnect();
}

void UIPvpArenaMenuTutorial::FightButtonStep() {
    ResetSkipButton();
    ShowElement(_parts.fightButtonContainer, 0);
}

// The node and the mark go first, so whatever completion starts finds this tutorial already
// hidden.
void UIPvpArenaMenuTutorial::CompleteTutorialStep() {
    GetNode().SetActive(false);
    ClearPreviousElement();
    CompleteTutorial();
}

}  // namespace quorvane
