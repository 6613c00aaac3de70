/*
 * Reveals opened chests with timed sequences: the closed chest squashes, the open one takes its
 * place and the card flies up, turning over first if it is shown as material. The end of a
 * sequence calls back to the view that started it, which either shows its controls or waits and
 * moves on to the next chest. After the last chest, or on a skip, the whole stored list goes into
 * the shared result grid. One handle holds the running sequence and another the pending advance,
 * and resets kill them before touching the nodes.
 */
#include "ui/shop/ui_reward_chest_animations.h"

#include "core/sound/audio_service.h"
#include "defs/cards/unit_card_item_data.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_runner.h"
#include "ui/kit/ui_button_click.h"
#include "ui/rewards/shown_card.h"
#include "ui/rewards/ui_unit_card_reward_element.h"
#include "ui/shop/ui_reward_card_pack.h"

namespace quorvane {
namespace {

// Falls back to the card's own title, description and icon when the lookup has no entry.
ShownCard ShownOf(const IShownCards& cards, const UnitCardItemData& card) {
    if (std::optional<ShownCard> shown = cards.FindCard(card.Guid()))
        return *shown;
    return ShownCard{
        card.Title(), card.Description(), card.Icon().name, "ui/card", Color::White(), false, "", "", ""};
}

}  // namespace

void UIRewardChestOpeningAnimation::ResetView() {
    // Killed before the nodes are put back, since a running sequence would go on moving and
    // scaling them.
    _sequence.Kill();
    if (TweenRunner* tweens = GetScene().Service<TweenRunner>()) {
        tweens->KillTweensOf(_parts.cardTransform);
        tweens->KillTweensOf(_parts.closedChestContainer);
        tweens->KillTweensOf(_parts.openChest);
    }
    _parts.closedChestContainer.SetActive(false);
    _parts.openChestContainer.SetActive(false);
    _parts.cardTransform.SetLocalPosition({0, 0, 0});
    _parts.cardTransform.SetLocalRotation(glm::quat(1, 0, 0, 0));
    // Zero scale hides the card until the chest opens; the sequence in OpenChest brings it back
    // from 0.2.
    _parts.cardTransform.SetLocalScale(0.0f);
}

void UIRewardChestOpeningAnimation::OpenChest(const ChestRewardDisplayItem& item,
                                              std::function<void()> onCompleted) {
    _item = item.rewardItem;
    _showAsMaterial = item.showAsMaterial;
    if (const UnitCardItemData* card = item.rewardItem.unitCard)
        _parts.rewardCard.Construct(ShownOf(_cards, *card),
                                    item.showAsMaterial || item.showAsNewCard ? 1 : item.rewardItem.amount);
    // Stored before ResetView, which clears neither the item nor the callback.
    _onCompleted = std::move(onCompleted);
    ResetView();
    // Without a runner nothing is played and onCompleted is not called.
    TweenRunner* tweens = GetScene().Service<TweenRunner>();
    if (tweens == nullptr)
        return;
    Node& closed = _parts.closedChestContainer;
    Node& open = _parts.openChest;
    Node& card = _parts.cardTransform;
    closed.SetActive(true);
    closed.SetLocalScale(1.0f);
    Sequence& sequence = tweens->CreateSequence().SetTarget(*this);
    _sequence = sequence;
    // A plain card completes after 0.7 + 0.25 + 0.25 + 1.0 = 2.2 s. One shown as material starts
    // to turn at 1.5 s and completes 0.2 + 0.2 + 0.5 s later, at 2.4 s.
    sequence.AppendInterval(0.7f)
        .Append(tweens->Scale(closed, {1.15f, 0.85f, 1}, 0.25f))
        .AppendCallback([this, &closed, &open, &card] {
            // The captured references name the nodes behind _parts, not locals of OpenChest, so
            // they still hold when this runs after its return.
            closed.SetActive(false);
            _parts.openChestContainer.SetActive(true);
            // The open chest starts in the same squashed shape the closed one ended in, which
            // hides the swap, and then springs back to full size.
            open.SetLocalScale({1.15f, 0.85f, 1});
            card.SetLocalScale(0.2f);
            _parts.rewardCard.PlayBurst();
        })
        .Append(tweens->Scale(open, 1.0f, 0.25f).SetEase(Ease::OutBack))
        .Join(tweens->Scale(card, 1.0f, 0.25f))
        .Join(tweens->Move(card, {0, 450, 0}, 0.25f))
        .AppendInterval(_showAsMaterial ? FLIP_DELAY : 1.0f)
        .AppendCallback([this] {
            // For a material the completion is left to Flip, so it is reported once, after the
            // turn.
            if (_showAsMaterial)
                Flip();
            else if (_onCompleted)
                _onCompleted();
        });
}

void UIRewardChestOpeningAnimation::Flip() {
    TweenRunner& tweens = *GetScene().Service<TweenRunner>();
    AudioService::PlaySfx(&_parts.flipSfx);
    Node& card = _parts.cardTransform;
    Sequence& sequence = tweens.CreateSequence().SetTarget(*this);
    // Replaces the handle of the opening sequence, whose last step called this, so that ResetView
    // now stops the turn.
    _sequence = sequence;
    sequence.Append(tweens.Rotate(card, {0, 90, 0}, FLIP_DURATION).SetEase(Ease::InQuad))
        .AppendCallback([this] {
            // At 90 degrees the card is edge-on, so the face changes unseen; it then turns back to
            // 0 and shows the full amount.
            if (const UnitCardItemData* shown = _item.unitCard)
                _parts.rewardCard.SetMaterialReward(ShownOf(_cards, *shown).materialIcon, _item.amount);
        })
        .Append(tweens.Rotate(card, {0, 0, 0}, FLIP_DURATION).SetEase(Ease::OutQuad))
        .AppendInterval(0.5f)
        .AppendCallback([this] {
            if (_onCompleted)
                _onCompleted();
        });
}

void UIRewardChestAnimationOne::ResetView() {
    _opening.ResetView();
    _more.SetActive(false);
    _continue.SetActive(false);
}

void UIRewardChestAnimationOne::OpenChest(const std::vector<ChestRewardDisplayItem>& items) {
    // Comes before the empty check, so an empty list still clears what was shown before.
    ResetView();
    if (items.empty())
        return;
    _opening.OpenChest(items.front(), [this] {
        _more.SetActive(true);
        _continue.SetActive(true);
    });
}

void UIRewardChestAnimationMultiple::OnEnabled() {
    // Tied to the enabled state: OnDisabled clears these connections, so enabling again does not
    // double them.
    _buttons += _parts.skipButton.OnClick().Connect([this] { ShowAllReceivedItems(); });
    _buttons += _parts.nextButton.OnClick().Connect([this] {
        if (_toReveal > 0)
            NextReveal();
    });
}

void UIRewardChestAnimationMultiple::OnDisabled() {
    _buttons.Clear();
    ResetView();
}

void UIRewardChestAnimationMultiple::ResetDrawView() {
    _autoAdvance.Kill();
    _parts.opening.ResetView();
    // The skip button is left out on purpose of this list's callers between chests: only ResetView
    // and ShowAllReceivedItems hide it.
    for (Node* node : {&_parts.carryOn, &_parts.more, &_parts.nextButton.GetNode(), &_parts.result})
        node->SetActive(false);
    if (_parts.tutorialTip != nullptr)
        _parts.tutorialTip->SetActive(false);
}

void UIRewardChestAnimationMultiple::ResetView() {
    ResetDrawView();
    _parts.skipButton.GetNode().SetActive(false);
}

void UIRewardChestAnimationMultiple::OpenChest(const std::vector<ChestRewardDisplayItem>& items) {
    _items = items;
    // Chests not yet started. It is at most the list's size, which keeps the index in NextReveal
    // within range.
    _toReveal = static_cast<int>(items.size());
    NextReveal();
}

void UIRewardChestAnimationMultiple::NextReveal() {
    const int count = static_cast<int>(_items.size());
    if (_toReveal <= 0)
        return;
    // With 3 items the count left runs 3, 2, 1 and the index 0, 1, 2.
    const ChestRewardDisplayItem& item = _items[static_cast<std::size_t>(count - _toReveal)];
    // Lowered before the reveal starts, so NextDrawCheck sees how many are left after this one.
    --_toReveal;
    ResetDrawView();
    // With 3 chests the skip button is hidden for the first (2 left, not below 2) and shown from
    // the second. One or two chests do not show it.
    if (count > 2 && _toReveal < count - 1)
        _parts.skipButton.GetNode().SetActive(true);
    _parts.opening.OpenChest(item, [this] { NextDrawCheck(); });
}

void UIRewardChestAnimationMultiple::NextDrawCheck() {
    TweenRunner* tweens = GetScene().Service<TweenRunner>();
    if (tweens == nullptr)
        return;
    // There is no closing step here: the card stays in view through the pause, until the next
    // reveal or the grid resets it. The pause is 0.3 s between chests and 1 s before the grid.
    if (_toReveal > 0)
        _autoAdvance = tweens->DelayedCall(
            NEXT_DRAW_DELAY, [this] { NextReveal(); }, false, this);
    else
        _autoAdvance = tweens->DelayedCall(
            1.0f, [this] { ShowAllReceivedItems(); }, false, this);
}

void UIRewardChestAnimationMultiple::ShowAllReceivedItems() {
    // A skip during the pause must also stop the pending advance, or it would build the grid again
    // or act on top of it.
    _autoAdvance.Kill();
    _toReveal = 0;
    _parts.opening.ResetView();
    _parts.skipButton.GetNode().SetActive(false);
    _parts.nextButton.GetNode().SetActive(false);
    _parts.result.SetActive(true);
    // The grid gets the full list, including chests that were skipped. The controls wait until its
    // last element has appeared.
    _parts.resultView.Construct(_items, [this] {
        _parts.more.SetActive(true);
        _parts.carryOn.SetActive(true);
        if (_parts.tutorialTip != nullptr)
            _parts.tutorialTip->SetActive(_showTutorialTip);
        // Used up by this grid; a later one hides the tip unless it is enabled again.
        _showTutorialTip = false;
    });
}

}  // namespace quorvane
