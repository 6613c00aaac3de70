/*
 * Shows one unit card, or its material in place of it, and pops it in on request. Construct stores
 * the card and sets the full card look; SetMaterialReward then overwrites part of it with texts
 * from the stored card, so Construct has to run first. The flag that both set also picks the text
 * shown on a click.
 */
#include "ui/rewards/ui_unit_card_reward_element.h"

#include "core/sound/audio_service.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_runner.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "meta/economy/chest_opening.h"
#include "ui/kit/ui_button_click.h"
#include "ui/rewards/ui_item_message.h"

#include <string>

namespace quorvane {

void UIUnitCardRewardElement::Construct(const ShownCard& card, int amount) {
    // Kept because the material title and the click messages are read from this copy later.
    _card = card;
    _material = false;
    _parts.outline.SetColor(card.rarityColor);
    _parts.frame.SetSprite(card.frame);
    _parts.icon.SetSprite(card.icon);
    // Undoes the smaller scale of an earlier material reward, so the element can be filled again.
    _parts.icon.GetNode().SetLocalScale(1.0f);
    _parts.amount.SetText("x" + std::to_string(amount));
    if (_parts.title != nullptr)
        _parts.title->SetText(card.title);
    if (_parts.burst != nullptr)
        _parts.burst->SetActive(false);
    if (_parts.newMark != nullptr)
        _parts.newMark->SetActive(!card.unlocked);
}

void UIUnitCardRewardElement::SetMaterialReward(const std::string& icon, int amount) {
    _material = true;
    _parts.icon.SetSprite(icon);
    _parts.icon.GetNode().SetLocalScale(kMaterialIconScale);
    _parts.amount.SetText("x" + std::to_string(amount));
    // An empty material title leaves the label as it was, which after Construct is the card's own
    // title.
    if (_parts.title != nullptr && !_card.materialTitle.empty())
        _parts.title->SetText(_card.materialTitle);
    if (_parts.burst != nullptr)
        _parts.burst->SetActive(false);
    // Construct may have just switched the mark on for a card that is still locked.
    if (_parts.newMark != nullptr)
        _parts.newMark->SetActive(false);
}

void UIUnitCardRewardElement::SetChestReward(const ShownCard& card,
                                             const ChestRewardDisplayItem& displayItem) {
    // Runs for a material as well: the frame, the outline and the stored texts come from here, and
    // SetMaterialReward does not set them.
    Construct(card, displayItem.rewardItem.amount);
    if (displayItem.showAsMaterial)
        SetMaterialReward(card.materialIcon, displayItem.rewardItem.amount);
}

void UIUnitCardRewardElement::Appear(float delay, std::function<void()> onComplete) {
    // Stops a pop-in still running, so that two sequences do not drive the same scale.
    _appear.Kill();
    GetNode().SetLocalScale(0.0f);
    auto* tweens = GetScene().Service<TweenRunner>();
    // Without tweens the delay, sound and burst are skipped, and the callback runs before Appear
    // returns.
    if (tweens == nullptr) {
        GetNode().SetLocalScale(1.0f);
        if (onComplete)
            onComplete();
        return;
    }
    Sequence& sequence = tweens->CreateSequence();
    // The steps run in order: wait, sound and burst together, growth, callback. A delay of 0.5 s
    // with the default duration of 0.35 s calls back at 0.85 s.
    sequence.AppendInterval(delay)
        .AppendCallback([this] {
            AudioService::PlaySfx(_parts.appearSound);
            PlayBurst();
        })
        .Append(tweens->Scale(GetNode(), 1.0f, _parts.appearDuration).SetEase(Ease::OutBack))
        .AppendCallback([onComplete = std::move(onComplete)] {
            if (onComplete)
                onComplete();
        });
    sequence.SetOwner(*this);
    _appear = sequence;
}

void UIUnitCardRewardElement::PlayBurst() {
    if (_parts.burst != nullptr)
        _parts.burst->SetActive(true);
}

void UIUnitCardRewardElement::OnEnabled() {
    if (_parts.button != nullptr)
        _clicked = _parts.button->OnClick().Connect([this] { Click(); });
}

void UIUnitCardRewardElement::OnDisabled() {
    _clicked.Disconnect();
}

void UIUnitCardRewardElement::Click() {
    if (_parts.itemMessage == nullptr)
        return;
    // Needs a RectTransform on the same node as this component.
    const RectTransform& at = *GetNode().GetComponent<RectTransform>();
    if (_material)
        _parts.itemMessage->ShowMessage(_card.materialTitle, _card.materialDescription, at);
    else
        _parts.itemMessage->ShowMessage(_card.title, _card.description, at);
}

}  // namespace quorvane
