/*
 * Events from the battle's services only raise a flag, and LateUpdate turns it into one Evaluate,
 * which shows or hides the offer as ShouldHide decides. Show picks a random locked slot beside an
 * unlocked one, moves the node there and keeps the position in _chosenPosition, the slot that
 * Complete opens once the offer is paid. A tap runs from LateUpdate through OnTapped to Complete,
 * at once with a token or later from the ad's callback. _isShowing has to agree with the plate's
 * active state, so both change only in Show and Hide once the builder has made the parts switched
 * off.
 */
#include "ui/board/rewarded_slot_unlock_view.h"

#include "battle/board/building_placement_hand.h"
#include "battle/board/building_slot_grid.h"
#include "battle/board/grid_expand_system.h"
#include "battle/run/gameplay_state_machine.h"
#include "battle/run/inventory/gameplay_inventory_system.h"
#include "battle/run/layout/input_raycast_service.h"
#include "battle/run/states/building_placement_state.h"
#include "core/ads/ads_service.h"
#include "core/analytics/vantor_analytics_events.h"
#include "core/sound/audio_service.h"
#include "core/visuals/widget_extensions.h"
#include "defs/items/inventory_item_data.h"
#include "defs/upgrades/building_upgrades.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/shaped_colliders.h"
#include "engine/platform/uniform_random.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/widgets/event_system.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "meta/economy/economy_event.h"
#include "meta/economy/skip_it_system.h"
#include "ui/board/board_pointer.h"
#include "ui/board/board_slot_views.h"
#include "ui/board/building_overlay_canvas.h"
#include "ui/board/building_slot_view.h"
#include "ui/kit/kit.h"

#include <initializer_list>
#include <vector>

