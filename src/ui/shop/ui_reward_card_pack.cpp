/*
 * Plays the opening of card packs as a chain of callbacks: the split pack leads to the card's
 * reveal, then to an idle and a pause, with a two-part turn in between for a card shown as
 * material. With one pack the end of that chain brings up the controls; with several it closes the
 * pack and starts the next, until the stored items run out and the result grid takes over. The
 * popup draws first and then hands the results to one of these two views. Pauses and turns sit in
 * handles that the reset methods kill, so a reset has to come before a new show.
 */
#include "ui/shop/ui_reward_card_pack.h"

#include "core/remote_config/card_pack_variant.h"
#include "core/sound/audio_service.h"
#include "defs/cards/unit_card_item_data.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_runner.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/rect_transform.h"
#include "ui/kit/ui_button_click.h"
#include "ui/rewards/shown_card.h"
#include "ui/rewards/ui_purchase_button.h"
#include "ui/rewards/ui_unit_card_reward_element.h"
#include "ui/shop/ui_card_pack_open_animation.h"
#include "ui/shop/ui_card_reveal_animation.h"

#include <cmath>

namespace quorvane {
namespace {

// A pause of game time owned by the view, so that it ends with it.
TweenHandle Delay(Component& owner, float seconds, std::function<void()> callback) {
    // Without a runner the callback is dropped, not run at once, and the caller gets an empty
    // handle; whatever waits for the callback does not go on.
    TweenRunner* tweens = owner.GetScene().Service<TweenRunner>();
    if (tweens == nullptr)
        return {};
    return tweens->DelayedCall(seconds, std::move(callback), false, &owner);
}

}  // namespace
namespace {

ShownCard ShownOf(const IShownCards& cards, const UnitCardItemData& card) {
    if (std::optional<ShownCard> shown = cards.FindCard(card.Guid()))
        return *shown;
    log::Warn("[UIRewardCardPack] No look for the card {}; its own picture is shown", card.Guid());
    return ShownCard{
        card.Title(), card.Description(), card.Icon().name, "ui/card", Color::White(), false, "", "", ""};
}

}  // namespace

// --- One pack and its card -----------------------------------------------------------------------------

const CardPackFlowData& UIRewardCardPackOpeningAnimation::Flow() const {
    return _parts.cardRevealAnimation.Config().Flow();
}

void UIRewardCardPackOpeningAnimation::OpenCardPack(const ChestRewardDisplayItem& item, RarityType packRarity,
                                                    std::function<void()> onCompleted) {
    // The later steps run from callbacks after this call has returned, so the item is kept in
    // members and not by reference.
    _currentRewardItem = item.rewardItem;
    _showAsMaterial = item.showAsMaterial;
    // A new card, or one about to turn into material, shows a count of 1; others show the drawn
    // amount. Thirty copies shown as material read 1 here and 30 after the turn.
    if (const UnitCardItemData* card = item.rewardItem.unitCard)
        _parts.rewardElement.Construct(
            ShownOf(_cards, *card), item.showAsMaterial || item.showAsNewCard ? 1 : item.rewardItem.amount);
    _onCompleted = std::move(onCompleted);
    // Stops a show still in progress before the new one starts. It leaves the item and callback
    // stored above untouched.
    ResetView();
    _parts.cardPackOpenAnimation.Play(packRarity, [this] { ShowReceivedItem(); });
}

void UIRewardCardPackOpeningAnimation::ShowReceivedItem() {
    // A reward without a unit card has no rarity of its own, so it is revealed as COMMON.
    const RarityType rarity =
        _currentRewardItem.unitCard != nullptr ? _currentRewardItem.unitCard->Rarity() : RarityType::COMMON;
    _parts.cardRevealAnimation.PlayAppear(rarity, [this] { OnRewardItemShown(); });
    _parts.rewardElement.PlayBurst();
}

// Both branches end in InvokeOnCompleted after completeDelay; the material branch gets there
// through the turn. They share _delayForCompleted, so one Kill stops whichever pause is running.
void UIRewardCardPackOpeningAnimation::OnRewardItemShown() {
    _parts.cardRevealAnimation.PlayIdle();
    const CardPackFlowData& flow = Flow();
    if (_showAsMaterial)
        _delayForCompleted = Delay(*this, flow.flipDelay, [this] { PlayFlipAnimation(); });
    else
        _delayForCompleted = Delay(*this, flow.completeDelay, [this] { InvokeOnCompleted(); });
}

void UIRewardCardPackOpeningAnimation::PlayFlipAnimation() {
    AudioService::PlaySfx(&_parts.flipSfx);
    TweenRunner& tweens = *GetScene().Service<TweenRunner>();
    const CardPackFlowData& flow = Flow();
    // First half of the turn: at 90 degrees the card is edge-on, which is when OnFlipHalfway swaps
    // its face.
    _flip = tweens.Rotate(_parts.rewardElementTransform, {0, 90, 0}, flow.flipDuration)
                .SetEase(flow.flipInEase)
                .OnComplete([this] { OnFlipHalfway(); })
                .SetOwner(*this);
}

void UIRewardCardPackOpeningAnimation::OnFlipHalfway() {
    // The swap happens while the card is edge-on and cannot be seen. The full drawn amount appears
    // here, beside the material's icon.
    if (const UnitCardItemData* card = _currentRewardItem.unitCard)
        _parts.rewardElement.SetMaterialReward(ShownOf(_cards, *card).materialIcon,
                                               _currentRewardItem.amount);
    TweenRunner& tweens = *GetScene().Service<TweenRunner>();
    const CardPackFlowData& flow = Flow();
    // Turns back to 0 and not on to 180, so the new face does not end up mirrored. The handle now
    // refers to this second half, which keeps it within reach of ResetView.
    _flip = tweens.Rotate(_parts.rewardElementTransform, {0, 0, 0}, flow.flipDuration)
                .SetEase(flow.flipOutEase)
                .OnComplete([this] {
                    _delayForCompleted = Delay(*this, Flow().completeDelay, [this] { InvokeOnCompleted(); });
                })
                .SetOwner(*this);
}

// The callback stays stored after the call; the next OpenCardPack replaces it.
void UIRewardCardPackOpeningAnimation::InvokeOnCompleted() {
    if (_onCompleted)
        _onCompleted();
}

void UIRewardCardPackOpeningAnimation::CloseCardPack(std::function<void()> onClosed) {
    // A pack closed early must not report completion later, as that would close it a second time
    // and call onClosed's follow-up again.
    _delayForCompleted.Kill();
    _parts.cardRevealAnimation.PlayDisappear(std::move(onClosed));
}

void UIRewardCardPackOpeningAnimation::ResetView() {
    // Movement is stopped before the pose is restored; a turn still running would overwrite the
    // rotation set below.
    _flip.Kill();
    _delayForCompleted.Kill();
    if (TweenRunner* tweens = GetScene().Service<TweenRunner>())
        tweens->KillTweensOf(_parts.rewardElementTransform);
    _parts.cardPackOpenAnimation.ResetView();
    _parts.cardRevealAnimation.ResetView();
    _parts.rewardElementTransform.SetLocalPosition({0, 0, 0});
    _parts.rewardElementTransform.SetLocalRotation(glm::quat(1, 0, 0, 0));
}

// --- Result grid -------------------------------------------------------------------------------------

float UICardPackResultView::ContentHeight(std::size_t count, int columns, float cellHeight, float spacing,
                                          float top, float bottom) {
    // A column count below 1 counts as one, which also keeps the division below valid.
    const int perRow = std::max(1, columns);
    // Rounds up so that a partly filled row counts: 7 items in 3 columns give (7 + 2) / 3 = 3
    // rows.
    const int rows =
        static_cast<int>((count + static_cast<std::size_t>(perRow) - 1) / static_cast<std::size_t>(perRow));
    if (rows <= 0)
        return 0;
    // Spacing lies only between rows. Three rows of 200 with spacing 10 and paddings 20 and 30
    // give 600 + 20 + 30 + 20 = 670. With no rows the height is 0, paddings included.
    return static_cast<float>(rows) * cellHeight + top + bottom + static_cast<float>(rows - 1) * spacing;
}

void UICardPackResultView::Construct(const std::vector<ChestRewardDisplayItem>& items,
                                     std::function<void()> onAllShown) {
    // The list holds plain pointers, so the old nodes are destroyed through it before it is
    // cleared.
    for (UIUnitCardRewardElement* element : _resultElements)
        element->GetNode().Destroy();
    _resultElements.clear();
    for (std::size_t i = 0; i < items.size(); ++i) {
        UIUnitCardRewardElement& element = _parts.createElement(_parts.grid);
        _resultElements.push_back(&element);
        if (const UnitCardItemData* card = items[i].rewardItem.unitCard)
            element.SetChestReward(ShownOf(_cards, *card), items[i]);
        const bool last = i + 1 == items.size();
        // Elements start 0.2 s apart after an initial 0.1 s, so the third waits 0.5 s. Only the
        // last one takes the callback, which is therefore moved from at most once.
        element.Appear(_initialDelay + _appearDelay * static_cast<float>(i),
                       last ? std::move(onAllShown) : std::function<void()>{});
    }
    // With no items there is no last element to carry the callback, so it runs here. The emptiness
    // test comes first because the loop has otherwise moved the callback away.
    if (items.empty() && onAllShown)
        onAllShown();

    auto& rect = *_parts.grid.GetComponent<RectTransform>();
    const float height = ContentHeight(items.size(), _parts.columns, _parts.cellSize.y, _parts.spacing.y,
                                       _parts.topPadding, _parts.bottomPadding);
    const RectTransform* parent = rect.ParentRect();
    // Only a grid strictly taller than its parent grows; one that fits exactly, or has no parent
    // rect, stays centred.
    _growMode = parent != nullptr && height > parent->Size().y;
    if (_growMode) {
        // Pinned to the parent's top edge with the pivot there too, so the extra height extends
        // downwards and the first row stays in place.
        _parts.contentSizeFitter.SetEnabled(true);
        _parts.gridLayoutGroup.SetAlignment(Align::Center, Align::Start);
        rect.SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1});
        rect.SetAnchoredPosition({0, 0});
    } else {
        // Here the grid spans its parent exactly, through corner anchors and a zero size delta, so
        // the fitter must not size it to its content.
        _parts.contentSizeFitter.SetEnabled(false);
        _parts.gridLayoutGroup.SetAlignment(Align::Center, Align::Center);
        rect.SetAnchors({0, 0}, {1, 1}).SetPivot({0.5f, 0.5f});
        rect.SetAnchoredPosition({0, 0});
        rect.SetSizeDelta({0, 0});
    }
}

