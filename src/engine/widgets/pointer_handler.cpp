/*
 * Answers whether a control may react and which notifications a listener wants, both worked out
 * afresh on each call from current flags and handlers.
 */
#include "engine/widgets/pointer_handler.h"

#include "engine/scene/node.h"
#include "engine/widgets/canvas.h"

namespace quorvane {

bool Selectable::IsInteractable() const {
    if (!_interactable || !IsActiveAndEnabled())
        return false;
    // The walk starts at the control's own node, so a group there counts too. A disabled group
    // blocks nothing.
    for (const Node* node = &GetNode(); node; node = node->Parent())
        if (const auto* group = node->GetComponent<CanvasGroup>();
            group && group->IsEnabled() && !group->IsInteractable())
            return false;
    return true;
}

std::uint16_t PointerListener::Accepts() const {
    std::uint16_t kinds = 0;
    const std::pair<const Event<const PointerData&>*, PointerKind> events[] = {
        {&onDown, PointerKind::Down},   {&onUp, PointerKind::Up},
        {&onEnter, PointerKind::Enter}, {&onExit, PointerKind::Exit},
        {&onClick, PointerKind::Click}, {&onBeginDrag, PointerKind::BeginDrag},
        {&onDrag, PointerKind::Drag},   {&onEndDrag, PointerKind::EndDrag}};
    // Handlers on onDown and onClick alone give 1 | 16 = 17.
    for (const auto& [event, kind] : events)
        if (event->HasHandlers())
            kinds = kinds | kind;
    return kinds;
}

}  // namespace quorvane
