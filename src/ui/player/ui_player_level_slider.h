#pragma once
// The header's level bar: the experience towards the next level as its fill and "Level {0}" with the
// level shown from 1. While shown it follows the experience and each completed level-up, and its target
// container is where flying experience lands.

#include "engine/base/event.h"
#include "engine/base/handle.h"
#include "engine/scene/component.h"
#include "ui/kit/kit.h"

#include <string>

namespace quorvane {

class PlayerLevelSystem;
class RectTransform;
class UIRewardFloating;

class UIPlayerLevelSlider : public Component {
  public:
    struct Parts {
        kit::BarParts bar;  // its value is the level text
        RectTransform& targetContainer;
    };

    // Floating may be null where no rewards fly.
    UIPlayerLevelSlider(Parts parts, PlayerLevelSystem& playerLevelSystem, UIRewardFloating* floating,
                        std::string experienceGuid);

    void OnEnabled() override;
    void OnDisabled() override;

    static std::string LevelText(int levelIndex);
    // 0 when nothing is required, so that a bad table never fills the bar past its end.
    static float Progress(int currentExperience, int requiredExperience);

  private:
    void RefreshFill();
    void RefreshLevel();

    Parts _parts;
    PlayerLevelSystem& _playerLevelSystem;
    Handle<UIRewardFloating> _floating;
    std::string _experienceGuid;
    Connections _connections;
};

}  // namespace quorvane
