#pragma once
// The cycle's milestone chests in a row, each with the wave that opens it, and a slider between each pair
// of neighbours that fills as the cycle's best wave climbs from one to the next. A chest that the best
// wave has reached glows, pulses and carries an alert, and a tap claims it; a tap on any other chest shows
// what it holds, until the next press anywhere.

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "engine/tween/tween_handle.h"

#include <functional>
#include <vector>

namespace quorvane {

class EndlessMilestoneItem;
class EndlessModeSystem;
class Image;
class Node;
class RectTransform;
class Reward;
class Slider;
class Text;
class UIButtonClick;

class UIEndlessMilestoneElement : public Component {
  public:
    static constexpr const char* REQUIRED_WAVE_FORMAT = "Wave {0}";
    static constexpr float REWARD_ELEMENT_SIZE = 110;
    static constexpr float PULSE_SCALE = 1.04f;
    static constexpr float PULSE_SECONDS = 0.6f;

    using CreateReward = std::function<RectTransform&(Node& parent, const Reward& reward)>;

    struct Parts {
        UIButtonClick& chestButton;
        Image& chestIcon;
        Node& alertMark;
        Text& requiredWaveText;
        Node& rewardPreview;           // shown with the preview
        Node& rewardPreviewContainer;  // where the preview's elements go
        Node& claimVFX;
        Node& lockedIcon;
        Node& unlockedIcon;
        Node& claimedIcon;
    };

    UIEndlessMilestoneElement(Parts parts, EndlessModeSystem& endlessModeSystem, CreateReward createReward)
        : _parts(parts), _endlessModeSystem(endlessModeSystem), _createReward(std::move(createReward)) {}

    Event<EndlessMilestoneItem&> OnClaimClicked;

    void Construct(EndlessMilestoneItem& item);
    EndlessMilestoneItem* MilestoneItem() const { return _milestoneItem; }
    bool IsPreviewVisible() const { return _isPreviewVisible; }
    bool IsAnimating() const { return _pulse.IsActive(); }

    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

  private:
    void Refresh();
    void OnChestClicked();
    void ShowPreview();
    void HidePreview();
    void StartClaimAnimation();
    void StopClaimAnimation();

    Parts _parts;
    EndlessModeSystem& _endlessModeSystem;
    CreateReward _createReward;
    EndlessMilestoneItem* _milestoneItem = nullptr;
    bool _isPreviewVisible = false;
    std::vector<Node*> _rewardPreviewElements;
    TweenHandle _pulse;
    Connection _stateChanged, _clicked, _outsidePress;
};

class UIEndlessMilestoneProgressView : public Component {
  public:
    static constexpr float SLIDER_OVERFLOW_VALUE = 1.25f;

    // One slider between each pair of neighbouring elements, so one fewer than the elements.
    UIEndlessMilestoneProgressView(std::vector<UIEndlessMilestoneElement*> milestoneElements,
                                   std::vector<Slider*> sliders, EndlessModeSystem& endlessModeSystem)
        : _milestoneElements(std::move(milestoneElements)),
          _sliders(std::move(sliders)),
          _endlessModeSystem(endlessModeSystem) {}

    // Between the required waves a and b of two neighbours, with the cycle's best wave w: 0 to 1 on the
    // way, SLIDER_OVERFLOW_VALUE once b is reached.
    static float SliderValue(int a, int b, int w);

    const std::vector<UIEndlessMilestoneElement*>& Elements() const { return _milestoneElements; }
    const std::vector<Slider*>& Sliders() const { return _sliders; }

    void OnEnabled() override;
    void OnDisabled() override { _connections.Clear(); }

  private:
    void Refresh();

    std::vector<UIEndlessMilestoneElement*> _milestoneElements;
    std::vector<Slider*> _sliders;
    EndlessModeSystem& _endlessModeSystem;
    Connections _connections;
};

}  // namespace quorvane