// --- One pack ----------------------------------------------------------------------------------------

void UIRewardCardPackAnimationOne::ResetView() {
    _opening.ResetView();
    _continueTransform.SetActive(false);
    _moreTransform.SetActive(false);
}

// Shows only the first item, with the rarity given to SetPackRarity. An empty list leaves the view
// as it is.
void UIRewardCardPackAnimationOne::OpenChest(const std::vector<ChestRewardDisplayItem>& items) {
    if (!items.empty())
        OpenCardPack(items.front(), _packRarity);
}

void UIRewardCardPackAnimationOne::OpenCardPack(const ChestRewardDisplayItem& item, RarityType packRarity) {
    // The opening resets itself as well; this call is needed to hide the controls left from the
    // previous pack.
    ResetView();
    _opening.OpenCardPack(item, packRarity, [this] { ShowMoreDrawControls(); });
}

void UIRewardCardPackAnimationOne::ShowMoreDrawControls() {
    _moreTransform.SetActive(true);
    _continueTransform.SetActive(true);
}

// --- Several packs -----------------------------------------------------------------------------------

void UIRewardCardPackAnimationMultiple::OnEnabled() {
    // Connected on enable and cleared on disable, so showing the popup again does not make a click
    // count twice.
    _buttons += _parts.skipButton.OnClick().Connect([this] { ShowAllReceivedItems(); });
    _buttons += _parts.nextButton.OnClick().Connect([this] {
        if (_itemCount > 0)
            StartAnimation();
    });
}

