/*
 * Switches the header's resource groups on and off and moves its counters between the normal and
 * the overlay look.
 */
#include "ui/menu/ui_menu_header.h"

#include "engine/scene/node.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"

namespace quorvane {

void UIMenuHeader::Show(Node* group, bool show) {
    // A group may be left out at construction and set later, so a null one is skipped.
    if (group != nullptr)
        group->SetActive(show);
}

void UIMenuHeader::ShowResourcesOverlay(bool on) {
    _overlay = on;
    _parts.resourcesCanvas.SetDrawOrder(on ? std::optional<int>(kOverlayDrawOrder) : std::nullopt);
    _parts.raycaster.SetBlocksRaycasts(!on);
    for (Image* background : _parts.resourcesBackgroundImages)
        background->GetNode().SetActive(!on);
    for (Text* text : _parts.resourcesTexts)
        text->SetColor(on ? _parts.overlayedTextColor : _parts.defaultTextColor);
}

}  // namespace quorvane
