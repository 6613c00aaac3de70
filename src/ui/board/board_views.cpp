/*
 * Builds the views of a battle board and wires them to the placement system they share. The
 * physics layer is checked first; then a root component takes ownership of the preview and the
 * canvas, followed by the slot views, the press and expand components, the card hand and last the
 * panel. One slot layer serves both the slot views and the raycast masks, so presses look where
 * the slots are. The hover controller, preview and hand come back as plain references, usable only
 * while the scene keeps them.
 */
#include "ui/board/board_views.h"

#include "battle/board/building_placement_system.h"
#include "battle/buildings/building_views.h"
#include "engine/gfx/camera.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "ui/board/board_pointer.h"
#include "ui/board/building_hover_controller.h"
#include "ui/board/building_overlay_canvas.h"
#include "ui/board/expand_input_controller.h"
#include "ui/board/random_target_highlight_system.h"
#include "ui/board/ui_card_hand_holder.h"

#include <memory>
#include <stdexcept>

namespace quorvane {
namespace {

// Owns what the board's views share for the scene's life: the random-target preview it ticks on unscaled
// time, and the building views' layer; it offers both to the scene as services until it goes, so that
// power-ups made later take the buildings the preview lit.
class BoardViewsRoot : public Component {
  public:
    BoardViewsRoot(std::unique_ptr<RandomTargetHighlightSystem> highlights,
                   std::unique_ptr<BuildingOverlayCanvas> overlays)
        : _highlights(std::move(highlights)), _overlays(std::move(overlays)) {}

    // The canvas is registered under two types because a lookup goes by the type asked for. The
    // services are raw pointers to objects this root owns, so they must be withdrawn when it goes.
    void OnCreated() override {
        GetScene().Services().Set<BuildingOverlayCanvas>(_overlays.get());
        GetScene().Services().Set<IBuildingViewsFactory>(_overlays.get());
        GetScene().Services().Set<IRandomTargetHighlights>(_highlights.get());
        // What stood before the views did (the castle) gets its views now.
        BuildingViewsSlot::AddMissingViews(GetScene(), *_overlays);
    }
    // Withdraws the services only while the registered canvas is this root's own. If another root
    // has registered since, its services stay; one check is enough because the three are set
    // together.
    void OnDestroyed() override {
        if (GetScene().Service<BuildingOverlayCanvas>() == _overlays.get()) {
            GetScene().Services().Set<BuildingOverlayCanvas>(nullptr);
            GetScene().Services().Set<IBuildingViewsFactory>(nullptr);
            GetScene().Services().Set<IRandomTargetHighlights>(nullptr);
        }
    }
    void Update(float) override { _highlights->Tick(Time().unscaledDelta); }

    RandomTargetHighlightSystem& Highlights() const { return *_highlights; }

  private:
    std::unique_ptr<RandomTargetHighlightSystem> _highlights;
    std::unique_ptr<BuildingOverlayCanvas> _overlays;
};

}  // namespace

BoardViews BuildBoardViews(Node& world, Node& overlays, Node& safe, const Theme& theme, const Camera& camera,
                           BoardViewsSetup setup) {
    Scene& scene = world.GetScene();
    auto* physics = scene.Service<PhysicsWorld>();
    // A missing physics world and an unknown layer both end as a negative index, so one check
    // stops either before anything is added to the nodes.
    const int slotLayer = physics != nullptr ? physics->Layers().Find(BuildingSlotView::LAYER_NAME) : -1;
    if (slotLayer < 0)
        throw std::logic_error("the board's views need the physics layer \"Buildings\"");
    const LayerMask slotMask = LayerBit(slotLayer);
    // Holds the camera by reference and is handed to the canvas and the slot views, so the camera
    // must outlive them.
    auto toWindow = [&camera](const glm::vec3& point) -> std::optional<glm::vec2> {
        return camera.WorldToScreen(point);
    };

    BuildingPlacementSystem& placement = setup.placement;
    auto highlights = std::make_unique<RandomTargetHighlightSystem>(placement.Hand(), placement.SlotGrid(),
                                                                    setup.repository);
    // Taken before the move, which leaves the local pointer null; the object itself keeps its
    // address inside the root.
    RandomTargetHighlightSystem& highlightsRef = *highlights;
    world.AddComponent<BoardViewsRoot>(std::move(highlights),
                                       std::make_unique<BuildingOverlayCanvas>(overlays, theme, toWindow));

    GridExpandSystem* expand = &setup.panel.gridExpandSystem;
    std::vector<BuildingSlotView*> slots = BuildBoardSlotViews(
        world, setup.layout, {placement, placement.SlotGrid(), setup.stateTracker, expand}, slotLayer,
        toWindow);
    auto& hover = world.AddComponent<BuildingHoverController>(camera, slotMask, placement.Hand(), expand);
    world.AddComponent<ExpandInputController>(camera, *expand, slotMask);

    UICardHandHolder& hand =
        BuildCardHand(safe, theme, placement.Hand(), setup.unitCardSystem, camera, slotMask, 0.0f);
    // These defaults need the hover controller and the hand built above, and must be filled in
    // before the panel setup is moved away below. Values the caller gave are kept.
    if (setup.panel.hoverController == nullptr)
        setup.panel.hoverController = &hover;
    if (!setup.panel.showCardHandHolder)
        setup.panel.showCardHandHolder = [&hand](bool visible) { hand.GetNode().SetActive(visible); };
    PlacementInterface panel = BuildPlacementInterface(safe, theme, std::move(setup.panel), placement.Hand(),
                                                       setup.cardSellSystem, setup.infoProvider);
    return {std::move(slots), hover, highlightsRef, hand, panel};
}

}  // namespace quorvane
