/*
 * Shows one step of the upgrade track and plays its purchase. Construct fills in the whole look
 * from the data and must come before a tap can do anything, since the click handler needs the
 * callback and the data it stores. The Show methods then adjust single marks on top of that, so
 * they belong after Construct, which hides the alert and the line container again.
 * PlayBoughtAnimation fills the line and ends in CompleteBought, which removes the dim mark and
 * pops the button.
 */
#include "ui/player/ui_player_upgrade_element.h"

#include "defs/player/player_upgrades_config.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_runner.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "ui/kit/ui_button_click.h"

#include <algorithm>
#include <string>

namespace quorvane {

void UIPlayerUpgradeElement::Construct(MessageCallback onMessage, const PlayerUpgradeData& data, int index,
                                       bool isBought, bool showLevel) {
    _onMessage = std::move(onMessage);
    // Only the address is kept, so the data must outlive this element or be replaced by another
    // Construct.
    _data = &data;
    _index = index;
    _isBought = isBought;
    _parts.icon.SetSprite(data.Icon().name);
    // Step 0 has nothing below it to connect to.
    _parts.connector.SetActive(index != 0);
    _parts.lineContainer.SetActive(false);
    SetLineFill(isBought ? 1.0f : 0.0f);
    _parts.inactiveMark.SetActive(!isBought);
    _parts.levelContainer.SetActive(showLevel);
    _parts.levelText.SetText(std::to_string(data.RequiredLevel() + 1));
    _parts.alert.SetActive(false);
}

void UIPlayerUpgradeElement::OnEnabled() {
    _clicked = _parts.messageButton.OnClick().Connect([this] {
        if (_onMessage && _data != nullptr)
            _onMessage(_index, *_data, MessageTarget());
    });
}

void UIPlayerUpgradeElement::OnDisabled() {
    _clicked.Disconnect();
    if (_animation.IsActive())
        _animation.Complete();
}

RectTransform& UIPlayerUpgradeElement::MessageTarget() const {
    // The result is dereferenced unchecked: the button's node must have a RectTransform.
    return *_parts.messageButton.GetNode().GetComponent<RectTransform>();
}

void UIPlayerUpgradeElement::ShowLevelReady() {
    _parts.levelIcon.SetColor(_parts.levelReadyColor);
}

void UIPlayerUpgradeElement::ShowLineRequired(bool show) {
    _parts.lineContainer.SetActive(show);
}

void UIPlayerUpgradeElement::ShowUpgradeAlert(bool show) {
    _parts.alert.SetActive(show);
}

void UIPlayerUpgradeElement::PlayBoughtAnimation() {
    // Set before the animation, so IsBought is already true while the line is still filling.
    _isBought = true;
    auto* tweens = GetScene().Service<TweenRunner>();
    // The first step has its connector hidden, so it skips the half second of unseen filling and
    // goes straight to the pop.
    if (tweens == nullptr || IsFirstElement()) {
        SetLineFill(1.0f);
        CompleteBought();
        return;
    }
    _animation.Kill();
    _animation =
        tweens->Value(0.0f, 1.0f, kLineFillSeconds, [this](const float& amount) { SetLineFill(amount); })
            .SetOwner(*this)
            .OnComplete([this] { CompleteBought(); });
}

// The scale jumps to 1.1 and eases back to 1 over half a second. The pop's tween takes over the
// handle from the line fill, which has finished by then.
void UIPlayerUpgradeElement::CompleteBought() {
    _parts.inactiveMark.SetActive(false);
    Node& button = _parts.messageButton.GetNode();
    button.SetLocalScale(kPopScale);
    if (auto* tweens = GetScene().Service<TweenRunner>())
        _animation = tweens->Scale(button, 1.0f, kPopSeconds).SetEase(Ease::OutBack);
    else
        button.SetLocalScale(1.0f);
}

void UIPlayerUpgradeElement::SetLineFill(float amount) {
    const float shown = std::clamp(amount, 0.0f, 1.0f);
    // The fill is sized by anchors alone: at 0.25 it spans the bottom quarter of the connector,
    // whatever its height. The zero size delta and position keep the edges exactly on the anchors.
    _parts.lineFill.SetAnchors({0, 0}, {1, shown}).SetSizeDelta({0, 0}).SetAnchoredPosition({0, 0});
    _parts.lineFill.GetNode().SetActive(shown > 0);
}

}  // namespace quorvane
