#include "battle/arena/arena_side_marks.h"

#include "engine/gfx/color.h"
#include "engine/gfx/sprite_renderer.h"
#include "engine/scene/node.h"

namespace quorvane {

void ArenaSideMarks::Mark(Node& root, UnitType side, glm::vec2 size) {
    Node* ring = root.Find(NODE_NAME);
    SpriteRenderer* renderer = ring != nullptr ? ring->GetComponent<SpriteRenderer>() : nullptr;
    if (renderer == nullptr) {
        ring = &root.AddChild(NODE_NAME);
        renderer = &ring->AddComponent<SpriteRenderer>();
        renderer->SetSprite(SPRITE);
        renderer->SetSize(size);
        renderer->SetSortingOrder(-2);
    }
    renderer->SetTint(side == UnitType::PLAYER ? Color::Hex("#3fa9f5") : Color::Hex("#e0473f"));
}

}  // namespace quorvane
