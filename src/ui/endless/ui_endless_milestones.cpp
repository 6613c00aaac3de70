/*
 * Shows the milestone chests and the progress bars between them. The progress view hands each
 * element its item and sets the sliders from the best wave; the element draws the chest's state
 * and raises a claim signal when an unlocked chest is clicked. The view passes that claim to the
 * endless system, whose signals bring both back to Refresh, so no chest changes its own state. A
 * chest that is locked or claimed toggles a preview of its rewards instead.
 */
#include "ui/endless/ui_endless_milestones.h"

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_runner.h"
#include "engine/widgets/event_system.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "meta/endless/endless_mode_system.h"
#include "ui/kit/ui_button_click.h"

#include <fmt/format.h>

#include <algorithm>

namespace quorvane {
namespace {

// A preview sits over its neighbours and past any clip.
void DrawUnmasked(Node& node) {
    // Reaches only the graphics present at the call, so it has to run after the reward element has
    // been built.
    std::vector<Graphic*> graphics;
    node.GetComponentsInChildren(graphics);
    for (Graphic* graphic : graphics)
        graphic->SetMaskable(false);
}

}  // namespace

void UIEndlessMilestoneElement::Construct(EndlessMilestoneItem& item) {
    // The view calls this on each of its refreshes, often with the same item, so the earlier
    // connection goes before a new one is made.
    _stateChanged.Disconnect();
    _milestoneItem = &item;
    _parts.requiredWaveText.SetText(fmt::format(REQUIRED_WAVE_FORMAT, item.MilestoneData.requiredWave));
    // An open preview lists the rewards of the item held before, so it closes on every call.
    HidePreview();
    // An inactive element leaves the connection to OnEnabled, which makes it when the view
    // activates the node.
    if (GetNode().IsActiveInHierarchy())
        _stateChanged = item.OnStateChanged.Connect([this] { Refresh(); });
    Refresh();
}

void UIEndlessMilestoneElement::OnEnabled() {
    _clicked = _parts.chestButton.OnClick().Connect([this] { OnChestClicked(); });
    // Construct may have connected already; the check prevents a second connection to the same
    // item.
    if (_milestoneItem != nullptr && !_stateChanged.IsConnected()) {
        _stateChanged = _milestoneItem->OnStateChanged.Connect([this] { Refresh(); });
        Refresh();
    }
}

void UIEndlessMilestoneElement::OnDisabled() {
    _clicked.Disconnect();
    _stateChanged.Disconnect();
    HidePreview();
    StopClaimAnimation();
}

void UIEndlessMilestoneElement::OnDestroyed() {
    _clicked.Disconnect();
    _stateChanged.Disconnect();
    _outsidePress.Disconnect();
}

void UIEndlessMilestoneElement::Refresh() {
    if (_milestoneItem == nullptr)
        return;
    const StageChestState state = _milestoneItem->ChestState();
    _parts.claimedIcon.SetActive(state == StageChestState::CLAIMED);
    _parts.unlockedIcon.SetActive(state == StageChestState::UNLOCKED);
    _parts.lockedIcon.SetActive(state == StageChestState::LOCKED);
    _parts.alertMark.SetActive(state == StageChestState::UNLOCKED);
    if (state == StageChestState::UNLOCKED)
        StartClaimAnimation();
    else
        StopClaimAnimation();
}

void UIEndlessMilestoneElement::StartClaimAnimation() {
    _parts.claimVFX.SetActive(true);
    // Refresh can come again while the chest stays unlocked; the running pulse is kept, so two
    // tweens never scale the same icon.
    if (_pulse.IsActive())
        return;
    if (auto* tweens = GetScene().Service<TweenRunner>())
        _pulse = tweens->Scale(_parts.chestIcon.GetNode(), PULSE_SCALE, PULSE_SECONDS)
                     .SetEase(Ease::InOutSine)
                     .SetLoops(-1, LoopType::Yoyo)
                     .SetOwner(*this);
}

// The chest comes back to its own size, as a rewound tween leaves it.
void UIEndlessMilestoneElement::StopClaimAnimation() {
    _parts.claimVFX.SetActive(false);
    // The tween is killed before the scale is reset, or it could write its own scale over the
    // reset.
    _pulse.Kill();
    _parts.chestIcon.GetNode().SetLocalScale(1.0f);
}

void UIEndlessMilestoneElement::OnChestClicked() {
    if (_milestoneItem == nullptr)
        return;
    // An unlocked chest only reports the claim and never opens the preview. Its look changes
    // later, through Refresh.
    if (_milestoneItem->ChestState() == StageChestState::UNLOCKED) {
        OnClaimClicked(*_milestoneItem);
        return;
    }
    if (_isPreviewVisible)
        HidePreview();
    else
        ShowPreview();
}

void UIEndlessMilestoneElement::ShowPreview() {
    // Removes the elements of an earlier showing, so rewards do not pile up in the container.
    HidePreview();
    for (const auto& reward : _endlessModeSystem.GetMilestoneRewards(*_milestoneItem)) {
        RectTransform& element = _createReward(_parts.rewardPreviewContainer, *reward);
        element.SetSize({REWARD_ELEMENT_SIZE, REWARD_ELEMENT_SIZE});
        DrawUnmasked(element.GetNode());
        _rewardPreviewElements.push_back(&element.GetNode());
    }
    _parts.rewardPreview.SetActive(true);
    _isPreviewVisible = true;
    // The next press hides it, but one on this chest, whose click then hides it as a toggle: were the
    // press to hide it, the click that follows would show it again.
    if (auto* events = GetScene().Service<EventSystem>())
        _outsidePress = events->onPress.Connect([this](const PointerData& data) {
            const auto* own = _parts.chestButton.GetNode().GetComponent<RectTransform>();
            // Only the first finger counts. If the button has no rect to test against, any press
            // of that finger hides the preview.
            if (data.finger == 0 && (own == nullptr || !own->ContainsWindowPoint(data.position)))
                HidePreview();
        });
}

void UIEndlessMilestoneElement::HidePreview() {
    // Also runs with nothing shown, where it just leaves the preview inactive. Clearing the list
    // below keeps a later call from destroying the same nodes again.
    _outsidePress.Disconnect();
    for (Node* element : _rewardPreviewElements)
        element->Destroy();
    _rewardPreviewElements.clear();
    _parts.rewardPreview.SetActive(false);
    _isPreviewVisible = false;
}

float UIEndlessMilestoneProgressView::SliderValue(int a, int b, int w) {
    // Equal or descending waves leave no span to divide by, so the bar is either empty or full.
    if (b - a <= 0)
        return w < b ? 0.0f : SLIDER_OVERFLOW_VALUE;
    // From wave 10 to wave 20, a best of 15 gives 0.5. A best of 20 reaches 1 and returns the
    // overflow value, while a best of 5 gives -0.5, which the clamp below raises to 0.
    const float x = static_cast<float>(w - a) / static_cast<float>(b - a);
    if (x >= 1.0f)
        return SLIDER_OVERFLOW_VALUE;
    return std::clamp(x, 0.0f, 1.0f);
}

void UIEndlessMilestoneProgressView::OnEnabled() {
    // Drops the signals of an earlier enable, the elements' claim signals included; a doubled one
    // would claim twice for one click.
    _connections.Clear();
    _connections += _endlessModeSystem.OnBestWaveChanged.Connect([this] { Refresh(); });
    _connections += _endlessModeSystem.OnMilestoneClaimed.Connect([this] { Refresh(); });
    _connections += _endlessModeSystem.OnEventStateChanged.Connect([this] { Refresh(); });
    for (UIEndlessMilestoneElement* element : _milestoneElements)
        _connections += element->OnClaimClicked.Connect(
            [this](EndlessMilestoneItem& item) { _endlessModeSystem.ClaimMilestone(item); });
    Refresh();
}

void UIEndlessMilestoneProgressView::Refresh() {
    const auto& items = _endlessModeSystem.MilestoneItems();
    for (std::size_t i = 0; i < _milestoneElements.size(); ++i) {
        UIEndlessMilestoneElement& element = *_milestoneElements[i];
        const bool exists = i < items.size();
        // The item is set before the node is activated, so OnEnabled already finds it. Elements
        // beyond the last item are hidden.
        if (exists)
            element.Construct(*items[i]);
        element.GetNode().SetActive(exists);
    }
    const int best = _endlessModeSystem.BestWaveInCycle();
    for (std::size_t i = 0; i < _sliders.size(); ++i) {
        Slider& slider = *_sliders[i];
        // Slider i spans items i and i + 1, so three items use sliders 0 and 1, and a single item
        // uses none.
        const bool exists = i + 1 < items.size();
        slider.GetNode().SetActive(exists);
        if (exists)
            slider.SetValue(SliderValue(items[i]->MilestoneData.requiredWave,
                                        items[i + 1]->MilestoneData.requiredWave, best),
                            false);
    }
}

}  // namespace quorvane
