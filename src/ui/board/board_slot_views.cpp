/*
 * Builds the board in the world: one plate, then for each grid position a node with layered
 * sprites, an outline, two bursts, a collider and a spawn point, tied together by a
 * BuildingSlotView. AddSlotSprite lifts each piece by the art lift and the slot node is lowered by
 * the same amount, so the art ends up centred on the tile. Draw order comes from the sorting
 * numbers, from -12 for the plate to -4 for the bursts. The bursts play by being activated and
 * switch themselves off.
 */
#include "ui/board/board_slot_views.h"

#include "battle/board/building_slot_grid.h"
#include "battle/spawning/slot_grid_spawn_layout.h"
#include "core/visuals/line_shapes.h"
#include "engine/gfx/line_renderer.h"
#include "engine/gfx/sprite_renderer.h"
#include "engine/physics/shaped_colliders.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_runner.h"

#include <string>

namespace quorvane {
namespace {

constexpr float kTileShare = BOARD_TILE_SHARE;
// A building stands on its slot's lower part, so that it rises over its own tile and not the one above.
constexpr float kArtLift = BOARD_ART_LIFT;
// In world units, before the outline's node is squeezed in depth.
constexpr float kOutlineCornerRadius = 0.22f;
constexpr int kOutlineCornerPoints = 5;

// A short burst on a slot: it grows out and fades, then switches itself off; switching it on again
// restarts it.
class SlotEffectPop : public Component {
  public:
    explicit SlotEffectPop(SpriteRenderer& sprite) : _sprite(sprite) {}
    // Activation is the trigger: it drops any earlier sequence, starts again at scale 0.6, and
    // over 0.45 seconds grows to 1.25 while the alpha runs from 1 to 0. The final callback
    // deactivates the node, so the next activation plays it afresh.
    void OnEnabled() override {
        auto* tweens = GetScene().Service<TweenRunner>();
        Node& node = GetNode();
        // Without a tween runner nothing would end the burst, so it is switched off at once
        // instead of staying on the slot.
        if (tweens == nullptr) {
            node.SetActive(false);
            return;
        }
        _pop.Kill();
        node.SetLocalScale(0.6f);
        SpriteRenderer& sprite = _sprite;
        Sequence& sequence = tweens->CreateSequence();
        sequence.Append(tweens->Scale(node, 1.25f, 0.45f).SetEase(Ease::OutCubic));
        sequence.Join(tweens->Value<float>(1.0f, 0.0f, 0.45f, [&sprite](const float& alpha) {
            // Only the alpha is replaced, so a tint set on the sprite keeps its colour.
            Color tint = sprite.Tint();
            tint.a = alpha;
            sprite.SetTint(tint);
        }));
        sequence.AppendCallback([&node] { node.SetActive(false); });
        sequence.SetTarget(node);
        _pop = sequence;
    }
    // Stops the tween when the burst is switched off early, so it does not go on changing a hidden
    // node.
    void OnDisabled() override { _pop.Kill(); }

