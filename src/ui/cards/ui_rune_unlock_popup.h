#pragma once
// One rune of a unit card. Tapped on the card's page, it tells what the rune does and, while the card is
// below the rune's level, how far the card has to go, and shrinks away when closed. Reached by a level-up,
// it waits a moment, lands like a stamp, and on "Claim" flies the rune into its badge on the card's page,
// which pops to take it. Every step runs on unscaled time; each showing starts from the same layout.

#include "engine/tween/tween_handle.h"
#include "ui/cards/ui_unit_card_control_popup.h"
#include "ui/kit/kit.h"
#include "ui/popups/ui_base_popup.h"

#include <glm/vec3.hpp>

#include <string>

namespace quorvane {

class CanvasGroup;
class Image;
class Node;
class RectTransform;
class Text;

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
    };
    static constexpr const char* kInfoHeader = "Ancient Rune";
    static constexpr const char* kUnlockHeader = "Rune Unlocked!";
    static constexpr const char* kInfoButtonLabel = "Got it";
    static constexpr const char* kUnlockButtonLabel = "Claim";
    static constexpr const char* kProgressLevelColor = "de5d4c";
    static constexpr float kLockedIconAlpha = 0.42f;
    static constexpr float kRevealDelay = 1.5f, kBackgroundAlpha = 0.98f;
    static constexpr float kFrameScaleFrom = 0.4f, kFrameScaleDuration = 0.25f,
                           kBackgroundFadeDuration = 0.15f;
    static constexpr float kStampDelay = 0.25f, kStampScaleFrom = 2.3f, kStampRotationFrom = 12;
    static constexpr float kStampDropDuration = 0.2f, kStampIconFadeDuration = 0.06f,
                           kStampSettleDuration = 0.3f;
    static constexpr float kContentInterval = 0.3f, kContentScaleFrom = 1.3f, kContentScaleDuration = 0.3f;
    static constexpr float kButtonInterval = 0.3f, kButtonAppearDuration = 0.3f;
    static constexpr float kDisappearDuration = 0.25f, kFadeOutDuration = 0.15f, kMoveDuration = 0.3f;
    static constexpr float kMoveScaleEnd = 0.33f, kTargetPopScale = 1.3f, kTargetPopDuration = 0.2f;

    explicit UIRuneUnlockPopup(Parts parts) : UIBasePopup(parts.button, parts.background), _parts(parts) {}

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
    void SetupCardProgress(const std::string& cardTitle, int cardLevel, int requiredLevel);
    void SetButtonVisible(bool visible);
    void Reveal();
    void Claim();
    void PlayDisappearAnimation();
    void PlayFlyToTargetAnimation();
    void KillAnimation();
    void Play(const char* clip);

    Parts _parts;
    RectTransform* _targetTransform = nullptr;
    bool _isUnlockFlow = false, _isClaimed = false, _isLocked = false, _isClosing = false;
    bool _isRevealPending = false;
    float _progress = 0;
    TweenHandle _revealDelayTween, _animationSequence;
    glm::vec3 _iconInitialLocalPosition{0.0f};
    glm::vec3 _iconInitialLocalScale{1.0f};
};

}  // namespace quorvane
