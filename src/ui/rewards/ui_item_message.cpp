/*
 * Fills, shows and places one shared tooltip box, then hides it on a press. Presses come from the
 * event system of the box's own scene and, when the target lives in another scene with its own,
 * from that one too.
 */
#include "ui/rewards/ui_item_message.h"

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/event_system.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"

namespace quorvane {

// Works from the centre line: with x 450, halfWidth 200 and halfScreen 540 the right edge is at
// 650, so the shift is -110. A box wider than the screen may meet both tests; the right edge is
// then tried first.
float KeepOnScreenShift(float x, float halfWidth, float halfScreen) {
    if (x + halfWidth > halfScreen)
        return halfScreen - (x + halfWidth);
    if (x - halfWidth < -halfScreen)
        return -halfScreen - (x - halfWidth);
    return 0;
}

void UIItemMessage::ShowMessage(const std::string& title, const std::string& description,
                                const RectTransform& target) {
    _title.SetText(title);
    _description.SetText(description);
    GetNode().SetActive(true);
    // A former target may have stood in another scene.
    _targetScenePressed.Disconnect();
    EventSystem* own = GetScene().Service<EventSystem>();
    if (EventSystem* events = target.GetNode().GetScene().Service<EventSystem>(); events && events != own)
        _targetScenePressed = events->onPress.Connect([this](const PointerData& data) { HideOnPress(data); });
    RectTransform& box = *GetNode().GetComponent<RectTransform>();
    // New text can change the box's size, which is read below for the shift.
    RebuildLayout(GetNode());
    const Canvas* canvas = box.GetCanvas();
    const float screenWidth = canvas != nullptr ? canvas->Size().x : 1080.0f;
    glm::vec2 at = target.CanvasBounds().Center();
    // Sideways from the screen's centre line, as the shift is reckoned.
    const float x = at.x - screenWidth / 2;
    at.x += KeepOnScreenShift(x, box.Size().x / 2, screenWidth / 2);
    box.SetCanvasPosition(at);
}

void UIItemMessage::OnEnabled() {
    if (auto* events = GetScene().Service<EventSystem>())
        _pressed = events->onPress.Connect([this](const PointerData& data) { HideOnPress(data); });
}

void UIItemMessage::HideOnPress(const PointerData& data) {
    if (data.finger == 0)
        GetNode().SetActive(false);
}

}  // namespace quorvane
