#pragma once
// A developer screen for tuning the card-pack opening: several pack-and-card variations side by side,
// each with its own pack rarity and card rarity, played together over and over, with one button per
// authored configuration to switch between them. It uses the game's own pack and card animations.

#include "core/sound/sound_data.h"
#include "defs/items/rarity.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "engine/tween/tween_handle.h"

#include <functional>
#include <string>
#include <vector>

namespace quorvane {

class CardPackAnimationConfig;
class Image;
class Text;
class Toggle;
class UIButtonClick;
class UICardPackOpenAnimation;
class UICardRevealAnimation;

class UICardPackPreviewVariation : public Component {
  public:
    using SfxPlayer = std::function<void(const SoundData&)>;

    struct Parts {
        UICardPackOpenAnimation& packOpenAnimation;
        UICardRevealAnimation& cardRevealAnimation;
        Toggle* soundToggle = nullptr;
        RarityType packRarity = RarityType::RARE;
        RarityType cardRarity = RarityType::RARE;
        float idleDuration = 1.5f;
    };
    explicit UICardPackPreviewVariation(Parts parts) : _parts(parts) {}

    void Initialize(SfxPlayer playSfx);
    void SetConfig(const CardPackAnimationConfig& config);
    void Play(std::function<void()> onFinished);

    void OnDestroyed() override;

  private:
    void ApplySound(bool on);

    Parts _parts;
    SfxPlayer _playSfx;
    std::function<void()> _onFinished;
    TweenHandle _idleTween;
    Connection _toggleChanged;
};

class UICardPackAnimationPreview : public Component {
  public:
    static constexpr const char* CONFIG_NAME_PREFIX = "Config_CardPackAnimation_";

    struct ConfigButton {
        UIButtonClick& click;
        Image& face;
        Text& label;
    };
    struct Parts {
        std::vector<UICardPackPreviewVariation*> variations;
        std::vector<const CardPackAnimationConfig*> configs;
        // Makes one more config button; the first call gives the template's.
        std::function<ConfigButton()> makeConfigButton;
        Text& configTitle;
        Text& configNotes;
        UICardPackPreviewVariation::SfxPlayer playSfx;
        Color selectedButtonColor{0.93f, 0.8f, 0.23f, 1};
        Color idleButtonColor{0.9f, 0.9f, 0.9f, 1};
        float restartDelay = 0.5f;
    };
    explicit UICardPackAnimationPreview(Parts parts) : _parts(std::move(parts)) {}

    // The asset's name without the prefix; the whole name when it lacks it.
    static std::string Label(const CardPackAnimationConfig& config);

    void Start() override;
    void OnDestroyed() override;
    void SelectConfig(std::size_t index);

    std::size_t SelectedConfig() const { return _selected; }
    int FinishedCount() const { return _finishedCount; }

  private:
    void PlayAll();
    void OnVariationFinished();

    Parts _parts;
    std::vector<ConfigButton> _configButtons;
    Connections _buttonClicks;
    TweenHandle _restartTween;
    int _finishedCount = 0;
    std::size_t _selected = 0;
    int _cycle = 0;  // a variation's finish from an earlier cycle counts for nothing
};

}  // namespace quorvane
