#pragma once
// The wave counter of the battle: "3/10" on a stage ("Day 11" in the endless mode) beside the icon of the
// current wave's difficulty, and, behind its button, a preview of this wave and the next three with their
// difficulty icons and labels. Waves beyond the stage's last are left out. It follows the wave driver
// while enabled: the index moves on as a wave completes, so the count already shows the next wave while
// the player places.
//
// UIWavePreviewElement is one row of that preview.

#include "battle/waves/wave_types.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"

#include <array>
#include <string>

namespace quorvane {

class Image;
class Node;
class Text;
class UIButtonClick;
class WaveSystem;

class UIWavePreviewElement {
  public:
    UIWavePreviewElement(Node& root, Image& icon, Text& label) : _root(&root), _icon(&icon), _label(&label) {}

    void Setup(const std::string& icon, const std::string& label);
    void Hide();
    bool IsShown() const;
    const std::string& Label() const;

  private:
    Node* _root;
    Image* _icon;
    Text* _label;
};

struct WaveTypeSprites {
    std::string regular = "icons/swords";
    std::string hard = "icons/shield";
    std::string boss = "icons/skull";
};

class UIWaveText : public Component {
  public:
    static constexpr int PREVIEW_ELEMENTS_COUNT = 4;
    static constexpr int UPCOMING_WAVES_COUNT = 3;

    struct Parts {
        Text& waveText;
        Image& waveTypeIcon;
        Node& wavePreviewPopup;
        std::array<UIWavePreviewElement, PREVIEW_ELEMENTS_COUNT> wavePreviewElements;
        UIButtonClick& toggleButton;
    };

    UIWaveText(Parts parts, WaveSystem& waveSystem, WaveTypeSprites sprites = {})
        : _parts(std::move(parts)),
          _waveSystem(waveSystem),
          _regularSprite(std::move(sprites.regular)),
          _hardSprite(std::move(sprites.hard)),
          _bossSprite(std::move(sprites.boss)) {}

    void OnEnabled() override;
    void OnDisabled() override;

    void Refresh();
    void TogglePopup();
    bool IsPopupOpen() const;
    const UIWavePreviewElement& PreviewElement(int index) const { return _parts.wavePreviewElements[index]; }

  private:
    void RefreshPopup();
    const std::string& SpriteOf(WaveDifficulty difficulty) const;

    Parts _parts;
    WaveSystem& _waveSystem;
    std::string _regularSprite;
    std::string _hardSprite;
    std::string _bossSprite;
    Connections _connections;
};

}  // namespace quorvane
