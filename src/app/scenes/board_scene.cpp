/*
 * Sets up a board to play by hand with no battle behind it. BuildBoardScene makes the camera and
 * scenery, then one BoardShowcase component that owns the board's rule objects, and hands those to
 * the views. Only then does it place the castle and the cards, so the opening layout passes
 * through the same hand and placement system that the views are already tied to. The container
 * must be able to resolve the theme and the content beforehand, and a missing card or config ends
 * the build with a di::Error.
 */
#include "app/scenes/board_scene.h"

#include "battle/board/building_placement_hand.h"
#include "battle/board/building_placement_state_tracker.h"
#include "battle/board/building_placement_system.h"
#include "battle/board/building_slot_grid.h"
#include "battle/board/grid_expand_config.h"
#include "battle/board/grid_expand_system.h"
#include "battle/buildings/base_building.h"
#include "battle/buildings/building_factory.h"
#include "battle/buildings/building_repository.h"
#include "battle/combat/target_layers.h"
#include "battle/run/inventory/gameplay_inventory_system.h"
#include "battle/run/upgrades/gameplay_config.h"
#include "defs/buildings/base_building_data.h"
#include "defs/buildings/building_data_collection.h"
#include "defs/items/gameplay_inventory_collection.h"
#include "defs/upgrades/building_upgrades.h"
#include "engine/content/content_database.h"
#include "engine/content/node_template.h"
#include "engine/di/container.h"
#include "engine/gfx/camera.h"
#include "engine/gfx/sprite_renderer.h"
#include "engine/loop/scene_services.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/event_system.h"
#include "engine/widgets/rect_transform.h"
#include "ui/battle/battle_scenery.h"
#include "ui/board/board_interface.h"
#include "ui/board/board_slot_views.h"
#include "ui/board/board_views.h"
#include "ui/board/building_hover_controller.h"
#include "ui/board/building_info_provider.h"
#include "ui/board/building_overlay_canvas.h"
#include "ui/board/camera_aspect_ratio_adapter.h"
#include "ui/board/camera_state_controller.h"
#include "ui/board/card_sell_system.h"
#include "ui/board/castle_slot_view.h"
#include "ui/board/expand_input_controller.h"
#include "ui/board/random_target_highlight_system.h"
#include "ui/board/ui_card_hand_holder.h"
#include "ui/kit/theme.h"

#include <memory>
#include <string>

namespace quorvane {
namespace {

constexpr glm::vec3 kBoardCentre{0, 0, 0};
// Shared by the scenery and the castle's node, so that both move together when it changes.
constexpr float kCastleZ = -8.0f;

// Turns absent content into an error that names the guid, instead of a null pointer met later. The
// reference leads to the content's own object, not to a copy, so it lasts only as long as the
// content keeps that object.
template <class T>
const T& Need(const ContentDatabase& content, const char* guid) {
    const T* found = content.Find<T>(guid);
    if (found == nullptr)
        throw di::Error(std::string("the board scene needs ") + guid + ", which content does not have");
    return *found;
}

// Every card stands as a plain building of its template: it looks and levels as in a stage, and fields
// nothing, since the scene has no fight. Power-ups are built as what they are, since they act on their
// neighbours as they are placed.
class SpriteBuildingFactory : public BuildingFactory {
  public:
    using BuildingFactory::BuildingFactory;

  protected:
    // This override and the five after it end in Make. A kind that is not overridden here, as the
    // power-ups are not, is built the base factory's way.
    BaseBuilding& CreateUnitSpawnBuilding(const BaseBuildingData& d,
                                          std::unique_ptr<BuildingRuntime> r) override {
        return Make(d, std::move(r));
    }
    BaseBuilding& CreateTowerBuilding(const BaseBuildingData& d,
                                      std::unique_ptr<BuildingRuntime> r) override {
        return Make(d, std::move(r));
    }
    BaseBuilding& CreateAbilityCastBuilding(const BaseBuildingData& d,
                                            std::unique_ptr<BuildingRuntime> r) override {
        return Make(d, std::move(r));
    }
    BaseBuilding& CreateMirrorBuilding(const BaseBuildingData& d,
                                       std::unique_ptr<BuildingRuntime> r) override {
        return Make(d, std::move(r));
    }
    BaseBuilding& CreateResourceBuilding(const BaseBuildingData& d,
                                         std::unique_ptr<BuildingRuntime> r) override {
        return Make(d, std::move(r));
    }
    BaseBuilding& CreateGraveyardBuilding(const BaseBuildingData& d,
                                          std::unique_ptr<BuildingRuntime> r) override {
        return Make(d, std::move(r));
    }

