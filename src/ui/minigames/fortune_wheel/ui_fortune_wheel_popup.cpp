/*
 * Runs one round of the wheel from opening to closing. Showing the node pauses the game, fills the
 * wheel and picks a presentation; the Spin button starts it, its OnCompleted brings the results
 * and Continue, and closing hides the node, which resumes the game. Inject must come before Show.
 */
#include "ui/minigames/fortune_wheel/ui_fortune_wheel_popup.h"

#include "battle/minigames/fortune_wheel/fortune_wheel_system.h"
#include "core/time/time_service.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "ui/kit/ui_button_click.h"
#include "ui/minigames/fortune_wheel/ui_fortune_wheel_element.h"
#include "ui/minigames/fortune_wheel/ui_fortune_wheel_result_view.h"
#include "ui/minigames/fortune_wheel/ui_max_fortune_wheel_animation.h"
#include "ui/minigames/fortune_wheel/ui_normal_fortune_wheel_animation.h"

namespace quorvane {

void UIFortuneWheelPopup::Inject(FortuneWheelSystem& system) {
    _system = &system;
    _parts.normalAnimation.Setup(_parts.elements, system, _parts.animationDelayCurve);
    _parts.maxAnimation.Setup(_parts.elements, system, _parts.animationDelayCurve);
}

void UIFortuneWheelPopup::Show() {
    GetNode().SetActive(true);
}

bool UIFortuneWheelPopup::IsShown() const {
    return GetNode().IsActiveSelf();
}

void UIFortuneWheelPopup::Start() {
    // Connected here and not in OnEnabled, which runs at each showing and would add the handlers
    // again, as OnDisabled does not clear them.
    _connections += _parts.startButton.OnClick().Connect([this] { StartSpin(); });
    _connections += _parts.continueButton.OnClick().Connect([this] { Close(); });
    _connections += _parts.normalAnimation.OnCompleted.Connect([this] { ShowResults(); });
    _connections += _parts.maxAnimation.OnCompleted.Connect([this] { ShowResults(); });
}

void UIFortuneWheelPopup::OnEnabled() {
    // The flag pairs each pause with one resume, though both OnDisabled and OnDestroyed release
    // it.
    if (!_paused) {
        _paused = true;
        TimeService::Pause();
    }
    if (_system == nullptr) {
        log::Error("[UIFortuneWheelPopup] Shown before its wheel was given");
        return;
    }
    // The fill comes first, because the number of winners it draws decides the presentation.
    _system->RefreshItems(static_cast<int>(_parts.elements.size()));
    const bool isMax =
        static_cast<int>(_system->SelectedItems().size()) >= FortuneWheelSystem::MAX_SELECTED_ITEMS;
    // The two animations are different types, so one is cast to the base to give the choice a
    // common type.
    _animation =
        isMax ? static_cast<UIBaseFortuneWheelAnimation*>(&_parts.maxAnimation) : &_parts.normalAnimation;
    const std::vector<FortuneWheelItem>& items = _system->AllItems();
    for (std::size_t i = 0; i < _parts.elements.size() && i < items.size(); ++i)
        _parts.elements[i]->RefreshView(items[i]);
    // Runs after the slots are filled, so the presentation can read which of them are selected.
    _animation->RefreshElements();
    _parts.startButton.GetNode().SetActive(true);
    _parts.continueButton.GetNode().SetActive(false);
    _parts.resultView.GetNode().SetActive(false);
    OnRewardReceived();
}

void UIFortuneWheelPopup::OnDisabled() {
    ReleasePause();
}

void UIFortuneWheelPopup::OnDestroyed() {
    ReleasePause();
}

void UIFortuneWheelPopup::ReleasePause() {
    if (_paused) {
        _paused = false;
        TimeService::Resume();
    }
}

void UIFortuneWheelPopup::StartSpin() {
    // No presentation is chosen until a wheel has been filled.
    if (_animation == nullptr)
        return;
    _parts.startButton.GetNode().SetActive(false);
    _animation->StartAnimation();
}

void UIFortuneWheelPopup::ShowResults() {
    _parts.resultView.Construct(_system->SelectedItems());
    _parts.continueButton.GetNode().SetActive(true);
}

void UIFortuneWheelPopup::Close() {
    _parts.resultView.GetNode().SetActive(false);
    // Hiding the node leads to OnDisabled, which releases the pause.
    GetNode().SetActive(false);
}

}  // namespace quorvane
