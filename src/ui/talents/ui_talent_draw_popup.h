#pragma once
// Shows a freshly drawn talent: it appears over the dimmed screen with its description at its new
// level, and when the player taps on, the description goes and the talent flies into its cell of the
// grid, turning upright and shrinking; once it lands the cell is refreshed and the popup closes.

#include "core/sound/sound_data.h"
#include "engine/tween/tween_handle.h"
#include "ui/popups/ui_base_popup.h"

#include <glm/vec2.hpp>

#include <functional>

namespace quorvane {

class Node;
class RectTransform;
class TalentRuntime;
class UITalentUpgradeElement;

// The sounds the appearing talent plays: as it comes in, and as it shakes.
class UITalentDrawAnimationEvents : public Component {
  public:
    UITalentDrawAnimationEvents(const SoundData* appearSound, const SoundData* shakeSound)
        : _appearSound(appearSound), _shakeSound(shakeSound) {}

    void PlayStartSound();
    void PlayShakeSound();
    void InvokeOnAnimationCompleted() {}

  private:
    const SoundData* _appearSound;
    const SoundData* _shakeSound;
};

class UITalentDrawPopup : public UIBasePopup {
  public:
    static constexpr float kMoveSeconds = 0.25f;
    static constexpr float kScaleSeconds = 0.3f;
    static constexpr float kRotationSeconds = 0.2f;
    static constexpr float kMinimumScale = 0.65f;

    struct Parts {
        UIButtonClick& closeButton;  // the whole screen: a tap goes on
        Image& background;
        Node& descriptionContainer;
        Text& description;
        RectTransform& talentContainer;
        UITalentUpgradeElement& talent;
        UITalentDrawAnimationEvents& events;
        Text* title = nullptr;  // the drawn talent's name, over it
    };

    explicit UITalentDrawPopup(Parts parts) : UIBasePopup(parts.closeButton), _parts(parts) {}

    // The target is a canvas position: where the talent's cell stands.
    void Configure(const TalentRuntime& talent, glm::vec2 targetPosition,
                   std::function<void()> onLandingCompleted);
    bool IsLanding() const { return _landing; }

    void ClosePopup() override;
    void OnCreated() override;

  protected:
    void OnShow() override;
    void OnHide() override;

  private:
    void Land();

    Parts _parts;
    glm::vec2 _defaultPosition{0.0f};
    glm::vec2 _targetPosition{0.0f};
    std::function<void()> _onLandingCompleted;
    bool _landing = false;
    TweenHandle _appear, _move, _rotate, _scale;
};

}  // namespace quorvane
