#pragma once
// Announces one menu feature: its icon and title grow in over a dark backdrop, the feature unlocks at a
// fixed moment, and the icon flies to the menu button that opens the feature, which pops as it lands;
// then the popup closes and the menu's queue moves on. A feature without a shown button closes right
// after its unlock. It shows and hides by its own steps: no close button, and no shown or hidden notices.

#include "engine/base/handle.h"
#include "engine/tween/tween_handle.h"
#include "ui/popups/ui_base_popup.h"
#include "ui/popups/unlock_queue_events.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <string>

namespace quorvane {

class CanvasGroup;
class FeatureItem;
class FeatureUnlockSystem;
class Image;
class RectTransform;
class Text;
class UIFeatureUnlockTargetRegistry;

class UIFeaturesUnlockPopup : public UIBasePopup, public IFeatureUnlockPopup {
  public:
    static constexpr float MAX_BACKGROUND_ALPHA = 0.98f;

    struct Parts {
        UIButtonClick& closeButton;  // never wired: the popup closes itself
        Image& featureIcon;
        Text& featureTitle;
        CanvasGroup& titleCanvasGroup;  // fades the title with its outline
        RectTransform& frameContainer;
        CanvasGroup& frameCanvasGroup;
        RectTransform& contentContainer;
        CanvasGroup& contentCanvasGroup;
        RectTransform& iconContainer;
        Image& backgroundImage;
        std::string popupAppearSfx, iconAppearSfx, iconMoveSfx;
    };

    explicit UIFeaturesUnlockPopup(Parts parts);

    void Inject(FeatureUnlockSystem& featureUnlockSystem, UIFeatureUnlockTargetRegistry* targetRegistry);
    void SetFeature(FeatureItem& featureItem) override;

    // When the feature unlocks, after the popup appeared; and the flight's length to the close.
    float UnlockTime() const {
        return _frameScaleDuration + _contentAppearDelay + _contentScaleDuration + _contentDisplayDuration;
    }
    float FlightTime() const { return _moveDuration + _targetPopDuration; }

  protected:
    void OnShow() override;
    void OnHide() override;

  private:
    void Unlock();
    void ResolveTarget();
    void FlyTo(RectTransform& target);
    void PlaySound(const std::string& sound);

    Parts _parts;
    float _frameScaleFrom = 0.6f;
    float _frameScaleDuration = 0.25f;
    float _contentAppearDelay = 0.1f;
    float _contentScaleFrom = 1.3f;
    float _contentScaleDuration = 0.4f;
    float _contentFadeDuration = 0.3f;
    float _contentDisplayDuration = 1;
    float _fadeOutDuration = 0.3f;
    float _moveDuration = 0.5f;
    float _moveScaleEnd = 0.4f;
    float _targetPopScale = 1.1f;
    float _targetPopDuration = 0.2f;

    FeatureUnlockSystem* _featureUnlockSystem = nullptr;
    Handle<UIFeatureUnlockTargetRegistry> _targetRegistry;
    FeatureItem* _featureItem = nullptr;
    TweenHandle _animationSequence;
    glm::vec2 _iconInitialLocalPosition{0.0f};
    glm::vec3 _iconInitialLocalScale{1.0f};
};

}  // namespace quorvane
