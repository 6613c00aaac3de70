/*
 * Binds a row element to one chest item and redraws it from that item's state. Construct supplies
 * the item, and each change the item reports runs Refresh, which picks the sprite and starts or
 * stops the pulse. A click raises OnButtonClicked for an unlocked chest and toggles the preview
 * for the rest. Claiming is left to the event's listeners.
 */
#include "ui/stages/ui_stage_reward_element.h"

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_runner.h"
#include "engine/widgets/event_system.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "meta/stages/stage_chest_item.h"
#include "meta/stages/stage_chest_system.h"
#include "ui/kit/ui_button_click.h"
#include "ui/rewards/ui_reward_presenter.h"

#include <vector>

namespace quorvane {
namespace {

// A preview sits over its neighbours and past the row's clip.
void DrawUnmasked(Node& node) {
    // Covers only the graphics present at the time of the call, so it has to run after the element
    // is fully built.
    std::vector<Graphic*> graphics;
    node.GetComponentsInChildren(graphics);
    for (Graphic* graphic : graphics)
        graphic->SetMaskable(false);
}

}  // namespace

UIStageRewardElement::UIStageRewardElement(Parts parts, StageChestSystem& stageChestSystem,
                                           const StageChestSpriteSets& spriteSets,
                                           ElementFactory createElement)
    : _parts(parts),
      _stageChestSystem(stageChestSystem),
      _spriteSetEntries(spriteSets),
      _createElement(std::move(createElement)) {}

// Can be called again to reuse the element for another chest. The old item's connection is dropped
// first, so its changes no longer redraw this element, and a preview of its rewards is closed.
void UIStageRewardElement::Construct(StageChestItem& chestItem, bool isNextChestReached) {
    _stateChanged.Disconnect();
    _chestItem = &chestItem;
    _parts.requirementText.SetText(chestItem.ShortMessage());
    _parts.progressIndicator.SetActive(isNextChestReached);
    HidePreview();
    _stateChanged = chestItem.OnRewardStateChanged.Connect([this] { Refresh(); });
    Refresh();
}

void UIStageRewardElement::OnEnabled() {
    _clicked = _parts.button.OnClick().Connect([this] { OnClicked(); });
    // After a disable the item is still known but its connection is gone, so it is connected again
    // and redrawn to catch changes missed meanwhile. Before the first Construct there is nothing
    // to follow.
    if (_chestItem != nullptr && !_stateChanged.IsConnected()) {
        _stateChanged = _chestItem->OnRewardStateChanged.Connect([this] { Refresh(); });
        Refresh();
    }
}

void UIStageRewardElement::OnDisabled() {
    _clicked.Disconnect();
    _stateChanged.Disconnect();
    HidePreview();
    StopLoop();
}

bool UIStageRewardElement::IsPreviewShown() const {
    return _parts.rewardPreview.IsActiveSelf();
}

void UIStageRewardElement::Refresh() {
    if (_chestItem == nullptr)
        return;
    // The map holds pointers into the entries, which must therefore outlive this element. If two
    // entries share a chest type, emplace keeps the first.
    if (_spriteSets.empty())
        for (const StageChestSpriteSetEntry& entry : _spriteSetEntries)
            _spriteSets.emplace(entry.ChestType(), &entry.SpriteSet());
    const StageChestState state = _chestItem->ChestState();
    const auto set = _spriteSets.find(_stageChestSystem.GetChestType(*_chestItem));
    // A chest type with no sprite set keeps the icon it had, while the alert and the pulse still
    // follow the state.
    if (set != _spriteSets.end())
        _parts.chestIcon.SetSprite(set->second->Sprite(state).name);
    _parts.alert.SetActive(state == StageChestState::UNLOCKED);
    if (state == StageChestState::UNLOCKED)
        StartLoop();
    else
        StopLoop();
}

void UIStageRewardElement::StartLoop() {
    _parts.openEffect.SetActive(true);
    // Refresh may come again while the chest stays unlocked; a running pulse is left alone instead
    // of starting over.
    if (_loop.IsActive())
        return;
    if (auto* tweens = GetScene().Service<TweenRunner>())
        _loop = tweens->Scale(_parts.chestIcon.GetNode(), kPulseScale, kPulseSeconds)
                    .SetEase(Ease::InOutSine)
                    .SetLoops(-1, LoopType::Yoyo)
                    .SetOwner(*this);
}

void UIStageRewardElement::StopLoop() {
    _parts.openEffect.SetActive(false);
    _loop.Kill();
    // The pulse can be stopped anywhere between 1 and 1.04, so the icon is put back to its plain
    // size.
    _parts.chestIcon.GetNode().SetLocalScale(1.0f);
}

void UIStageRewardElement::OnClicked() {
    if (_chestItem == nullptr)
        return;
    if (_chestItem->ChestState() == StageChestState::UNLOCKED) {
        OnButtonClicked(*_chestItem);
        return;
    }
    if (IsPreviewShown())
        HidePreview();
    else
        ShowPreview();
}

void UIStageRewardElement::ShowPreview() {
    // Clears the elements of an earlier preview, which would otherwise stay beside the new ones.
    HidePreview();
    for (const ShownReward& reward : ToShownRewards(_stageChestSystem.GetChestRewards(*_chestItem))) {
        RectTransform& element = _createElement(_parts.previewContainer, reward);
        element.SetSize({kPreviewElementSize, kPreviewElementSize});
        DrawUnmasked(element.GetNode());
    }
    _parts.rewardPreview.SetActive(true);
    // Any press hides it, except one on this chest, whose click then hides it as a toggle.
    if (auto* events = GetScene().Service<EventSystem>())
        _outsidePress = events->onPress.Connect([this](const PointerData& data) {
            // A press here must leave the preview open: were it closed now, the click that follows
            // would find it hidden and show it again.
            const auto* own = _parts.button.GetNode().GetComponent<RectTransform>();
            if (data.finger == 0 && (own == nullptr || !own->ContainsWindowPoint(data.position)))
                HidePreview();
        });
}

void UIStageRewardElement::HidePreview() {
    _outsidePress.Disconnect();
    _parts.rewardPreview.SetActive(false);
    Node& container = _parts.previewContainer;
    // Runs from the last child to the first, so that removing one does not shift those still to
    // visit. With three children i is 2, 1, 0; with none the body never runs.
    for (std::size_t i = container.ChildCount(); i-- > 0;)
        container.Child(i).Destroy();
}

}  // namespace quorvane
