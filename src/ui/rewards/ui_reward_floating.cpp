/*
 * Sends each reward of a claim to its item's landing rectangle with a pooled flying element, and
 * calls the landing callback directly when there is no such rectangle. Views register targets and
 * start points by item guid, and Fly looks them up when the claim is made, so they must be set
 * before ClaimReward. Rectangles are held by handle, so one that has been destroyed reads as null.
 */
#include "ui/rewards/ui_reward_floating.h"

#include "engine/audio/sound.h"
#include "engine/scene/frame_time.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/widgets/rect_transform.h"

#include <algorithm>
#include <utility>

namespace quorvane {

namespace {

// Takes a rectangle out of a one-use map; null when none is waiting or it has died.
RectTransform* TakeFrom(std::map<std::string, Handle<RectTransform>>& map, const std::string& guid) {
    auto it = map.find(guid);
    if (it == map.end())
        return nullptr;
    // The handle is read before the erase invalidates the iterator. A dead entry is erased too, so
    // it cannot block a later one.
    RectTransform* rect = it->second.Get();
    map.erase(it);
    return rect;
}

}  // namespace

UIRewardFloating::UIRewardFloating(RectTransform& parentLayout, std::string sound,
                                   FloatingElementSettings settings)
    : _parentLayout(parentLayout), _sound(std::move(sound)), _settings(std::move(settings)) {}

void UIRewardFloating::ClaimReward(const std::vector<ShownReward>& rewards,
                                   UIFloatingElement::TargetCallback onTargetReached) {
    if (!_sound.empty())
        if (Sound* sound = GetScene().Service<Sound>())
            sound->PlayEffect(_sound);
    // The size override is taken and reset in one step: this whole claim uses it, and the next one
    // gets -1 unless it is set again.
    const float startSize = std::exchange(_startSize, -1.0f);
    // Judged once per claim: with game time stopped, the flights are told to run unscaled.
    const bool unscaled = Time().timeScale <= 0;
    for (const ShownReward& reward : rewards)
        Fly(reward, onTargetReached, startSize, unscaled);
}

void UIRewardFloating::Fly(const ShownReward& reward,
                           const UIFloatingElement::TargetCallback& onTargetReached, float startSize,
                           bool unscaled) {
    // A one-use target wins over the registered counter. With two rewards of the same item in one
    // claim, the first takes the one-use target and the second goes to the counter.
    RectTransform* target = TakeFrom(_temporaryTargets, reward.itemGuid);
    if (target == nullptr)
        if (auto it = _targets.find(reward.itemGuid); it != _targets.end())
            target = it->second.Get();
    // A waiting one-use source is consumed even if the reward turns out to have no target, so it
    // does not linger for a later claim.
    RectTransform* source = _singleSource.Get();
    if (source == nullptr)
        source = TakeFrom(_temporarySources, reward.itemGuid);
    // The callback still has to run here, because it is what applies the reward.
    if (target == nullptr) {
        if (onTargetReached)
            onTargetReached(reward);
        return;
    }
    Take().Play(reward, onTargetReached, source, target, startSize, unscaled,
                [self = Handle<UIRewardFloating>(*this)](UIFloatingElement& element) {
                    // A flight cut short as the scene is torn down may outlive this view.
                    UIRewardFloating* floating = self.Get();
                    if (floating == nullptr)
                        return;
                    element.GetNode().SetActive(false);
                    // Only a finished element enters the pool, so Take cannot hand out one that is
                    // still flying.
                    if (floating->_pool.size() < kPoolLimit)
                        floating->_pool.push_back(&element);
                });
}

UIFloatingElement& UIRewardFloating::Take() {
    if (!_pool.empty()) {
        UIFloatingElement* element = _pool.back();
        _pool.pop_back();
        return *element;
    }
    RectTransform& rect = AddRectChild(_parentLayout.GetNode(), "UIFloatingElement");
    rect.SetAnchor({0.5f, 0.5f}).SetPivot({0.5f, 0.5f}).SetSizeDelta({0, 0});
    UIFloatingElement& element = rect.GetNode().AddComponent<UIFloatingElement>(_settings);
    // This list keeps each element made, pooled or not, which lets PlayingFlights count them; the
    // pool holds just the idle ones.
    _all.push_back(&element);
    return element;
}

std::size_t UIRewardFloating::PlayingFlights() const {
    return static_cast<std::size_t>(
        std::count_if(_all.begin(), _all.end(), [](const UIFloatingElement* e) { return e->IsPlaying(); }));
}

void UIRewardFloating::AddTargetContainer(const std::string& guid, RectTransform& rectangle) {
    auto it = _targets.find(guid);
    // A rectangle that has died does not count as registered and is replaced.
    if (it == _targets.end() || !it->second.IsAlive())
        _targets[guid] = &rectangle;
}

void UIRewardFloating::RemoveTargetContainer(const std::string& guid) {
    _targets.erase(guid);
}

void UIRewardFloating::AddTemporaryTargetContainer(const std::string& guid, RectTransform& rectangle) {
    // Unlike a one-use source, a newer one-use target replaces the one waiting.
    _temporaryTargets[guid] = &rectangle;
}

void UIRewardFloating::AddTemporarySourceContainer(const std::string& guid, RectTransform& rectangle) {
    _singleSource.Reset();
    auto it = _temporarySources.find(guid);
    if (it == _temporarySources.end() || !it->second.IsAlive())
        _temporarySources[guid] = &rectangle;
}

void UIRewardFloating::SetSingleSourceContainer(RectTransform* rectangle, float startSizeOverride) {
    _singleSource = rectangle;
    // Assigned even when the caller leaves the default, so a size still waiting from an earlier
    // call is dropped.
    _startSize = startSizeOverride;
    _temporarySources.clear();
}

void UIFloatingRewardTarget::OnEnabled() {
    // Held by handle because the floating view may be destroyed before this counter.
    if (UIRewardFloating* floating = _floating.Get())
        floating->AddTargetContainer(_itemGuid, _target);
}

void UIFloatingRewardTarget::OnDisabled() {
    if (UIRewardFloating* floating = _floating.Get())
        floating->RemoveTargetContainer(_itemGuid);
}

}  // namespace quorvane
