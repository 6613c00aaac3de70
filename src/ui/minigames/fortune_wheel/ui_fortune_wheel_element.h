#pragma once
// One slot of the fortune wheel: the upgrade's icon, a light that flares and fades as the spin passes, and
// the mark, sparks and sound of a revealed winner. The sound is chosen by the winner's place in the reveal,
// not by the slot.

#include "core/sound/sound_data.h"
#include "engine/scene/component.h"
#include "engine/tween/tween_handle.h"

#include <vector>

namespace quorvane {

class Image;
class Node;
class UIParticleEffect;
struct FortuneWheelItem;

class UIFortuneWheelElement : public Component {
  public:
    struct Parts {
        Image& icon;
        UIParticleEffect& focusEffect;
        Image& focusMark;
        UIParticleEffect& selectedEffect;
        Node& selectedMark;
        std::vector<SoundData> selectSounds;
    };

    explicit UIFortuneWheelElement(Parts parts) : _parts(std::move(parts)) {}

    void RefreshView(const FortuneWheelItem& item);
    void ShowFocusMark(float duration);
    // The winner counts as revealed.
    void ShowSelectedMark(int index);

    bool IsSelected() const { return _isSelected; }
    void SetSelected(bool selected) { _isSelected = selected; }
    bool IsSelectedMarkShown() const;
    bool IsFocusMarkShown() const;

  private:
    Parts _parts;
    bool _isSelected = false;
    TweenHandle _focusFade;
};

}  // namespace quorvane