  private:
    // Takes over the runtime and passes it on to the building; the caller's pointer is empty
    // afterwards.
    BaseBuilding& Make(const BaseBuildingData& data, std::unique_ptr<BuildingRuntime> runtime) {
        Node& node = InstantiateTemplate(data);
        // The template's own kind stands in as a plain building: it is never sent to a fight.
        BaseBuilding* kind = node.GetComponent<BaseBuilding>();
        // Reuses the component the template brings, so that the node does not end up with two
        // buildings. A template without one gets a plain BaseBuilding.
        BaseBuilding& building = kind != nullptr ? *kind : node.AddComponent<BaseBuilding>();
        // Construct comes first, so the building has its data and runtime by the time its stat
        // display is set up.
        building.Construct(data, std::move(runtime));
        building.InitializeStatChangeDisplay();
        return building;
    }
};

// The board's rules for the scene's life.
class BoardShowcase : public Component {
  public:
    // The members are built in the order of their declaration below, whatever the order of this
    // list, and many take the address of an earlier one: the grid needs the inventory, the factory
    // needs the grid and repository, the placement needs the hand and factory. Moving a field
    // below one of its users would hand out an object that is not built yet. The factory gets just
    // the scene, grid, inventory and repository; its other services are null, so nothing built
    // here may count on them.
    BoardShowcase(Scene& scene, const ContentDatabase& content)
        : inventory(Need<GameplayInventoryCollection>(content, "gameplay_inventory.run")),
          grid(&inventory),
          factory(BuildingFactoryServices{&scene, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                          nullptr, nullptr, &grid, &inventory, &repository}),
          placement(grid, repository, factory, hand, Need<BuildingDataCollection>(content, "buildings.all"),
                    &inventory, nullptr),
          tracker(hand),
          expand(expandConfig, inventory, grid),
          config(Need<GameplayConfig>(content, "gameplay_config.main")),
          sell(hand, inventory, config, nullptr),
          info(hand, nullptr, nullptr, nullptr, &inventory, nullptr) {}

