#pragma once
// One talent of the talent grid: its picture with a glow in its rarity's colour (none for common), a
// locked look until its first draw, and its level. Its button, where it has one, answers only for an
// unlocked talent; it pops when a drawn talent lands on it.

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "engine/tween/tween_handle.h"

namespace quorvane {

class Image;
class Node;
class RarityConfig;
class TalentRuntime;
class Text;
class UIButtonClick;

class UITalentUpgradeElement : public Component {
  public:
    struct Parts {
        Image& icon;
        Image& rarityShadow;
        Node& locked;
        Node& unlocked;
        Text& level;
        UIButtonClick* button = nullptr;
        Node* root = nullptr;  // what pops; the element's node when null
    };

    UITalentUpgradeElement(Parts parts, const RarityConfig& rarities) : _parts(parts), _rarities(rarities) {}

    void Setup(const TalentRuntime& talent);
    // Status and level again, for the talent set up last.
    void Refresh();
    void PlayPop();
    const TalentRuntime* Talent() const { return _talent; }

    Event<const TalentRuntime&> OnTalentButtonClicked;

    void OnCreated() override;
    void OnDestroyed() override { _pop.Kill(); }

  private:
    Parts _parts;
    const RarityConfig& _rarities;
    const TalentRuntime* _talent = nullptr;
    TweenHandle _pop;
    Connection _clicked;
};

}  // namespace quorvane