void UIRewardCardPackAnimationMultiple::OnDisabled() {
    _buttons.Clear();
    ResetView();
}

void UIRewardCardPackAnimationMultiple::ResetView() {
    ResetDrawView();
    _parts.skipButton.GetNode().SetActive(false);
}

// Runs before each pack and leaves the skip button alone, so that it stays up from one pack to the
// next. ResetView hides it too.
void UIRewardCardPackAnimationMultiple::ResetDrawView() {
    _autoAdvanceTween.Kill();
    _parts.opening.ResetView();
    _parts.continueTransform.SetActive(false);
    _parts.moreTransform.SetActive(false);
    _parts.nextButton.GetNode().SetActive(false);
    _parts.resultTransform.SetActive(false);
    if (_parts.tutorialTipContainer != nullptr)
        _parts.tutorialTipContainer->SetActive(false);
}

void UIRewardCardPackAnimationMultiple::OpenChest(const std::vector<ChestRewardDisplayItem>& items) {
    OpenCardPack(items, _packRarity);
}

void UIRewardCardPackAnimationMultiple::OpenCardPack(const std::vector<ChestRewardDisplayItem>& items,
                                                     RarityType packRarity) {
    _displayItems = items;
    _packRarity = packRarity;
    // Counts the packs not started yet, not the total; StartAnimation derives the next index from
    // it.
    _itemCount = static_cast<int>(items.size());
    StartAnimation();
}