    // Stands first because the grid, factory, placement, expand, sell and info objects all refer
    // to it; for the same reason it is destroyed after them.
    GameplayInventorySystem inventory;
    BuildingSlotGrid grid;
    BuildingRepository repository;
    BuildingPlacementHand hand;
    SpriteBuildingFactory factory;
    BuildingPlacementSystem placement;
    BuildingPlacementStateTracker tracker;
    // Built with its defaults rather than read from content. It has to stay above expand, which
    // takes it.
    GridExpandConfig expandConfig;
    GridExpandSystem expand;
    // Refers into the content, and has to be bound before sell, which is given it.
    const GameplayConfig& config;
    CardSellSystem sell;
    BuildingInfoProvider info;
};

// Leaves the card waiting in the hand: it neither selects nor places it.
void Deal(BoardShowcase& board, const ContentDatabase& content, const char* card) {
    board.hand.AddPendingBuilding(Need<AddBuildingUpgrade>(content, card));
}

// Deals a card and uses it up at once on the given slot. An empty slot is built on and an occupied
// one is upgraded, so repeating a call with the same card and position raises the building there.
void Stand(BoardShowcase& board, const ContentDatabase& content, const char* card, GridPosition position) {
    BuildingCard dealt = board.hand.AddPendingBuilding(Need<AddBuildingUpgrade>(content, card));
    // The placement calls below take only a position, so the card they use has to be selected in
    // the hand first.
    board.hand.SelectUpgrade(dealt);
    if (board.grid.GetSlot(position).Building() == nullptr)
        board.placement.PlaceBuilding(position);
    else
        board.placement.UpgradeBuilding(position);
}

}  // namespace

void BuildBoardScene(Scene& scene, di::Container& container) {
    SceneServices& services = SceneServices::AddTo(scene);
    services.AddPhysics(TargetLayerService::BattleLayers());
    const Theme& theme = container.Resolve<Theme>();
    const ContentDatabase& content = container.Resolve<ContentDatabase>();

    Node& cameraNode = scene.CreateNode("Camera");
    Camera& camera = cameraNode.AddComponent<Camera>();
    camera.SetBackground(Color::Hex("#7cc95a"));
    CameraStateController& cameraStates = cameraNode.AddComponent<CameraStateController>(
        camera, CameraStateSettings({0, 10, -1.0f}, 10.6f), CameraStateSettings({0, 10, 3.4f}, 13.0f));
    CameraAspectRatioAdapter::Settings thin;
    // The board stays wide enough for a finger on the thinnest screens.
    thin.thinScreenSizeMultiplier = 1.3f;
    thin.buildingStateThinScreenZOffset = 1.4f;
    // Works on the state controller, so it is added after it.
    cameraNode.AddComponent<CameraAspectRatioAdapter>(cameraStates, 0.0f, thin);
    // Looked up with Find and not with Need: a missing layout is passed on as null instead of
    // ending the build.
    BuildBattleScenery(scene.CreateNode("Field"), kCastleZ, content.Find<NodeTemplate>(kMeadowLayout));

    Node& root = scene.CreateNode("UIBoardScene");
    root.AddComponent<RectTransform>();
    root.AddComponent<Canvas>();
    // A sibling of Safe and not its child, so the overlays stretch over the whole canvas, outside
    // the node that carries the safe area.
    Node& overlays = AddRectChild(root, "BuildingOverlays").Stretch().GetNode();
    Node& safe = AddRectChild(root, "Safe").Stretch().GetNode();
    safe.AddComponent<SafeArea>();

    Node& boardNode = scene.CreateNode("PlayerBoard");
    // The component owns the systems, so they last exactly as long as the board's node.
    BoardShowcase& board = boardNode.AddComponent<BoardShowcase>(scene, content);
    // The sell and info pointers lead into the component on this same node, so the views must not
    // outlive it. The null entries are parts this scene does not supply.
    BuildBoardViews(boardNode, overlays, safe, theme, camera,
                    BoardViewsSetup{board.placement,
                                    board.tracker,
                                    board.repository,
                                    {board.tracker,
                                     board.config,
                                     nullptr,
                                     board.expand,
                                     board.inventory,
                                     {},
                                     nullptr,
                                     nullptr,
                                     nullptr},
                                    &board.sell,
                                    &board.info,
                                    nullptr,
                                    BoardViewLayout{kBoardCentre}});

    Node& castle = scene.CreateNode("Castle");
    castle.SetLocalPosition({0, 0, kCastleZ});
    castle.SetLocalScale(0.95f);
    SpriteRenderer& castleSprite = castle.AddComponent<SpriteRenderer>();
    castleSprite.SetSortingOrder(3);
    // Added before PlaceCastle below, so the view already has the placement system when the castle
    // is placed.
    castle.AddComponent<CastleSlotView>(castleSprite, board.placement);
    // The castle has a call of its own and takes no slot position, so it does not go through
    // Stand.
    board.placement.PlaceCastle(Need<AddCastleUpgrade>(content, "card.castle"));

    // The first call finds {1, 3} empty and places the barracks; the second finds it there and
    // upgrades it.
    Stand(board, content, "card.knight_barracks", {1, 3});
    Stand(board, content, "card.knight_barracks", {1, 3});
    Stand(board, content, "card.archer_tower", {3, 3});
    // Three calls on {2, 2} make one placement and two upgrades.
    Stand(board, content, "card.mage_tower", {2, 2});
    Stand(board, content, "card.mage_tower", {2, 2});
    Stand(board, content, "card.mage_tower", {2, 2});
    Stand(board, content, "card.knight_barracks", {3, 1});
    // These three are dealt after the standing buildings have used up their own cards, and they
    // make up the hand the scene opens with.
    Deal(board, content, "card.archer_camp");
    Deal(board, content, "card.knight_barracks");
    Deal(board, content, "card.mage_tower");
}

}  // namespace quorvane
