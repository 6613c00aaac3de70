#pragma once
// One rune card of the boss chest's offer. It grows in with its reel spinning in a glowing frame; told to
// reveal, the reel runs on for its given time and stops, the rune's icon pops in with a sound, and the
// panel hears of it. Shown in full, the frame and glow give way to the card body (name, description
// lines, hint, the new badge), which fades and grows in; then a tap picks it once. Everything runs on
// unscaled time, and every animation ends with the card.

#include "core/sound/sound_data.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "engine/tween/tween_handle.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quorvane {

class BaseGameplayUpgrade;
class Button;
class CanvasGroup;
class GameplayUpgradeSelection;
class Image;
class Node;
class Text;
class UIIconRoller;

class UIBossChestUpgradeItem : public Component {
  public:
    struct Parts {
        UIIconRoller& iconRoller;
        Image& iconContainerImage;
        Image& finalIcon;
        Node& backgroundGlow;
        CanvasGroup& cardContainer;
        Text& title;
        std::vector<Text*> descriptionTexts;
        Text& hintText;
        Node* newMark;  // may be absent
        Button& button;
        SoundData upgradeSelectSound{{"tap"}, 1};
        SoundData revealSound{{"tap"}, 0.6f};
    };

    struct Settings {
        float appearDuration = 0.5f;
        float cardRevealDuration = 0.4f;
        float cardRevealStartScale = 0.8f;
        float iconPopDuration = 0.2f;
        float iconPopScale = 1.1f;
    };

    UIBossChestUpgradeItem(Parts parts, Settings settings) : _parts(std::move(parts)), _settings(settings) {}

    Event<UIBossChestUpgradeItem&> OnUpgradeSelected;
    Event<> OnRevealComplete;

    void Construct(const GameplayUpgradeSelection& selection, std::int32_t index,
                   const std::vector<std::string>& rollerIcons, bool isNew);
    // The reel stops that many seconds after its elapsed time, and the icon shows.
    void StartReveal(float rollerDuration);
    void ShowFullCard();
    void EnableInteraction();
    // No tap reaches it any more.
    void Deactivate();

    const BaseGameplayUpgrade* Upgrade() const { return _upgrade; }
    std::int32_t Index() const { return _index; }
    bool IsInteractionEnabled() const { return _isInteractionEnabled; }
    bool IsIconRevealed() const { return _isIconRevealed; }
    Button& GetButton() const { return _parts.button; }
    UIIconRoller& IconRoller() const { return _parts.iconRoller; }

    void OnEnabled() override;
    void OnDisabled() override;

  private:
    void RevealIcon();
    void OnClick();

    Parts _parts;
    Settings _settings;
    const BaseGameplayUpgrade* _upgrade = nullptr;
    std::int32_t _index = 0;
    bool _isInteractionEnabled = false;
    bool _isIconRevealed = false;
    Connection _click;
    TweenHandle _appear, _iconPop, _cardFade, _cardGrow;
};

}  // namespace quorvane
