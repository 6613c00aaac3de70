#pragma once
// One card of the mystery card shop: face down it wobbles now and then; bought, it turns over (a half turn
// to its edge, the cover drops, a half turn back) and shows its building card; rerolled, it turns to its
// cover and back again to the new card. Once the shop cards are spent it may offer itself for a rewarded
// video instead. A card outside the run's pool wears a glow. Every animation runs in real time and ends
// with the card.

#include "core/sound/sound_data.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "engine/tween/tween_handle.h"

namespace quorvane {

class AddBuildingUpgrade;
class Image;
class Node;
class Shadow;
class Text;
class UIButtonClick;
class UIRewardedVideoButton;

class UIMysteryCardShopItem : public Component {
  public:
    static constexpr float FLIP_HALF_DURATION = 0.15f;
    static constexpr float WOBBLE_DELAY = 1.5f;
    static constexpr float WOBBLE_STEP_DURATION = 0.08f;
    static constexpr float WOBBLE_ANGLE = 3;
    static constexpr float REROLL_COVER_HOLD_DURATION = 0.15f;
    static constexpr float APPEAR_DURATION = 0.3f;

    struct Parts {
        Node& cardTransform;
        Node& coverOverlay;
        UIRewardedVideoButton& rvButton;
        Image& icon;
        Text& nameText;
        Text& descriptionText;
        UIButtonClick& selectButton;
        Shadow& highlightShadow;
        SoundData cardFlipSfx{{"flip"}, 1};
    };

    explicit UIMysteryCardShopItem(Parts parts) : _parts(std::move(parts)) {}

    Event<UIMysteryCardShopItem&> OnClicked;
    Event<UIMysteryCardShopItem&> OnRvClicked;
    Event<UIMysteryCardShopItem&> OnRvRewardReceived;
    Event<UIMysteryCardShopItem&> OnRevealFinished;

    void Construct(int index);
    void SetUpgrade(const AddBuildingUpgrade& card);
    void Reveal();
    void Reroll(const AddBuildingUpgrade& card, bool isLocked);
    // Face up at once, with no turn: a slot already bought in this visit.
    void SetRevealed();
    void SetInteractable(bool interactable);
    void SetLockedHighlight(bool locked);
    void StopWobble();
    void EnableRvMode();
    void DisableRvMode();

    const AddBuildingUpgrade* Upgrade() const { return _upgrade; }
    int Index() const { return _index; }
    bool IsRvMode() const { return _isRvMode; }
    bool IsFlipping() const { return _isFlipping; }
    bool IsRevealed() const { return _isRevealed; }
    bool IsCoverShown() const;
    UIButtonClick& SelectButton() const { return _parts.selectButton; }
    UIRewardedVideoButton& RvButton() const { return _parts.rvButton; }

    void Start() override;
    void OnEnabled() override;
    void OnDisabled() override;

  private:
    void StartWobble();
    // The turn around the vertical axis, as the card's width: 0 degrees flat, 90 on its edge.
    void SetTurn(float degrees);
    void FinishFlip();

    Parts _parts;
    const AddBuildingUpgrade* _upgrade = nullptr;
    int _index = 0;
    bool _isRevealed = false;
    bool _isRvMode = false;
    bool _isFlipping = false;
    TweenHandle _wobbleSequence, _flipSequence, _appear;
    Connections _connections;
};

}  // namespace quorvane