void UIRewardCardPackAnimationMultiple::StartAnimation() {
    const int count = static_cast<int>(_displayItems.size());
    if (_itemCount <= 0 || count == 0)
        return;
    // Goes through the items in draw order: with 5 items the count left runs 5, 4, 3 and the index
    // 0, 1, 2.
    const ChestRewardDisplayItem& item = _displayItems[static_cast<std::size_t>(count - _itemCount)];
    --_itemCount;
    ResetDrawView();
    // The skip button appears from the second pack on, and only for three or more. With 5 packs
    // the count left is 4 during the first, which is not below 4, and 3 during the second.
    if (count > 2 && _itemCount < count - 1)
        _parts.skipButton.GetNode().SetActive(true);
    _parts.opening.OpenCardPack(item, _packRarity, [this] { NextDrawCheck(); });
}

void UIRewardCardPackAnimationMultiple::NextDrawCheck() {
    // The next step waits for the card to be gone, so the pause before the next draw starts only
    // after the close.
    _parts.opening.CloseCardPack([this] { OnCardPackClosed(); });
}

void UIRewardCardPackAnimationMultiple::OnCardPackClosed() {
    const float delay = _parts.opening.Flow().nextDrawDelay;
    if (_itemCount <= 0)
        _autoAdvanceTween = Delay(*this, delay, [this] { ShowAllReceivedItems(); });
    else
        _autoAdvanceTween = Delay(*this, delay, [this] { StartAnimation(); });
}

void UIRewardCardPackAnimationMultiple::ShowAllReceivedItems() {
    // The skip button can land here during the pause between packs; a pending advance would
    // otherwise start another pack over the grid.
    _autoAdvanceTween.Kill();
    // Gives up the packs not shown yet. Their items still appear, because the grid is built from
    // the whole stored list.
    _itemCount = 0;
    // Cuts off a pack still playing, so that its completion does not go on to close it and queue
    // another step behind the grid.
    _parts.opening.ResetView();
    _parts.skipButton.GetNode().SetActive(false);
    _parts.nextButton.GetNode().SetActive(false);
    _parts.resultTransform.SetActive(true);
    _parts.resultView.Construct(_displayItems, [this] { ShowTapToContinue(); });
}

void UIRewardCardPackAnimationMultiple::ShowTapToContinue() {
    _parts.moreTransform.SetActive(true);
    _parts.continueTransform.SetActive(true);
    // The tip follows the flag, which is then cleared, so it shows with one grid and the following
    // ones hide it.
    if (_parts.tutorialTipContainer != nullptr)
        _parts.tutorialTipContainer->SetActive(_showTutorialTip);
    _showTutorialTip = false;
}

// --- The popup ---------------------------------------------------------------------------------------

void UIRewardCardPack::SetCardPack(const ChestData& chest) {
    // The rarity is kept for the next OpenCardPack, so this has to run before the opening it is
    // meant for.
    _cardPackRarity = chest.CardPackRarity();
    BindSecondaryPurchase(chest);
}

void UIRewardCardPack::OpenCardPack(const ChestPurchaseHolder& holder) {
    // Either view may still be playing an earlier purchase, so both are reset before the new draws
    // are shown.
    _parts.one.ResetView();
    _parts.multiple.ResetView();
    const std::vector<ChestRewardDisplayItem>& shown = Draw(holder);
    // The bought amount picks the view, not the length of the list. An empty list starts no
    // animation in either branch.
    if (holder.amount > 1)
        _parts.multiple.OpenCardPack(shown, _cardPackRarity);
    else if (!shown.empty())
        _parts.one.OpenCardPack(shown.front(), _cardPackRarity);
    RefreshSecondaryPurchase();
}

}  // namespace quorvane
