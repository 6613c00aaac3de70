/*
 * Sells the selected card when a press starts on the drop zone or a held press is released over
 * it. Update compares the press with the previous frame through _wasInputDown, lights the
 * highlight while the pointer is held over the zone, and calls Sell, which makes the sale and then
 * plays sound and feedback. The hand's selection drives both the button's active state and whether
 * Update looks at the pointer at all.
 */
#include "ui/board/ui_card_sell_button.h"

#include "battle/board/building_placement_hand.h"
#include "core/sound/audio_service.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_runner.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/event_system.h"
#include "engine/widgets/rect_transform.h"
#include "ui/board/board_pointer.h"
#include "ui/board/card_sell_system.h"
#include "ui/kit/ui_button_companions.h"

namespace quorvane {

void UICardSellButton::OnEnabled() {
    _parts.sellFeedbackContainer.SetActive(false);
    _selectionConnection = _buildingPlacementHand.OnSelectedBuildingChanged.Connect([this] {
        _parts.buttonStateView.SetActiveState(static_cast<bool>(_buildingPlacementHand.SelectedBuilding()));
    });
    // The connection reports only later changes, so the present state is set by hand.
    _parts.buttonStateView.SetActiveState(static_cast<bool>(_buildingPlacementHand.SelectedBuilding()));
    // SetHighlight skips a state it already has; starting from true forces the highlight object
    // off.
    _isOverDropZone = true;
    SetHighlight(false);
}

void UICardSellButton::OnDisabled() {
    _selectionConnection.Disconnect();
    // The sequence's callbacks hold references to the feedback parts, so it must not run on.
    _sellFeedbackSequence.Kill();
}

void UICardSellButton::SetHighlight(bool on) {
    if (_isOverDropZone == on)
        return;
    _isOverDropZone = on;
    if (_parts.highlightObject != nullptr)
        _parts.highlightObject->SetActive(on);
}

void UICardSellButton::Update(float) {
    // Forgetting the press here means that, once a sale has cleared the selection, letting go of
    // the same press does not sell again.
    if (!_buildingPlacementHand.SelectedBuilding()) {
        _wasInputDown = false;
        SetHighlight(false);
        return;
    }
    const EventSystem* events = GetScene().Service<EventSystem>();
    if (events == nullptr)
        return;
    // A touch counts as a press and comes before the mouse, whose button is read only when there
    // is no touch.
    bool isDown = false;
    if (const std::optional<PointerInfo> touch = board_pointer::FirstTouch(*events))
        isDown = true;
    else if (const std::optional<PointerInfo> mouse = events->Pointer(0))
        isDown = mouse->pressed;
    const bool over = _parts.dropZone.ContainsWindowPoint(board_pointer::Position(*events));
    if (isDown) {
        SetHighlight(over);
        const bool began = !_wasInputDown;
        _wasInputDown = true;
        // A tap on the zone sells as the press starts. A press that began elsewhere, such as a
        // drag from the hand, sells only on its release below.
        if (began && over)
            Sell();
        return;
    }
    if (_wasInputDown) {
        _wasInputDown = false;
        SetHighlight(false);
        if (over)
            Sell();
    }
}

void UICardSellButton::Sell() {
    _cardSellSystem.SellActiveCard();
    if (_settings.sellSfx)
        AudioService::PlaySfx(&*_settings.sellSfx);
    PlayFeedback();
}

void UICardSellButton::PlayFeedback() {
    // A second sale can cut the first feedback short at some scale and alpha, so both are reset
    // before the container is shown.
    _sellFeedbackSequence.Kill();
    Node& container = _parts.sellFeedbackContainer;
    CanvasGroup& group = _parts.sellFeedbackCanvasGroup;
    container.SetLocalScale(0);
    group.SetAlpha(1);
    container.SetActive(true);
    auto* tweens = GetScene().Service<TweenRunner>();
    if (tweens == nullptr)
        return;
    // The steps run one after another: grow with a slight overshoot, hold for the fade delay, fade
    // out, then switch the container off.
    Sequence& sequence = tweens->CreateSequence();
    sequence.Append(
        tweens->Scale(container, 1.0f, _settings.sellFeedbackScaleDuration).SetEase(Ease::OutBack));
    sequence.AppendInterval(_settings.sellFeedbackFadeDelay);
    sequence.Append(tweens->Value<float>(1.0f, 0.0f, _settings.sellFeedbackFadeDuration,
                                         [&group](const float& alpha) { group.SetAlpha(alpha); }));
    sequence.AppendCallback([&container] { container.SetActive(false); });
    sequence.SetTarget(container);
    _sellFeedbackSequence = sequence;
}

}  // namespace quorvane
