/*
 * Moves one shop card between face down, offered for a video and face up, with separate tweens for
 * appearing, wobbling and turning. Construct sets the starting state; after that the card raises
 * events for taps and video rewards and leaves buying to its listener, which answers with
 * SetUpgrade and Reveal, or later Reroll. Turns end in FinishFlip, which tells the listener.
 * Without a TweenRunner the same end states are set at once.
 */
#include "ui/minigames/mystery_card_shop/ui_mystery_card_shop_item.h"

#include "core/sound/audio_service.h"
#include "defs/upgrades/building_upgrades.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_runner.h"
#include "engine/widgets/image.h"
#include "engine/widgets/shadow.h"
#include "engine/widgets/text.h"
#include "ui/kit/ui_button_click.h"
#include "ui/kit/ui_rewarded_video_button.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace quorvane {
namespace {

void SetRoll(Node& node, float degrees) {
    node.SetLocalRotation(glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1)));
}

}  // namespace

// Puts back width and roll as well as the flags, since both live on the card's node and would
// otherwise carry over from an earlier turn or wobble.
void UIMysteryCardShopItem::Construct(int index) {
    _upgrade = nullptr;
    _index = index;
    _isRevealed = false;
    _isRvMode = false;
    _isFlipping = false;
    _parts.coverOverlay.SetActive(true);
    // The panel reports the impression and the click itself under RV_CARD_NAME, so the button's
    // own reports are off to avoid counting them twice.
    _parts.rvButton.SetTrackAnalytics(false);
    _parts.rvButton.Hide();
    _parts.highlightShadow.SetEnabled(false);
    _parts.selectButton.SetActionable(true);
    SetTurn(0);
    SetRoll(_parts.cardTransform, 0);
    StartWobble();
}

void UIMysteryCardShopItem::Start() {
    _connections += _parts.selectButton.OnClick().Connect([this] {
        if (!_isRevealed && !_isRvMode)
            OnClicked(*this);
    });
    _connections += _parts.rvButton.OnClicked.Connect([this] { OnRvClicked(*this); });
    // The video's result arrives later, so the state is checked again: once the card has left
    // video mode or been revealed, a further completion raises no second reward.
    _connections += _parts.rvButton.OnRewardedVideoCompleted.Connect([this](bool success) {
        if (success && _isRvMode && !_isRevealed)
            OnRvRewardReceived(*this);
    });
}

void UIMysteryCardShopItem::OnEnabled() {
    if (TweenRunner* tweens = GetScene().Service<TweenRunner>()) {
        GetNode().SetLocalScale(0);
        _appear = tweens->Scale(GetNode(), 1.0f, APPEAR_DURATION)
                      .SetEase(Ease::OutBack)
                      .SetUnscaled()
                      .SetTarget(*this);
    }
}

void UIMysteryCardShopItem::OnDisabled() {
    _appear.Kill();
    _wobbleSequence.Kill();
    _flipSequence.Kill();
    // A card disabled while still growing in would otherwise keep its partial size.
    GetNode().SetLocalScale(1);
}

// Keeps a pointer to the card, not a copy, so the upgrade must outlive its use here.
void UIMysteryCardShopItem::SetUpgrade(const AddBuildingUpgrade& card) {
    _upgrade = &card;
    _parts.icon.SetSprite(card.Icon().name);
    _parts.nameText.SetText(card.Name());
    _parts.descriptionText.SetText(card.Description());
}

// Expects SetUpgrade to have run, as the face is uncovered halfway. The whole turn takes 0.15 +
// 0.15 = 0.3 seconds.
void UIMysteryCardShopItem::Reveal() {
    _isRevealed = true;
    _parts.selectButton.SetActionable(false);
    _parts.rvButton.Hide();
    StopWobble();
    _isFlipping = true;
    AudioService::PlaySfx(&_parts.cardFlipSfx);
    TweenRunner* tweens = GetScene().Service<TweenRunner>();
    if (tweens == nullptr) {
        _parts.coverOverlay.SetActive(false);
        FinishFlip();
        return;
    }
    Sequence& flip = tweens->CreateSequence();
    flip.Append(tweens->Value(0.0f, 90.0f, FLIP_HALF_DURATION, [this](const float& d) { SetTurn(d); })
                    .SetEase(Ease::InQuad));
    // At 90 degrees the card has no width, so the cover vanishes unseen.
    flip.AppendCallback([this] { _parts.coverOverlay.SetActive(false); });
    flip.Append(tweens->Value(90.0f, 0.0f, FLIP_HALF_DURATION, [this](const float& d) { SetTurn(d); })
                    .SetEase(Ease::OutQuad));
    flip.AppendCallback([this] { FinishFlip(); });
    flip.SetUnscaled().SetTarget(*this);
    _flipSequence = flip;
}

