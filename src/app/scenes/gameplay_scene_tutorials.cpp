/*
 * Builds the battle's lessons as hidden views with presenters under one root node, and binds the
 * system that runs them. The views share one drag pointer, one set of hand targets and the
 * application's tap mark where they need them, and each presenter can ask whether another lesson
 * is on screen. The finished list reaches the system through UIGameplayTutorialsNavigation, which
 * the build step puts in the container and the system's factory looks up. The build therefore has
 * to happen before that factory runs, or the system starts with an empty list.
 */
#include "app/scenes/gameplay_scene_tutorials.h"

#include "app/scenes/scene_hooks.h"
#include "battle/board/building_slot_grid.h"
#include "battle/minigames/rock_paper_scissors/rock_paper_scissors_system.h"
#include "battle/run/gameplay_state_machine.h"
#include "battle/run/tutorials_gameplay_runtime_data.h"
#include "battle/waves/wave_system.h"
#include "engine/base/log.h"
#include "engine/content/content_database.h"
#include "engine/di/container.h"
#include "engine/scene/node.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "meta/player/player_gameplay_progress_service.h"
#include "meta/stages/stage_system.h"
#include "tools/debug/gameplay_debug_system.h"
#include "ui/board/building_slot_view.h"
#include "ui/board/card_hand_tutorial_targets.h"
#include "ui/kit/kit.h"
#include "ui/kit/theme.h"
#include "ui/menu/ui_project_holder.h"
#include "ui/minigames/rock_paper_scissors/rock_paper_scissors_views.h"
#include "ui/project/ui_tutorial_tap.h"
#include "ui/run/tutorials/building_upgrade_tutorial.h"
#include "ui/run/tutorials/first_placement_tutorial.h"
#include "ui/run/tutorials/gameplay_tutorial_system.h"
#include "ui/run/tutorials/gameplay_tutorials_config.h"
#include "ui/run/tutorials/ui_drag_pointer.h"
#include "ui/run/tutorials/ui_gameplay_tutorials_navigation.h"
#include "ui/run/tutorials/unit_selection_tutorial.h"

#include <algorithm>
#include <memory>

namespace quorvane {
namespace {

// Above the board, the hand and its picked-up card; below the upgrades panel (3000).
constexpr int kDragPointerDrawOrder = 2900;
// The merging lesson's dimmer: over the upgrades panel, under the card the tap mark lifts.
constexpr int kBackgroundDrawOrder = UITutorialTap::LIFTED_DRAW_ORDER - 100;

// The application's tap mark as the tutorials use it.
class ProjectTutorialTap final : public ITutorialTap {
  public:
    // The mark belongs to the application and is borrowed by reference, so destroying this adapter
    // leaves the mark itself in place.
    explicit ProjectTutorialTap(UITutorialTap& tap) : _tap(tap) {}
    void Show(RectTransform& target, float angle) override { _tap.Show(target, angle); }
    void SetDistanceOffset(float distance) override { _tap.SetDistanceOffset(distance); }
    void Hide() override { _tap.Hide(); }

  private:
    UITutorialTap& _tap;
};

// What the tutorials see the board's hand and the tap mark through, for as long as the scene; the mark
// is hidden when the battle ends, so that it never outlives what it points at.
class GameplayTutorialTargets : public Component {
  public:
    // Without a tap mark no adapter is made and Tap() returns null, which is passed on to the
    // lesson views as it is.
    GameplayTutorialTargets(UICardHandHolder& holder, UITutorialTap* tap)
        : hand(holder), _tap(tap != nullptr ? std::make_unique<ProjectTutorialTap>(*tap) : nullptr) {}
    ITutorialTap* Tap() const { return _tap.get(); }
    void OnDestroyed() override {
        if (_tap != nullptr)
            _tap->Hide();
    }

    // The lesson views are given this member by reference, so the component has to live at least
    // as long as they do.
    CardHandTutorialTargets hand;

