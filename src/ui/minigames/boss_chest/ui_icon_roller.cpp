/*
 * Moves a fixed set of images between a pool and the active list: Spawn takes one from the pool,
 * Update slides the active ones down and returns those that leave the frame, and ReturnAll takes
 * back the rest. StartRolling sets the end time, and Update calls StopRolling when it is reached.
 */
#include "ui/minigames/boss_chest/ui_icon_roller.h"

#include "engine/platform/uniform_random.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"

namespace quorvane {
namespace {

void PlaceAt(Image& image, float y) {
    if (RectTransform* rect = image.GetNode().GetComponent<RectTransform>())
        rect->SetAnchoredPosition({0, y});
}

float HeightOf(const Image& image) {
    const RectTransform* rect = image.GetNode().GetComponent<RectTransform>();
    return rect != nullptr ? rect->AnchoredPosition().y : 0.0f;
}

}  // namespace

UIIconRoller::UIIconRoller(std::vector<Image*> iconImages, Settings settings)
    : _settings(settings), _iconImages(std::move(iconImages)) {
    for (Image* image : _iconImages) {
        image->GetNode().SetActive(false);
        _pool.push_back(image);
    }
}

void UIIconRoller::SetIcons(std::vector<std::string> sprites) {
    _availableIcons = std::move(sprites);
    // This does not stop a running reel: the next Update finds no active image and spawns one at
    // the top with the new icons.
    ReturnAll();
}

void UIIconRoller::ReturnAll() {
    for (Image* image : _activeImages) {
        image->GetNode().SetActive(false);
        _pool.push_back(image);
    }
    _activeImages.clear();
}

void UIIconRoller::StartRolling(float duration, std::function<void()> onComplete) {
    _onComplete = std::move(onComplete);
    if (_isRolling) {
        // A rolling reel keeps its images and only gets a new end and callback: 0.5 s in, a
        // duration of 2 ends it at 2.5 s.
        _rollingDuration = _elapsedTime + duration;
        return;
    }
    _rollingDuration = duration;
    _elapsedTime = 0;
    _isRolling = true;
    // The default settings give heights of 150, 40 and -70, so the frame is not empty when the
    // reel starts.
    for (int k = 0; k < 3; ++k)
        Spawn(_settings.thresholdY - _settings.iconStep * static_cast<float>(k));
}

void UIIconRoller::Spawn(float y) {
    if (_pool.empty())
        return;
    Image* image = _pool.front();
    _pool.pop_front();
    if (!_availableIcons.empty()) {
        const int pick = UniformRandom::Current().Range(0, static_cast<int>(_availableIcons.size()));
        image->SetSprite(_availableIcons[static_cast<std::size_t>(pick)]);
    }
    PlaceAt(*image, y);
    image->GetNode().SetActive(true);
    _activeImages.push_back(image);
}

void UIIconRoller::Update(float) {
    if (!_isRolling)
        return;
    const float dt = Time().unscaledDelta;
    _elapsedTime += dt;
    for (Image* image : _activeImages)
        PlaceAt(*image, HeightOf(*image) - _settings.baseSpeed * dt);
    if (_activeImages.empty())
        Spawn(_settings.thresholdY);
    else if (const float newest = HeightOf(*_activeImages.back());
             newest < _settings.thresholdY - _settings.iconStep)
        Spawn(newest + _settings.iconStep);
    // Walking backwards lets an image be erased without skipping one, as those still to be visited
    // lie before it.
    for (auto it = _activeImages.end(); it != _activeImages.begin();) {
        --it;
        if (HeightOf(**it) < -_settings.thresholdY) {
            (*it)->GetNode().SetActive(false);
            _pool.push_back(*it);
            it = _activeImages.erase(it);
        }
    }
    if (_elapsedTime >= _rollingDuration)
        StopRolling();
}

void UIIconRoller::StopRolling() {
    // Cleared before the callback, so a StartRolling made there begins a new roll instead of
    // extending this one. A direct call to StopRolling runs the callback too.
    _isRolling = false;
    ReturnAll();
    // Forgotten first: the callback may start the reel again.
    std::function<void()> complete = std::move(_onComplete);
    _onComplete = nullptr;
    if (complete)
        complete();
}

}  // namespace quorvane
