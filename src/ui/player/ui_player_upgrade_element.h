#pragma once
// One step of the player upgrade track: its picture, the line down to the step below (filled once the
// step is bought), a dim mark while it is not bought, and on the last step of each level group the level
// the group needs. Its button opens the step's message. Buying plays the line filling and a small pop.

#include "engine/base/event.h"
#include "engine/gfx/color.h"
#include "engine/scene/component.h"
#include "engine/tween/tween_handle.h"

#include <functional>

namespace quorvane {

class Image;
class Node;
class PlayerUpgradeData;
class RectTransform;
class Text;
class UIButtonClick;

class UIPlayerUpgradeElement : public Component {
  public:
    static constexpr float kLineFillSeconds = 0.5f;
    static constexpr float kPopScale = 1.1f;
    static constexpr float kPopSeconds = 0.5f;

    using MessageCallback =
        std::function<void(int index, const PlayerUpgradeData& data, RectTransform& target)>;

    struct Parts {
        Image& icon;
        Node& connector;          // the line down to the step below
        RectTransform& lineFill;  // in the connector; its top anchor is the share filled
        Node& lineContainer;      // marks the last step of the level group reached
        Node& inactiveMark;
        Node& levelContainer;
        Text& levelText;
        Image& levelIcon;
        Node& alert;
        UIButtonClick& messageButton;
        Color levelReadyColor;
    };

    explicit UIPlayerUpgradeElement(Parts parts) : _parts(parts) {}

    void Construct(MessageCallback onMessage, const PlayerUpgradeData& data, int index, bool isBought,
                   bool showLevel);
    void ShowLevelReady();
    void ShowLineRequired(bool show);
    void ShowUpgradeAlert(bool show);
    void PlayBoughtAnimation();

    int Index() const { return _index; }
    bool IsFirstElement() const { return _index == 0; }
    bool IsBought() const { return _isBought; }
    RectTransform& MessageTarget() const;

    void OnEnabled() override;
    void OnDisabled() override;

  private:
    void SetLineFill(float amount);
    void CompleteBought();

    Parts _parts;
    MessageCallback _onMessage;
    const PlayerUpgradeData* _data = nullptr;
    int _index = 0;
    bool _isBought = false;
    TweenHandle _animation;
    Connection _clicked;
};

}  // namespace quorvane