namespace quorvane {

void RewardedSlotUnlockView::OnEnabled() {
    _connections.Add(_run.stateMachine.OnStateEntered.Connect([this](BaseGameplayState&) {
        const bool inPlacement = _run.stateMachine.IsState<BuildingPlacementState>();
        // Going from one non-placement state to another changes nothing that ShouldHide reads, so
        // no evaluation is asked for.
        if (inPlacement == _isInPlacementState)
            return;
        _isInPlacementState = inPlacement;
        RequestEvaluation();
    }));
    _connections.Add(
        _run.buildingSlotGrid.OnHasEmptySlotsChanged.Connect([this](bool) { RequestEvaluation(); }));
    _connections.Add(_run.gridExpandSystem.OnExpandModeChanged.Connect([this] { RequestEvaluation(); }));
    _connections.Add(_run.inventorySystem.OnItemAmountChanged.Connect([this](InventoryItem& item) {
        const InventoryItemData* expandItem = _run.gridExpandSystem.ExpandItemData();
        // Other items have no part in ShouldHide. With no expand item defined, no item change
        // matters here.
        if (expandItem != nullptr && item.InventoryItemData() == expandItem)
            RequestEvaluation();
    }));
    _connections.Add(_run.adsService.OnRewardedStatusChanged.Connect([this] { RequestEvaluation(); }));
    // The marks are refreshed here because Evaluate leaves an offer that already shows untouched.
    // Spending the last token elsewhere thus turns a visible offer from the token to the video.
    _connections.Add(_run.skipItSystem.OnAmountChanged.Connect([this] {
        RefreshPriceMarks();
        RequestEvaluation();
    }));
    _connections.Add(_run.buildingPlacementHand.OnBuildingRemoved.Connect(
        [this](const BuildingCard&) { RequestEvaluation(); }));
    // The current state may have been entered before these connections existed, so it is read
    // directly, and the first evaluation does not wait for an event.
    _isInPlacementState = _run.stateMachine.IsState<BuildingPlacementState>();
    RequestEvaluation();
}

void RewardedSlotUnlockView::OnDisabled() {
    _connections.Clear();
    // With the connections gone, no event could hide the offer any more, so it is taken down now.
    Hide();
}

void RewardedSlotUnlockView::LateUpdate(float) {
    // The collider is off while a payment runs, so the offer can show without taking taps.
    if (_isShowing && _parts.collider.IsEnabled()) {
        const EventSystem* events = GetScene().Service<EventSystem>();
        const bool isDown = events != nullptr && board_pointer::IsAnyPressHeld(*events);
        // Only the frame in which a press begins counts: down, down, up, down gives a tap on the
        // first and the fourth frame. A tap also implies that events is not null, which the
        // dereference below relies on.
        const bool tapped = isDown && !_wasDown;
        _wasDown = isDown;
        if (tapped && !IsPointerOverUI(events)) {
            RaycastHit hit;
            auto* physics = GetScene().Service<PhysicsWorld>();
            // The ray must hit this offer's own collider; a hit on anything else in the layer mask
            // is ignored.
            if (physics != nullptr &&
                InputRaycastService::Raycast(_run.camera, *physics, *events, _run.tapLayerMask, hit) &&
                hit.collider == &_parts.collider)
                OnTapped();
        }
    }
    // This comes after the tap, so a request raised by a token payment is settled in the same
    // frame. The flag is cleared first, so a request made during Evaluate is kept for the next
    // frame.
    if (_evaluatePending) {
        _evaluatePending = false;
        Evaluate();
    }
}

// The simple state checks come first and the board search for each card last.
bool RewardedSlotUnlockView::ShouldHide() const {
    if (!_isInPlacementState || _run.buildingSlotGrid.HasEmptySlots())
        return true;
    const std::vector<BuildingCard> cards = _run.buildingPlacementHand.GetPendingBuildings();
    if (cards.empty() || _run.gridExpandSystem.GetCurrentExpandItemCount() > 0 ||
        _run.gridExpandSystem.IsExpandModeActive())
        return true;
    // With neither a token nor a loaded video the offer could not be paid.
    if (!_run.skipItSystem.IsAvailable() && !_run.adsService.IsRewardedAdsReady())
        return true;
    // The offer is for a card that fits nowhere.
    for (const BuildingCard& card : cards)
        if (!_run.buildingSlotGrid.HasValidPlacement(card->UpgradeData()))
            return false;
    return true;
}

// An offer already showing keeps its slot, so repeated evaluations neither pick a new slot nor
// count another impression.
void RewardedSlotUnlockView::Evaluate() {
    if (ShouldHide())
        Hide();
    else if (!_isShowing)
        Show();
}

// Searches the whole scene once and keeps the world positions by grid position, which holds as
// long as the slot views stay where they are. A search that finds no views is repeated at the next
// Show.
void RewardedSlotUnlockView::CollectSlotViews() {
    if (!_slotViewTransforms.empty())
        return;
    Scene& scene = GetScene();
    std::vector<BuildingSlotView*> views;
    for (std::size_t i = 0; i < scene.RootCount(); ++i)
        scene.Root(i).GetComponentsInChildren(views);
    for (BuildingSlotView* view : views)
        _slotViewTransforms[view->Position()] = view->GetNode().WorldPosition();
}

void RewardedSlotUnlockView::Show() {
    std::vector<GridPosition> candidates;
    for (BuildingSlot* slot : _run.buildingSlotGrid.Slots())
        if (slot->State() == BuildingSlotState::LOCKED &&
            _run.buildingSlotGrid.HasUnlockedNeighbor(slot->Position()))
            candidates.push_back(slot->Position());
    // _isShowing stays false here, so a later evaluation can try again.
    if (candidates.empty()) {
        Hide();
        return;
    }
    CollectSlotViews();
    // With three candidates the index must be 0, 1 or 2, so this relies on Range leaving out its
    // upper end. The list is known not to be empty here.
    _chosenPosition = candidates[static_cast<std::size_t>(
        UniformRandom::Current().Range(0, static_cast<int>(candidates.size())))];
    if (const auto found = _slotViewTransforms.find(_chosenPosition); found != _slotViewTransforms.end())
        GetNode().SetWorldPosition(found->second);
    _isShowing = true;
    _wasDown = true;  // a press already held does not count as a tap
    _parts.content.SetActive(true);
    _parts.collider.SetEnabled(true);
    RefreshPriceMarks();
    if (_run.vantorAnalyticsEvents != nullptr)
        _run.vantorAnalyticsEvents->TrackMonetisationImpression(PLACEMENT_NAME);
}

// Evaluate calls this whenever the offer should be hidden, so a call on a hidden offer has to be
// harmless.
void RewardedSlotUnlockView::Hide() {
    if (!_isShowing)
        return;
    _isShowing = false;
    _parts.content.SetActive(false);
    _parts.collider.SetEnabled(false);
}

// Exactly one icon is on. A token goes before a video, the same order in which OnTapped tries to
// pay.
void RewardedSlotUnlockView::RefreshPriceMarks() {
    const bool skipIt = _run.skipItSystem.IsAvailable();
    _parts.skipItIcon.SetActive(skipIt);
    _parts.adsIcon.SetActive(!skipIt);
    _parts.titleText.SetText(skipIt ? SKIP_IT_TITLE : ADS_TITLE);
}

void RewardedSlotUnlockView::OnTapped() {
    // Switched off before paying, so a second tap cannot start another payment while the video
    // runs. Show switches it on again.
    _parts.collider.SetEnabled(false);
    // TryConsume both checks for and spends the token; when it fails, the tap falls through to the
    // video.
    if (_run.skipItSystem.TryConsume()) {
        if (_run.vantorAnalyticsEvents != nullptr)
            _run.vantorAnalyticsEvents->TrackMonetisationClick(PLACEMENT_NAME, "skip_it");
        if (_run.economyAnalytics != nullptr)
            _run.economyAnalytics->TrackEconomy(EconomyEvent{PLACEMENT_NAME,
                                                             _run.economyAnalytics->CurrentLocation(),
                                                             _run.skipItSystem.BuildSpentPrice()});
        Complete(true);
        return;
    }
    if (_run.vantorAnalyticsEvents != nullptr)
        _run.vantorAnalyticsEvents->TrackMonetisationClick(PLACEMENT_NAME, "rv");
    // The video may end after this view is gone, so the callback holds a handle instead of this
    // and drops the result when the handle gives null.
    Handle<RewardedSlotUnlockView> self(this);
    _run.adsService.ShowRewardedAds(PLACEMENT_NAME, [self](bool success) {
        if (RewardedSlotUnlockView* view = self.Get())
            view->Complete(success);
    });
}

void RewardedSlotUnlockView::Complete(bool success) {
    if (success) {
        _run.buildingSlotGrid.ExpandSlot(_chosenPosition);
        if (_parts.rewardedSfx)
            AudioService::PlaySfx(&*_parts.rewardedSfx);
    }
    // Hide has to come before the next evaluation. Were _isShowing still true, Evaluate would
    // leave the offer as it is, with its collider off after the tap. This way a player who is
    // still stuck, or whose video failed, gets a fresh offer.
    Hide();
    RequestEvaluation();
}

RewardedSlotUnlockView& BuildRewardedSlotUnlock(Node& world, const BuildingOverlayCanvas& overlays,
                                                const BoardViewLayout& layout, int slotLayer,
                                                std::optional<SoundData> rewardedSfx,
                                                RewardedSlotUnlockView::Run run) {
    Node& node = world.AddChild("RewardedSlotUnlock");
    // A slot view's node stands below its tile's middle; the offer's parts sit on the tile as its art does.
    const glm::vec3 onTile{0, 0, BOARD_ART_LIFT};
    const glm::vec2 tile = layout.cellSize * BOARD_TILE_SHARE;
    // The slot layer must be part of the run's tapLayerMask, or the tap's ray never finds this
    // box.
    BoxCollider& collider = node.AddComponent<BoxCollider>(glm::vec3(tile.x, 1.2f, tile.y), onTile);
    collider.SetLayer(slotLayer);
    collider.SetEnabled(false);
    Node& middle = node.AddChild("Middle");
    middle.SetLocalPosition(onTile);

    const Theme& theme = overlays.GetTheme();
    // Pinned to the middle node, not to the offer's own, so the plate follows the raised point
    // over the tile when Show moves the offer.
    Node& content = overlays.AddPinned("RewardedSlotUnlock", middle, glm::vec3(0.0f));
    RectTransform& plate = RectOf(kit::AddPanel(content, "Plate", "ui/pill"));
    content.GetComponent<RectTransform>()->SetSizeDelta({150, 130});
    plate.Stretch();
    Image& adsIcon = kit::AddPicture(content, "AdsIcon", "icons/gift");
    Image& skipItIcon = kit::AddPicture(content, "SkipItIcon", "icons/hourglass");
    // Both icons take the same place, since RefreshPriceMarks shows one at a time.
    for (Image* icon : {&adsIcon, &skipItIcon})
        RectOf(*icon).Place({0.5f, 1}, {0, -8}, {56, 56});
    Text& title = kit::AddText(content, "Caption", theme, RewardedSlotUnlockView::ADS_TITLE, TextRole::Label);
    RectOf(title).Place({0.5f, 0}, {0, 8}, {140, 62});
    title.SetFontSize(26);
    // The plate only shows the offer; the tap goes through it to the target below.
    for (Graphic* graphic : std::initializer_list<Graphic*>{plate.GetNode().GetComponent<Image>(), &adsIcon,
                                                            &skipItIcon, &title})
        graphic->SetRaycastTarget(false);
    content.SetActive(false);

    // Parts keeps references to the content, collider, icons and title, so these must live as long
    // as the view uses them.
    return node.AddComponent<RewardedSlotUnlockView>(
        RewardedSlotUnlockView::Parts{content, collider, adsIcon.GetNode(), skipItIcon.GetNode(), title,
                                      std::move(rewardedSfx)},
        run);
}

}  // namespace quorvane