void UIMysteryCardShopItem::Reroll(const AddBuildingUpgrade& card, bool isLocked) {
    _isFlipping = true;
    AudioService::PlaySfx(&_parts.cardFlipSfx);
    TweenRunner* tweens = GetScene().Service<TweenRunner>();
    // Runs 0.6 seconds into the reroll (two halves, the 0.15 hold, one more half), long after this
    // call has returned. The card is captured by reference and must still exist then; until that
    // moment Upgrade() gives the old card.
    const auto showNew = [this, &card, isLocked] {
        SetUpgrade(card);
        SetLockedHighlight(isLocked);
        _parts.coverOverlay.SetActive(false);
    };
    if (tweens == nullptr) {
        showNew();
        FinishFlip();
        return;
    }
    // Two turns running together would both write the card's width.
    _flipSequence.Kill();
    Sequence& flip = tweens->CreateSequence();
    const auto turn = [this, tweens](float from, float to, Ease ease) -> Tween& {
        return tweens->Value(from, to, FLIP_HALF_DURATION, [this](const float& d) { SetTurn(d); })
            .SetEase(ease);
    };
    flip.Append(turn(0, 90, Ease::InQuad));
    flip.AppendCallback([this] { _parts.coverOverlay.SetActive(true); });
    flip.Append(turn(90, 0, Ease::OutQuad));
    flip.AppendInterval(REROLL_COVER_HOLD_DURATION);
    flip.AppendCallback([this] { AudioService::PlaySfx(&_parts.cardFlipSfx); });
    flip.Append(turn(0, 90, Ease::InQuad));
    flip.AppendCallback(showNew);
    flip.Append(turn(90, 0, Ease::OutQuad));
    flip.AppendCallback([this] { FinishFlip(); });
    flip.SetUnscaled().SetTarget(*this);
    _flipSequence = flip;
}

// Unlike Reveal, this raises no OnRevealFinished and plays no sound.
void UIMysteryCardShopItem::SetRevealed() {
    _isRevealed = true;
    StopWobble();
    _parts.coverOverlay.SetActive(false);
    _parts.selectButton.SetActionable(false);
    _parts.selectButton.SetInteractable(false);
}

void UIMysteryCardShopItem::SetInteractable(bool interactable) {
    // A face-down card that cannot be paid for still answers a tap, with the button's message.
    _parts.selectButton.SetInteractable(true);
    _parts.selectButton.SetActionable(interactable);
}

void UIMysteryCardShopItem::SetLockedHighlight(bool locked) {
    _parts.highlightShadow.SetEnabled(locked);
}

void UIMysteryCardShopItem::StopWobble() {
    _wobbleSequence.Kill();
    SetRoll(_parts.cardTransform, 0);
}

void UIMysteryCardShopItem::EnableRvMode() {
    _isRvMode = true;
    _parts.selectButton.SetActionable(false);
    _parts.rvButton.Show();
}

void UIMysteryCardShopItem::DisableRvMode() {
    _isRvMode = false;
    _parts.rvButton.Hide();
    StopWobble();
}

bool UIMysteryCardShopItem::IsCoverShown() const {
    return _parts.coverOverlay.IsActiveSelf();
}

void UIMysteryCardShopItem::StartWobble() {
    _wobbleSequence.Kill();
    TweenRunner* tweens = GetScene().Service<TweenRunner>();
    if (tweens == nullptr)
        return;
    Node& card = _parts.cardTransform;
    Sequence& wobble = tweens->CreateSequence();
    wobble.AppendInterval(WOBBLE_DELAY);
    float from = 0;
    // Rolls 0, -3, 3, -3, 0 degrees in four steps of 0.08 seconds; with the 1.5 second delay one
    // loop lasts 1.82 seconds. Ending at 0 lets the next loop start without a jump.
    for (const float to : {-WOBBLE_ANGLE, WOBBLE_ANGLE, -WOBBLE_ANGLE, 0.0f}) {
        wobble.Append(
            tweens->Value(from, to, WOBBLE_STEP_DURATION, [&card](const float& d) { SetRoll(card, d); })
                .SetEase(Ease::InOutSine));
        from = to;
    }
    wobble.SetLoops(-1).SetUnscaled().SetTarget(*this);
    _wobbleSequence = wobble;
}

// Width is the cosine of the angle: 1 at 0 degrees, 0.5 at 60, 0 at 90. The clamp matters at 90,
// where float rounding can give a tiny negative value that would mirror the card. Height and depth
// are kept.
void UIMysteryCardShopItem::SetTurn(float degrees) {
    const glm::vec3 scale = _parts.cardTransform.LocalScale();
    _parts.cardTransform.SetLocalScale({std::max(0.0f, std::cos(glm::radians(degrees))), scale.y, scale.z});
}

void UIMysteryCardShopItem::FinishFlip() {
    // Cleared before the event is raised, because its listeners ask IsFlipping to decide whether a
    // reroll may be pressed.
    _isFlipping = false;
    _parts.selectButton.SetInteractable(false);
    OnRevealFinished(*this);
}

}  // namespace quorvane
