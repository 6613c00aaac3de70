#pragma once
// The flying reward icons: each granted reward flies from where it was earned to the counter of its item,
// and is applied when it lands. A reward whose item has no counter on screen is applied at once and
// shows nothing. Counters register as targets while they are shown; a view may also give a one-use
// target or start point for the next flight of an item, or one start point for every flight until it is
// replaced.

#include "engine/base/handle.h"
#include "engine/scene/component.h"
#include "ui/rewards/shown_reward.h"
#include "ui/rewards/ui_floating_element.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace quorvane {

class RectTransform;

class UIRewardFloating : public Component {
  public:
    static constexpr std::size_t kPoolLimit = 10000;

    // Flights are made under the parent layout; the sound plays once a claim.
    explicit UIRewardFloating(RectTransform& parentLayout, std::string sound = "coin",
                              FloatingElementSettings settings = {});

    // One flight per reward, in order; the callback receives each reward as it lands.
    void ClaimReward(const std::vector<ShownReward>& rewards,
                     UIFloatingElement::TargetCallback onTargetReached);

    // A guid already registered keeps its first rectangle.
    void AddTargetContainer(const std::string& guid, RectTransform& rectangle);
    void RemoveTargetContainer(const std::string& guid);
    void AddTemporaryTargetContainer(const std::string& guid, RectTransform& rectangle);
    // Ignored while an earlier one for the same guid waits; clears the single source.
    void AddTemporarySourceContainer(const std::string& guid, RectTransform& rectangle);
    // Every following flight starts here until it is replaced; the size, when above 0, is the icons' size
    // of the next claim only. Clears the temporary sources.
    void SetSingleSourceContainer(RectTransform* rectangle, float startSizeOverride = -1);

    std::size_t PlayingFlights() const;

  private:
    void Fly(const ShownReward& reward, const UIFloatingElement::TargetCallback& onTargetReached,
             float startSize, bool unscaled);
    UIFloatingElement& Take();

    RectTransform& _parentLayout;
    std::string _sound;
    FloatingElementSettings _settings;
    // Looked up by guid only, never walked for an outcome.
    std::map<std::string, Handle<RectTransform>> _targets, _temporarySources, _temporaryTargets;
    Handle<RectTransform> _singleSource;
    float _startSize = -1;
    std::vector<UIFloatingElement*> _pool;
    std::vector<UIFloatingElement*> _all;
};

// A counter's landing spot for its item, registered while it is shown.
class UIFloatingRewardTarget : public Component {
  public:
    UIFloatingRewardTarget(UIRewardFloating& floating, std::string itemGuid, RectTransform& target)
        : _floating(floating), _itemGuid(std::move(itemGuid)), _target(target) {}
    void OnEnabled() override;
    void OnDisabled() override;

  private:
    Handle<UIRewardFloating> _floating;
    std::string _itemGuid;
    RectTransform& _target;
};

}  // namespace quorvane
