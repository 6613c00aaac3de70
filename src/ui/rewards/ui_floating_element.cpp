/*
 * Flies a reward as a series of icons that come out one after another, spread from the source
 * under gravity and are drawn towards the target. Play resets the state and ticks once; Update
 * then drives Tick until every icon has come out and expired, and Finish closes the flight. The
 * target callback runs once, when the first icon's lifetime ends or, failing that, in Finish.
 * Images return to a free list and serve later icons.
 */
#include "ui/rewards/ui_floating_element.h"

#include "engine/scene/frame_time.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_runner.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quorvane {

void UIFloatingElement::Play(ShownReward reward, TargetCallback onTargetReached, RectTransform* source,
                             RectTransform* target, float iconSize, bool unscaled,
                             std::function<void(UIFloatingElement&)> onFinished) {
    _reward = std::move(reward);
    _onTargetReached = std::move(onTargetReached);
    _onFinished = std::move(onFinished);
    _source = source;
    _target = target;
    _iconSize = iconSize > 0 ? iconSize : _settings.defaultStartSize;
    // An amount of 0 still sends one icon. Above MAX_AMOUNT only the icons are capped; the
    // callback gets the reward with its full amount.
    _iconCount = static_cast<int>(std::clamp<std::int64_t>(_reward.amount, 1, MAX_AMOUNT));
    _spawned = 0;
    _elapsed = 0;
    _unscaled = unscaled;
    _playing = true;
    GetNode().SetActive(true);
    // A tick of zero places the element and brings out the first icon at once, without waiting for
    // the next Update.
    Tick(0);
}

void UIFloatingElement::Update(float delta) {
    if (_playing)
        Tick(_unscaled ? Time().unscaledDelta : delta);
}

void UIFloatingElement::OnDisabled() {
    // Switching the element off in mid-flight ends the flight early, and Finish still delivers the
    // reward.
    if (_playing)
        Finish();
}

void UIFloatingElement::Tick(float delta) {
    _elapsed += delta;
    RectTransform& rect = *GetNode().GetComponent<RectTransform>();
    // Follows the source while it exists; once it is gone, the element stays where it last was.
    if (RectTransform* source = _source.Get())
        rect.SetCanvasPosition(source->CanvasBounds().Center());
    // A loop, since one long frame may cover several intervals; all the icons due come out in that
    // tick.
    while (_spawned < _iconCount && static_cast<float>(_spawned) * INTERVAL <= _elapsed)
        Spawn();

    const RectTransform* target = _target.Get();
    const glm::vec2 targetLocal =
        target != nullptr ? rect.CanvasToLocal(target->CanvasBounds().Center()) : glm::vec2(0);
    const float lifetime = _settings.lifetime;
    // Last first, so that releasing an icon does not move the ones still to be visited.
    for (std::size_t i = _icons.size(); i-- > 0;) {
        Icon& icon = _icons[i];
        const float age = _elapsed - icon.spawnTime;
        if (age > lifetime) {
            icon.image->GetNode().SetActive(false);
            _free.push_back(icon.image);
            _icons.erase(_icons.begin() + static_cast<std::ptrdiff_t>(i));
            // The icon has left the list before this call, because the callback may disable the
            // element: Finish would then put a listed icon into the free list a second time. For
            // the same reason the loop stops once the flight is over.
            Reach();
            if (!_playing)
                return;
            continue;
        }
        glm::vec2 position = icon.start + (icon.direction * _settings.startSpeed * age +
                                           glm::vec2(0, 1) * (_settings.gravity * 0.5f * age * age)) *
                                              UNITS_PER_SPEED;
        // The curve blends the free flight with the target's place: 0 leaves the icon on its own
        // path, 0.25 moves it a quarter of the way, 1 puts it on the target.
        if (target != nullptr)
            position += (targetLocal - position) * _settings.toTargetCurve.Evaluate(age / lifetime);
        icon.image->GetNode().GetComponent<RectTransform>()->SetAnchoredPosition(position);
        const float progress = age / lifetime;
        // Opaque up to FADE_START, then fading evenly to nothing at the end of the lifetime;
        // halfway through the fade the alpha is 0.5.
        icon.image->SetAlpha(
            progress < FADE_START ? 1.0f : std::clamp((1 - progress) / (1 - FADE_START), 0.0f, 1.0f));
    }
    if (_spawned >= _iconCount && _icons.empty())
        Finish();
}

void UIFloatingElement::Spawn() {
    auto* tweens = GetScene().Service<TweenRunner>();
    const float angle =
        tweens != nullptr ? tweens->Random().Range(0.0f, 2 * std::numbers::pi_v<float>) : 0.0f;
    const glm::vec2 direction{std::cos(angle), std::sin(angle)};
    Image* image = nullptr;
    if (!_free.empty()) {
        image = _free.back();
        _free.pop_back();
        image->GetNode().SetActive(true);
    } else {
        RectTransform& rect = AddRectChild(GetNode(), "Particle");
        image = &rect.GetNode().AddComponent<Image>();
        // Keeps the flying icons from catching taps meant for what lies beneath them.
        image->SetRaycastTarget(false);
    }
    image->SetSprite(_reward.icon);
    image->SetColor(Color::White());
    RectTransform& rect = *image->GetNode().GetComponent<RectTransform>();
    rect.SetAnchor({0.5f, 0.5f}).SetPivot({0.5f, 0.5f}).SetSizeDelta(glm::vec2(_iconSize));
    rect.SetAnchoredPosition(direction * _settings.spawnRadius);
    image->GetNode().SetSiblingIndex(0);  // behind the icons that came out before it
    // The spawn time is the scheduled one, not the current time, so icons that come out together
    // after a long frame keep their spacing in age.
    _icons.push_back(
        {image, direction * _settings.spawnRadius, direction, static_cast<float>(_spawned) * INTERVAL});
    ++_spawned;
}

void UIFloatingElement::Reach() {
    // Cleared before the call, so that the reward is applied once, however the flight goes on.
    TargetCallback onTargetReached = std::move(_onTargetReached);
    _onTargetReached = nullptr;
    if (onTargetReached)
        onTargetReached(_reward);
}

void UIFloatingElement::Finish() {
    // Cleared before the callbacks run, so that one of them disabling the element does not finish
    // the flight again.
    _playing = false;
    for (const Icon& icon : _icons) {
        icon.image->GetNode().SetActive(false);
        _free.push_back(icon.image);
    }
    _icons.clear();
    // Has to come before the reward is cleared below, since the callback receives it.
    Reach();
    _source.Reset();
    _target.Reset();
    _reward = {};
    // Moved out before the call, so that a new flight started from the callback keeps the callback
    // it sets.
    auto onFinished = std::move(_onFinished);
    _onFinished = nullptr;
    if (onFinished)
        onFinished(*this);
}

}  // namespace quorvane
