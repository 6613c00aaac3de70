/*
 * Connects each behaviour to its event when enabled and keeps the connection in a member, which
 * the disable handler drops. Services are looked up through the scene, and a missing one means the
 * behaviour does nothing.
 */
#include "ui/kit/ui_kit_companions.h"

#include "engine/audio/sound.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/widgets/event_system.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"

namespace quorvane {

void UICloseOnOutsideClick::OnEnabled() {
    auto* events = GetScene().Service<EventSystem>();
    if (events == nullptr)
        return;
    _pressed = events->onPress.Connect([this](const PointerData& data) {
        const auto* rect = GetNode().GetComponent<RectTransform>();
        // Other fingers are ignored, and without a rectangle there is no outside, so the node
        // stays open.
        if (data.finger == 0 && rect != nullptr && !rect->ContainsWindowPoint(data.position))
            GetNode().SetActive(false);
    });
}

void UIToggleSound::OnEnabled() {
    _changed = _toggle.onValueChanged.Connect([this](bool) {
        if (Sound* sound = GetScene().Service<Sound>(); sound != nullptr && !_toggleSound.empty())
            sound->PlayEffect(_toggleSound);
    });
}

void UIToggleTextColor::OnEnabled() {
    // The toggle may have changed while nothing listened, so the colour is brought up to date
    // before connecting.
    Apply(_toggle.IsOn());
    _changed = _toggle.onValueChanged.Connect([this](bool isOn) { Apply(isOn); });
}

void UIToggleTextColor::Apply(bool isOn) {
    _text.SetColor(isOn ? _onColor : _offColor);
}

}  // namespace quorvane
