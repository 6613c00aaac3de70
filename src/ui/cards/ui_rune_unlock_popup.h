#pragma once
// One rune of a unit card. Tapped on the card's page, it tells what the rune does and, while the card is
// below the rune's level, how far the card has to go, and shrinks away when closed. Reached by a level-up,
// it waits a moment, lands like a stamp, and on "Claim" flies the rune into its badge on the card's page,
// which pops to take it. Every step runs on unscaled time; each showing starts from the same layout.

#include "engine/gfx/color.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_handle.h"
#include "ui/cards/card_sounds.h"
#include "ui/cards/ui_unit_card_control_popup.h"
#include "ui/kit/kit.h"
#include "ui/popups/ui_base_popup.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <string>

namespace quorvane {

class CanvasGroup;
class Image;
class Node;
class RectTransform;
class Sequence;
class Text;
class TweenRunner;
class UIPopupAppearAnimation;

class UIRuneUnlockPopup final : public UIBasePopup, public IRunePopup {
  public:
    struct Parts {
        UIButtonClick& button;
        Image* background = nullptr;
        Image& runeIcon;
        Text& runeTitle;
        Text& runeDescription;
        Text& headerText;
        Text& buttonText;
        Node& lockIcon;
        Node& progressContainer;
        Text& progressCardText;
        Text& progressLevelText;
        kit::BarParts progressSlider;
        Node& frameContainer;
        CanvasGroup& frameCanvasGroup;
        CanvasGroup& contentCanvasGroup;
        Node& contentContainer;
        Node& iconContainer;
        Node& iconStamp;
        Node& buttonTransform;
        CanvasGroup& buttonCanvasGroup;
        Node* confettiContainer = nullptr;
        UIPopupAppearAnimation* appearAnimation = nullptr;  // the shared entrance, for the info flow only
    };
    explicit UIRuneUnlockPopup(Parts parts) : UIBasePopup(parts.button, parts.background), _parts(parts) {}

    float RevealDelay() const { return _revealDelay; }

    void ShowInfo(const UnlockBossChestRuneModifier& rune, const std::string& cardTitle, int cardLevel,
                  int requiredLevel) override;
    void ShowUnlock(const UnlockBossChestRuneModifier& rune, const std::string& cardTitle, int requiredLevel,
                    RectTransform* target) override;
    void ClosePopup() override;

    bool IsUnlockFlow() const { return _isUnlockFlow; }
    bool IsRevealPending() const { return _isRevealPending; }
    bool IsLocked() const { return _isLocked; }
    float ProgressFill() const { return _progress; }

  protected:
    void OnShow() override;
    void OnHide() override;

  private:
    void Fill(const UnlockBossChestRuneModifier& rune);
    void Open(bool unlockFlow);
    void SetupCardProgress(const std::string& cardTitle, int cardLevel, int requiredLevel);
    void SetupInfoState();
    void ResetAnimationState();
    void CloseWithoutAnimation();
    void CloseImmediately();
    void ScheduleReveal();
    void Reveal();
    void PlayAppearAnimation();
    void InsertStamp(Sequence& sequence, TweenRunner& tweens);
    void SetButtonVisible(bool visible);
    void SetBackgroundAlpha(float alpha);
    void Claim();
    void PlayDisappearAnimation();
    void PlayFlyToTargetAnimation();
    void KillAnimation();

    Parts _parts;

    // Header & Button
    std::string _infoHeader = "Ancient Rune";
    std::string _unlockHeader = "Rune Unlocked!";
    std::string _infoButtonLabel = "Got it";
    std::string _unlockButtonLabel = "Claim";
    // Card Progress
    Color _progressLevelColor{0.871f, 0.365f, 0.298f, 1};
    float _lockedIconAlpha = 0.42f;
    // Sound FX
    std::string _popupAppearSfx = kCardAppearSound;
    std::string _iconAppearSfx = kCardUpgradeSound;
    std::string _iconMoveSfx = kCardMoveSound;
    // Unlock Reveal
    float _revealDelay = 1.5f;
    float _backgroundAlpha = 0.98f;
    // Frame Appear
    float _backgroundFadeDuration = 0.15f;
    float _frameScaleFrom = 0.4f;
    float _frameScaleDuration = 0.25f;
    Ease _frameScaleEase = Ease::OutBack;
    // Stamp
    float _stampDelay = 0.25f;
    float _stampScaleFrom = 2.3f;
    float _stampRotationFrom = 12;  // degrees
    float _stampDropDuration = 0.2f;
    float _stampIconFadeDuration = 0.06f;
    glm::vec3 _stampSquash{1.2f, 0.78f, 1};
    glm::vec3 _stampStretch{0.93f, 1.08f, 1};
    float _stampSettleDuration = 0.3f;
    glm::vec2 _frameShakePunch{0, -14};
    float _frameShakeDuration = 0.3f;
    // Content Appear
    float _contentInterval = 0.3f;
    float _contentScaleFrom = 1.3f;
    float _contentScaleDuration = 0.3f;
    float _contentFadeDuration = 0.25f;
    Ease _contentScaleEase = Ease::OutBack;
    float _buttonInterval = 0.3f;
    float _buttonAppearDuration = 0.3f;
    Ease _buttonAppearEase = Ease::OutBack;
    // Info Disappear
    float _disappearDuration = 0.25f;
    // Fade Out & Move
    float _fadeOutDuration = 0.15f;
    float _moveDelay = 0;
    float _moveDuration = 0.3f;
    float _moveScaleEnd = 0.33f;
    Ease _moveEase = Ease::InOutSine;
    // Target Pop
    float _targetPopScale = 1.3f;
    float _targetPopDuration = 0.2f;

    RectTransform* _targetTransform = nullptr;
    bool _isUnlockFlow = false, _isClaimed = false, _isLocked = false, _isClosing = false;
    bool _isRevealPending = false;
    float _progress = 0;
    TweenHandle _revealDelayTween, _animationSequence;
    glm::vec3 _iconInitialLocalPosition{0.0f};
    glm::vec3 _iconInitialLocalScale{1.0f};
    glm::quat _iconStampInitialRotation{1, 0, 0, 0};
};

}  // namespace quorvane
