/*
 * Builds one element for each step of the track, then keeps the column in step with the level and
 * upgrade systems while the popup is shown. CreateElements fills the element list and the level
 * map that the refresh methods read, so until it has run there is nothing to mark or alert.
 * Showing subscribes to the systems and puts the scroll in place at once, while a purchase made on
 * screen glides there. Hiding drops the subscriptions and the glide, and the next show reads the
 * current state again.
 */
#include "ui/player/ui_player_upgrades_panel.h"

#include "defs/player/player_upgrades_config.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_runner.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/rect_transform.h"
#include "meta/player/player_level_system.h"
#include "meta/player/player_upgrades_system.h"
#include "ui/player/ui_player_upgrade_element.h"
#include "ui/player/ui_player_upgrade_message.h"

#include <algorithm>
#include <climits>

namespace quorvane {

// The base is initialised before the members, so it reads the button and the background before
// parts is moved from.
UIPlayerUpgradesPanel::UIPlayerUpgradesPanel(Parts parts, Systems systems)
    : UIBasePopup(parts.closeButton, parts.background), _parts(std::move(parts)), _systems(systems) {}

void UIPlayerUpgradesPanel::CreateElements() {
    const std::vector<PlayerUpgradeData>& track = _systems.config.Upgrades();
    if (track.empty())
        return;
    const int length = static_cast<int>(track.size());
    const int bought = _systems.upgrades.AvailableUpgradeIndex();
    _parts.content.SetSizeDelta({_parts.content.SizeDelta().x, ELEMENT_HEIGHT * static_cast<float>(length)});
    for (int i = 0; i < length; ++i) {
        UIPlayerUpgradeElement& element =
            _parts.createElement(_parts.content.GetNode(), _parts.templateName + "_" + std::to_string(i));
        Node& node = element.GetNode();
        // First child each time, so the track reads upwards.
        node.SetSiblingIndex(0);
        // Anchored to the content's bottom edge at full width, so step 2 starts 600 above that
        // edge whatever the sibling order is.
        node.GetComponent<RectTransform>()
            ->SetAnchors({0, 0}, {1, 0})
            .SetPivot({0.5f, 0})
            .SetSizeDelta({0, ELEMENT_HEIGHT})
            .SetAnchoredPosition({0, ELEMENT_HEIGHT * static_cast<float>(i)});
        const int level = track[i].RequiredLevel();
        // A step shows its level only when the next one needs a higher level, and INT_MAX lets the
        // last step count as the end of its group. Levels 1, 1, 2, 2 show on steps 1 and 3.
        const int nextLevel = i + 1 < length ? track[i + 1].RequiredLevel() : INT_MAX;
        const bool showLevel = level < nextLevel;
        element.Construct([this](int index, const PlayerUpgradeData& data,
                                 RectTransform& target) { ShowMessage(index, data, target); },
                          track[i], i, i < bought, showLevel);
        if (showLevel)
            _levelElements[level] = &element;
        _elements.push_back(&element);
    }
    OnUpgradeElementsCreated();
}

void UIPlayerUpgradesPanel::OnShow() {
    UIBasePopup::OnShow();
    _connections += _systems.level.OnLevelUpCompleted.Connect([this] { RefreshLevelMarkers(); });
    _connections += _systems.upgrades.OnCanUpgradeChanged.Connect([this] { RefreshUpgradeAlert(); });
    _connections += _systems.upgrades.OnUpgradeIndexChanged.Connect([this] { OnUpgradeIndexChanged(); });
    // Purchases made before this moment become the baseline, so only a later rise plays the bought
    // animation.
    _shownUpgradeIndex = _systems.upgrades.AvailableUpgradeIndex();
    // Laid out now: a popup hidden until this moment has no size yet.
    RebuildLayout(_parts.viewport.GetNode());
    ApplyScrollPosition();
    _parts.message.Hide();
    RefreshLevelMarkers();
    RefreshUpgradeAlert();
}

void UIPlayerUpgradesPanel::OnHide() {
    _connections.Clear();
    _scroll.Kill();
    UIBasePopup::OnHide();
}

float UIPlayerUpgradesPanel::ViewportHeight() const {
    return _parts.viewport.Size().y;
}

float UIPlayerUpgradesPanel::ScrollPosition() const {
    const float length = static_cast<float>(_elements.size());
    const float viewport = ViewportHeight();
    // With 10 steps, index 4 and a viewport of 1200 this gives 6 * 300 - 600 = 1200. Index 9 gives
    // -300, which becomes 0, and index 0 gives 2400, which is cut to the limit of 3000 - 1200 =
    // 1800.
    const float y =
        (length - static_cast<float>(_systems.upgrades.AvailableUpgradeIndex())) * ELEMENT_HEIGHT -
        viewport / 2;
    if (y < 0)
        return 0;
    // The inner max serves a track shorter than the viewport: two steps in 1200 would give a limit
    // of -600, and the content stays at 0 instead.
    return std::min(y, std::max(0.0f, length * ELEMENT_HEIGHT - viewport));
}

void UIPlayerUpgradesPanel::ApplyScrollPosition() {
    // A glide still running would go on writing its own y over the position set here.
    _scroll.Kill();
    _parts.content.SetAnchoredPosition({_parts.content.AnchoredPosition().x, ScrollPosition()});
}

void UIPlayerUpgradesPanel::RefreshScrollPosition() {
    auto* tweens = GetScene().Service<TweenRunner>();
    if (tweens == nullptr) {
        ApplyScrollPosition();
        return;
    }
    _scroll.Kill();
    RectTransform& content = _parts.content;
    // Starts from where the content is now, and writes only y, reading x afresh on each step.
    _scroll = tweens
                  ->Value(content.AnchoredPosition().y, ScrollPosition(), kScrollSeconds,
                          [&content](const float& y) {
                              content.SetAnchoredPosition({content.AnchoredPosition().x, y});
                          })
                  .SetEase(Ease::OutQuad)
                  .SetOwner(*this)
                  .SetUnscaled();
}

void UIPlayerUpgradesPanel::RefreshLevelMarkers() {
    const int current = _systems.level.CurrentLevelIndex();
    int reached = 0;
    // The map runs in rising order, so the last match is the highest level reached: with groups 1,
    // 3 and 5 and current level 4, that is 3.
    for (const auto& [level, element] : _levelElements)
        if (level > 0 && level <= current)
            reached = level;
    if (const auto marked = _levelElements.find(reached); marked != _levelElements.end()) {
        // The old line goes before the new one comes, so when both are the same element it ends up
        // shown.
        if (_markedElement != nullptr)
            _markedElement->ShowLineRequired(false);
        marked->second->ShowLineRequired(true);
        _markedElement = marked->second;
    }
    // Starts at the group marked last time, so earlier groups are not told again; the first run
    // starts at 0 and covers each group reached so far.
    for (const auto& [level, element] : _levelElements)
        if (level >= _markedLevel && level <= current)
            element->ShowLevelReady();
    _markedLevel = _markedElement != nullptr ? reached : 0;
}

void UIPlayerUpgradesPanel::RefreshUpgradeAlert() {
    if (_systems.upgrades.IsMaxUpgraded())
        return;
    const int next = _systems.upgrades.AvailableUpgradeIndex();
    if (next >= 0 && next < static_cast<int>(_elements.size()))
        _elements[next]->ShowUpgradeAlert(_systems.upgrades.CanUpgrade());
}

// Also raised by a debug override that leaves the position as it was: only a new position plays.
void UIPlayerUpgradesPanel::OnUpgradeIndexChanged() {
    const int index = _systems.upgrades.AvailableUpgradeIndex();
    if (index <= _shownUpgradeIndex)
        return;
    _shownUpgradeIndex = index;
    // The index names the next step, so the one just bought is one below it. A jump from 2 to 5
    // plays step 4 alone.
    if (index - 1 < static_cast<int>(_elements.size())) {
        UIPlayerUpgradeElement& bought = *_elements[index - 1];
        bought.ShowUpgradeAlert(false);
        bought.PlayBoughtAnimation();
    }
    RefreshUpgradeAlert();
    RefreshScrollPosition();
}

void UIPlayerUpgradesPanel::ShowMessage(int index, const PlayerUpgradeData& data, RectTransform& target) {
    _parts.message.ShowMessage(index, data, target);
}

}  // namespace quorvane