  private:
    SpriteRenderer& _sprite;
    TweenHandle _pop;
};

// The node is left inactive, since activating it is what plays the burst.
Node& AddEffect(Node& parent, const char* name, const std::string& sprite, glm::vec2 size) {
    SpriteRenderer& renderer = AddSlotSprite(parent, name, sprite, size, -4);
    Node& node = renderer.GetNode();
    node.AddComponent<SlotEffectPop>(renderer);
    node.SetActive(false);
    return node;
}

// A rounded square as wide as the tile, squeezed by its node to the tile's depth, so that the corners follow
// the tile art's rounded ones.
LineRenderer& AddOutline(Node& parent, glm::vec2 size) {
    Node& node = parent.AddChild("Outline");
    node.SetLocalPosition({0, 0, kArtLift});
    // With the default cells the outline is 1.80 by about 1.53, so the depth scale is about 0.85
    // and the corner radius of 0.22 becomes about 0.19 deep.
    node.SetLocalScale({1, 1, size.y / size.x});
    LineRenderer& line = node.AddComponent<LineRenderer>();
    node.AddComponent<RoundedSquareLineRenderer>(size.x, kOutlineCornerRadius, kOutlineCornerPoints);
    line.Style().startWidth = line.Style().endWidth = 0.09f;
    line.SetSortingOrder(-7);
    node.SetActive(false);
    return line;
}

}  // namespace

SpriteRenderer& AddSlotSprite(Node& parent, const char* name, const std::string& sprite, glm::vec2 size,
                              int order) {
    Node& node = parent.AddChild(name);
    node.SetLocalPosition({0, 0, kArtLift});
    SpriteRenderer& renderer = node.AddComponent<SpriteRenderer>(sprite);
    renderer.SetSize(size);
    renderer.SetPivot({0.5f, 0.5f});
    renderer.SetSortingOrder(order);
    return renderer;
}

// Counts cells from the middle slot, which stands at the layout's centre. With 5 slots a side the
// middle index is 2, so position (0, 0) lies 2 cells off on both axes: -4.0 in x and -3.42 in z
// with the default cell size.
glm::vec3 SlotWorldPosition(const BoardViewLayout& layout, GridPosition position) {
    const int middle = BuildingSlotGrid::GRID_SIZE / 2;
    return layout.center + glm::vec3(static_cast<float>(position.x - middle) * layout.cellSize.x, 0.0f,
                                     static_cast<float>(position.y - middle) * layout.cellSize.y);
}

std::vector<BuildingSlotView*> BuildBoardSlotViews(Node& parent, const BoardViewLayout& layout,
                                                   const BuildingSlotView::Board& board, int colliderLayer,
                                                   WorldAnchor::WorldToWindow toWindow) {
    Node& root = parent.AddChild("Board");
    root.SetLocalPosition(layout.center);
    const float size = static_cast<float>(BuildingSlotGrid::GRID_SIZE);
    // Covers the whole grid with a rim of 0.25 on each side, which makes 10.5 by 9.05 for 5 by 5
    // default cells.
    SpriteRenderer& plate =
        AddSlotSprite(root, "Plate", "ui/panel-paper",
                      {layout.cellSize.x * size + 0.5f, layout.cellSize.y * size + 0.5f}, -12);
    // Takes back the lift AddSlotSprite applied, since the plate belongs on the board's centre and
    // its parent is not lowered as the slot nodes are.
    plate.GetNode().SetLocalPosition(glm::vec3(0.0f));
    plate.SetDrawMode(SpriteDrawMode::Sliced);
    plate.SetTint(Color::Hex("#8fd65a"));

    std::vector<BuildingSlotView*> views;
    // The y loop is the inner one, so a view's index in the result is x * GRID_SIZE + y; with 5 a
    // side, position (1, 3) is entry 8 and its node is "Slot13".
    for (int x = 0; x < BuildingSlotGrid::GRID_SIZE; ++x)
        for (int y = 0; y < BuildingSlotGrid::GRID_SIZE; ++y) {
            const GridPosition position{x, y};
            const glm::vec2 kSlotArt = layout.cellSize * kTileShare;
            Node& node = root.AddChild("Slot" + std::to_string(x) + std::to_string(y));
            node.SetWorldPosition(SlotWorldPosition(layout, position) - glm::vec3(0, 0, kArtLift));
            // The ground under every slot: locked art that an open slot's own tile covers.
            AddSlotSprite(node, "Ground", "ui/slot-locked", kSlotArt, -11);
            SpriteRenderer& visuals = AddSlotSprite(node, "SlotVisuals", "ui/slot", kSlotArt, -10);
            SpriteRenderer& expand = AddSlotSprite(node, "ExpandIndicator", "ui/slot-expand", kSlotArt, -9);
            LineRenderer& outline = AddOutline(node, kSlotArt - glm::vec2(0.08f));
            SpriteRenderer& ground = AddSlotSprite(node, "GroundSprite", "ui/slot-highlight", kSlotArt, -8);
            SpriteRenderer& highlight =
                AddSlotSprite(node, "HighlightContainer", "ui/slot-target", kSlotArt, -6);
            Node& levelUp = AddEffect(node, "LevelUpVfx", "fx/holy-circle", kSlotArt * 1.1f);
            Node& upgrade = AddEffect(node, "UpgradeReceivedVfx", "fx/blast-ring", kSlotArt);
            // The collider has the size of the full cell and not of the smaller tile, so
            // neighbours meet and a ray through the seam between two tiles still finds a slot.
            BoxCollider& collider = node.AddComponent<BoxCollider>(
                glm::vec3(layout.cellSize.x, 0.4f, layout.cellSize.y), glm::vec3(0, 0, kArtLift));
            collider.SetLayer(colliderLayer);
            node.AddComponent<WorldTarget>(toWindow, kSlotArt);
            // Where the slot's building stands, for the board's unit spawner.
            Node& spawnPoint = node.AddChild("SpawnPoint");
            spawnPoint.SetLocalPosition({0, 0, kArtLift});
            spawnPoint.AddComponent<SlotGridSpawnPoint>(glm::ivec2(x, y));
            BuildingSlotView::Parts parts{visuals.GetNode(),   expand.GetNode(), outline,  ground.GetNode(),
                                          highlight.GetNode(), collider,         &levelUp, &upgrade};
            // Added last, because its parts refer to the nodes and components made above. The
            // nodes own the views; the returned pointers are good only while the board's nodes
            // live.
            views.push_back(&node.AddComponent<BuildingSlotView>(parts, position, board));
        }
    return views;
}

}  // namespace quorvane