  private:
    std::unique_ptr<ProjectTutorialTap> _tap;
};

// The first placement aims at the free slot nearest the board's middle, where the opening layout
// always has its slots.
std::vector<TutorialSlotView> MiddleFirst(const std::vector<BuildingSlotView*>& slotViews) {
    // Sorting works on a copy, because the caller's list is used again in its own order for the
    // building upgrade lesson.
    std::vector<BuildingSlotView*> ordered = slotViews;
    const int middle = BuildingSlotGrid::GRID_SIZE / 2;
    auto distance = [middle](const BuildingSlotView* view) {
        // Distance is counted in steps along the two axes. In a grid of 5, for example, the middle
        // is 5 / 2 = 2, so a slot at (4, 1) is 2 + 1 = 3 away and one at (2, 2) is 0 away.
        return std::abs(view->Position().x - middle) + std::abs(view->Position().y - middle);
    };
    // A stable sort keeps slots at equal distance in the order they came in, so the same board
    // gives the same target each time.
    std::stable_sort(
        ordered.begin(), ordered.end(),
        [&](const BuildingSlotView* a, const BuildingSlotView* b) { return distance(a) < distance(b); });
    return TutorialSlotViews(ordered);
}

RectTransform& AddPart(Node& parent, const char* name, glm::vec2 size, glm::vec2 pivot) {
    RectTransform& part = AddRectChild(parent, name).Place({0, 0}, {0, 0}, size);
    part.SetPivot(pivot);
    // Parts start inactive, so a part stays unseen until the pointer switches it on, even if the
    // root above it is already active.
    part.GetNode().SetActive(false);
    return part;
}

UIDragPointer& BuildDragPointer(Node& parent, const Theme& theme, Camera& camera) {
    RectTransform& root = AddRectChild(parent, "UIDragPointer").Stretch();
    root.SetDrawOrder(kDragPointerDrawOrder);
    // The pointer is drawn over the hand and the board, so it must let touches through; otherwise
    // it would block the very drag it is showing.
    root.GetNode().AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
    // The line starts 0 wide and 14 high, so it has a thickness but no length yet.
    RectTransform& line = AddPart(root.GetNode(), "Line", {0, 14}, {0.5f, 0.5f});
    line.GetNode().AddComponent<Image>().SetColor(theme.cream.WithAlpha(0.8f));
    RectTransform& start = AddPart(root.GetNode(), "StartPointer", {40, 40}, {0.5f, 0.5f});
    start.GetNode().AddComponent<Image>("fx/dot").SetColor(theme.cream);
    RectTransform& end = AddPart(root.GetNode(), "EndPointer", {64, 64}, {0.5f, 0.5f});
    end.GetNode().AddComponent<Image>("fx/dot").SetColor(theme.GetRamp(Ramp::Gold).base);
    // The fingertip, at the top of the picture, slides along the line.
    RectTransform& hand = AddPart(root.GetNode(), "DirectionPointer", {110, 110}, {0.5f, 1});
    hand.GetNode().AddComponent<Image>("icons/tap");
    root.GetNode().SetActive(false);
    UIDragPointer& pointer =
        root.GetNode().AddComponent<UIDragPointer>(UIDragPointer::Parts{root, line, start, end, hand});
    // The camera is set before the pointer is returned, so no lesson view receives a pointer
    // without one.
    pointer.Inject(camera);
    return pointer;
}

Node& AddView(Node& parent, const char* name) {
    Node& view = AddRectChild(parent, name).Stretch().GetNode();
    // Views begin hidden, and the lesson's component is added to the node while it is inactive.
    view.SetActive(false);
    return view;
}

BaseGameplayTutorialPresenter::Settings SettingsOf(const GameplayTutorialSettings& settings) {
    return {settings.Guid(), settings.StartDelay(), settings.ShowInDebugMode()};
}

}  // namespace

void BindTutorials(di::Container& container) {
    // A container without the lessons' run data gets neither the system nor its hook; the factory
    // below resolves that data and could not work without it.
    if (!container.IsBound<TutorialsGameplayRuntimeData>())
        return;
    container.Single<GameplayTutorialSystem>().FromMethod([](di::Container& c) {
        std::vector<BaseGameplayTutorialPresenter*> presenters;
        // Looked up when the factory runs, not while binding, because the navigation enters the
        // container at the end of BuildGameplayTutorials. If that function returned early for lack
        // of a config, this is null and the system gets no presenters.
        if (auto* navigation = c.TryResolve<UIGameplayTutorialsNavigation>())
            presenters = navigation->UITutorialsPresenters();
        return std::make_unique<GameplayTutorialSystem>(c.Resolve<TutorialsGameplayRuntimeData>(),
                                                        std::move(presenters));
    });
    container.Single<InitializeAndDispose<GameplayTutorialSystem>>().WithInterfaces();
}

void BuildGameplayTutorials(di::Container& c, const GameplayTutorialViewsSetup& setup) {
    const auto* config =
        c.Resolve<ContentDatabase>().Find<GameplayTutorialsConfig>("gameplay_tutorials.main");
    if (config == nullptr) {
        log::Warn(
            "[GameplayTutorialSystem] Content has no gameplay_tutorials.main; the battle shows no tutorials");
        return;
    }
    StageSystem& stages = c.Resolve<StageSystem>();
    WaveSystem& waves = c.Resolve<WaveSystem>();
    GameplayDebugSystem& debug = c.Resolve<GameplayDebugSystem>();
    UIProjectHolder* holder = c.TryResolve<UIProjectHolder>();

    Node& root = AddRectChild(setup.safe, "UIGameplayTutorials").Stretch().GetNode();
    // Added before the views and presenters, since they take references to its hand targets and
    // the tap adapter it owns.
    auto& targets = root.AddComponent<GameplayTutorialTargets>(
        setup.cardHandHolder, holder != nullptr ? holder->TutorialTap() : nullptr);
    UIDragPointer& pointer = BuildDragPointer(root, setup.theme, setup.camera);

    // This lesson gets the slots sorted from the middle outwards, while the upgrade lesson below
    // gets them in their given order.
    auto& firstPlacementView = AddView(root, "UIFirstPlacementGameplayTutorialView")
                                   .AddComponent<UIFirstPlacementGameplayTutorialView>(
                                       MiddleFirst(setup.slotViews), targets.hand, pointer);
    Node& upgradeNode = AddView(root, "UIBuildingUpgradeGameplayTutorialView");
    RectTransform& background = AddRectChild(upgradeNode, "Background").Stretch();
    // The explicit draw order lifts the dimmer over the upgrades panel, although its node sits
    // deep inside the tutorials' own branch.
    background.SetDrawOrder(kBackgroundDrawOrder);
    background.GetNode().AddComponent<Image>().SetColor(setup.theme.ink.WithAlpha(0.45f));
    auto& buildingUpgradeView = upgradeNode.AddComponent<UIBuildingUpgradeGameplayTutorialView>(
        UIBuildingUpgradeGameplayTutorialView::Parts{background.GetNode(), config->TargetBuildingData(),
                                                     TutorialSlotViews(setup.slotViews), setup.upgradesPanel,
                                                     targets.hand, pointer, targets.Tap()});
    auto& unitSelectionView = AddView(root, "UIUnitSelectionGameplayTutorialView")
                                  .AddComponent<UIUnitSelectionGameplayTutorialView>(
                                      config->TargetUnitData(), setup.upgradesPanel, targets.Tap());

    // The order of this list is kept up to the system: first placement, building upgrade, the hand
    // game if there is a player profile, then unit selection.
    std::vector<BaseGameplayTutorialPresenter*> presenters{
        &root.AddComponent<FirstPlacementGameplayTutorialPresenter>(
            SettingsOf(config->FirstPlacement()), firstPlacementView, targets.hand, stages, waves),
        &root.AddComponent<BuildingUpgradeGameplayTutorialPresenter>(
            SettingsOf(config->BuildingUpgrade()), buildingUpgradeView, setup.upgradesPanel, stages, waves)};
    // The hand game's lesson waits for the player's first run coins, which only a player profile records.
    if (auto* progress = c.TryResolve<PlayerGameplayProgressService>()) {
        UIRockPaperScissorsGameplayTutorialView& rpsView =
            BuildRockPaperScissorsTutorial(root, setup.theme, setup.rpsButton, setup.currency, targets.Tap());
        presenters.push_back(&root.AddComponent<RockPaperScissorsGameplayTutorialPresenter>(
            SettingsOf(config->RockPaperScissors()), rpsView, *progress, c.Resolve<GameplayStateMachine>(),
            c.Resolve<RockPaperScissorsSystem>()));
    }
    presenters.push_back(&root.AddComponent<UnitSelectionGameplayTutorialPresenter>(
        SettingsOf(config->UnitSelection()), unitSelectionView, setup.upgradesPanel, stages));
    // Runs once the list is complete, because each presenter receives its own copy of it. A
    // presenter added after this loop would be invisible to the others' checks and would have no
    // checks of its own.
    for (BaseGameplayTutorialPresenter* presenter : presenters) {
        // Debug mode is asked for at each call, so a switch during the battle is noticed. The
        // debug system is captured by reference and must outlive the presenters.
        presenter->Inject([&debug] { return debug.IsDebugMode(); });
        // The list is captured by value because the local one is moved away below and ends with
        // this function. The presenter leaves itself out of the search; otherwise a lesson on
        // screen would report itself as another one. With four lessons, each looks at the other
        // three.
        presenter->SetOtherLessonShown([presenters, presenter] {
            return std::any_of(presenters.begin(), presenters.end(), [presenter](const auto* other) {
                return other != presenter && other->IsShown();
            });
        });
    }
    // Moving the list is possible now that the callbacks hold their own copies. Registering the
    // navigation comes last, so whoever resolves it finds presenters that are fully set up.
    c.Instance(root.AddComponent<UIGameplayTutorialsNavigation>(std::move(presenters), pointer));
}

}  // namespace quorvane
