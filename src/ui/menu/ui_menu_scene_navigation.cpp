/*
 * Carries a menu request from a popup's name to the popup on screen. A request usually looks its
 * popup up through Require, then shows it on the spot or wraps it in an event for the
 * EventQueueSystem. SetPopup fills the lookup table and also builds the reusable events, so
 * registration has to come before the request, and Inject must supply the queue before the queued
 * routes do anything. The reward overlays' signals pause and resume that same queue.
 */
#include "ui/menu/ui_menu_scene_navigation.h"

#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "meta/cards/hero_item.h"
#include "meta/cards/unit_card_item.h"
#include "meta/event_queue/event_queue_system.h"
#include "meta/features/feature_item.h"
#include "ui/menu/card_pack_cohort.h"
#include "ui/menu/ui_menu_header.h"
#include "ui/menu/ui_navigation_controller.h"
#include "ui/popups/collectible_control_popup.h"
#include "ui/popups/open_popup_queue_event.h"
#include "ui/popups/ui_base_popup.h"
#include "ui/popups/unlock_queue_events.h"
#include "ui/rewards/reward_overlay.h"
#include "ui/rewards/ui_reward_chest.h"
#include "ui/shop/ui_chest_info_popup.h"
#include "ui/shop/ui_reward_card_pack.h"
#include "ui/talents/ui_talent_draw_popup.h"
#include "ui/talents/ui_talent_info_popup.h"

#include <boost/describe/enum.hpp>
#include <boost/describe/enum_to_string.hpp>

namespace quorvane {

// Gives enum_to_string the names for Require's warning. The list has to follow the MenuPopup enum:
// an enumerator left out here would be logged as "?".
BOOST_DESCRIBE_ENUM(MenuPopup, StageInfo, PurchaseEnergy, HeroUnlock, UnitCardUnlock, HeroControl,
                    UnitCardControl, ChestInfo, DailyRewards, PatrolRewards, AppReview, TalentDraw,
                    TalentInfo, PurchaseArenaTicket, ArenaLeaderboard, ArenaPass, DailyStreakQuest,
                    ActiveCardInfo, EndlessMode, PurchaseEndlessTicket, EndlessLeaderboard,
                    EndlessPlacementReward, NotEnoughCoins, RewardChest, RewardCardPack, FeaturesUnlock,
                    PlayerLevelUp, CollectibleItemUnlock, Count)

UIMenuSceneNavigation::~UIMenuSceneNavigation() = default;

void UIMenuSceneNavigation::Inject(EventQueueSystem& eventQueueSystem,
                                   ICardPackCohort* cardPackVariantProvider, IRewardOverlay* uiRewardOverlay,
                                   IRewardOverlay* uiRewardOverlaySpecial) {
    _eventQueueSystem = &eventQueueSystem;
    _cardPackVariantProvider = cardPackVariantProvider;
    // Injecting again replaces the overlay subscriptions instead of stacking them. Both overlays
    // feed the same two handlers.
    _overlayConnections.Clear();
    for (IRewardOverlay* overlay : {uiRewardOverlay, uiRewardOverlaySpecial}) {
        if (overlay == nullptr)
            continue;
        _overlayConnections += overlay->OnShown().Connect([this] { OnRewardOverlayShown(); });
        _overlayConnections += overlay->OnRewardClaimed().Connect([this] { OnRewardOverlayClosed(); });
    }
}

void UIMenuSceneNavigation::SetPopup(MenuPopup which, UIBasePopup& popup) {
    // The table holds a bare pointer and does not own the popup, so the popup has to live for as
    // long as requests for it can come.
    _control[Index(which)] = &popup;
    // These events are built at registration and hold this very popup; registering another under
    // the same name replaces them too.
    const auto prepared = [&popup] {
        return std::make_shared<OpenPopupQueueEvent>(popup, EventPriority::Normal);
    };
    if (which == MenuPopup::PlayerLevelUp) {
        // Two events for one popup, because ShowLevelUp needs a second one to queue while the
        // first is still running.
        _openLevelUpQueueEvent = prepared();
        _openNextLevelUpQueueEvent = prepared();
    } else if (which == MenuPopup::DailyRewards)
        _openDailyRewardQueueEvent = prepared();
    else if (which == MenuPopup::PatrolRewards)
        _openPatrolQueueEvent = prepared();
}

void UIMenuSceneNavigation::SetCohortBPopup(MenuPopup which, UIBasePopup& popup) {
    _cohortB[Index(which)] = &popup;
}

UIBasePopup* UIMenuSceneNavigation::ResolvePopup(MenuPopup which) const {
    UIBasePopup* cohortB = _cohortB[Index(which)];
    // All three conditions must hold for the cohort-B copy; otherwise the control entry is
    // returned, which is null if nothing was registered there.
    if (cohortB != nullptr && _cardPackVariantProvider != nullptr && _cardPackVariantProvider->IsCohortB())
        return cohortB;
    return _control[Index(which)];
}

// The lookup for callers that cannot go on without the popup. The null that follows the warning is
// still theirs to handle.
UIBasePopup* UIMenuSceneNavigation::Require(MenuPopup which) const {
    UIBasePopup* popup = ResolvePopup(which);
    if (popup == nullptr)
        log::Warn("[UIMenuSceneNavigation] The menu has no {} popup",
                  boost::describe::enum_to_string(which, "?"));
    return popup;
}

void UIMenuSceneNavigation::OpenMainMenuPanel() {
    if (_parts.mainMenuPanel != nullptr)
        SetActivePanel(*_parts.mainMenuPanel);
}

void UIMenuSceneNavigation::OpenShopPanel(RectTransform* target, bool isAlignToTop) {
    UINavigationController* controller = _parts.menuNavigationController;
    // An empty bar has no first tab to compare with, so the request ends before front() is called.
    if (controller == nullptr || controller->Navigations().empty())
        return;
    // The shop is the bar's first tab.
    const bool wasShown = controller->Focused() == controller->Navigations().front();
    // wasShown is read before this call so that it describes the tab the player came from, not the
    // one just focused.
    controller->FocusPageByIndex(0);
    if (_openShopPage)
        _openShopPage(target, wasShown, isAlignToTop);
}

void UIMenuSceneNavigation::FocusArenaPage() {
    if (_parts.menuNavigationController != nullptr)
        _parts.menuNavigationController->FocusArenaPage();
}

void UIMenuSceneNavigation::OpenTalentInfoPopup(const TalentRuntime& talent) {
    OpenDirect(MenuPopup::TalentInfo);
    // OpenDirect has already warned about a missing popup, so this second lookup uses
    // ResolvePopup, which stays silent.
    if (auto* popup = dynamic_cast<UITalentInfoPopup*>(ResolvePopup(MenuPopup::TalentInfo)))
        popup->Configure(talent);
}

void UIMenuSceneNavigation::OpenTalentDrawPopupImmediate(const TalentRuntime& talent,
                                                         glm::vec2 targetPosition,
                                                         std::function<void()> onLandingCompleted) {
    auto* popup = dynamic_cast<UITalentDrawPopup*>(Require(MenuPopup::TalentDraw));
    if (popup == nullptr)
        return;
    // Configuring comes first, so the popup already holds its talent, landing position and
    // callback when the queue runs it.
    popup->Configure(talent, targetPosition, std::move(onLandingCompleted));
    Immediate(MenuPopup::TalentDraw);
}

void UIMenuSceneNavigation::OpenChestInfoPopup(const ChestData& chestData) {
    if (auto* popup = dynamic_cast<UIChestInfoPopup*>(Require(MenuPopup::ChestInfo))) {
        // Bound before activation, so the popup already holds this chest when it comes on screen.
        popup->SetChest(chestData);
        popup->GetNode().SetActive(true);
    }
}

void UIMenuSceneNavigation::OpenChest(const ChestPurchaseHolder& chestPurchase) {
    if (chestPurchase.chest == nullptr)
        return;
    // Card packs leave before the chest popup is looked up, so a menu without that popup does not
    // warn about it when a pack is opened.
    if (chestPurchase.chest->OpenType() == ChestOpenType::CARD_PACK) {
        OpenCardPack(chestPurchase);
        return;
    }
    auto* popup = dynamic_cast<UIRewardChest*>(Require(MenuPopup::RewardChest));
    if (popup == nullptr)
        return;
    // A popup that is already up is handed the purchase directly; an event would try to open it a
    // second time.
    if (popup->GetNode().IsActiveSelf()) {
        popup->OpenChest(chestPurchase);
        return;
    }
    // The event carries this one purchase, so it is built anew and not kept like the daily
    // reward's. It is never null here, so RunPrepared does not use the popup name.
    RunPrepared(std::make_shared<OpenHeroChestQueueEvent>(*popup, chestPurchase), MenuPopup::RewardChest,
                true);
}

void UIMenuSceneNavigation::OpenCardPack(const ChestPurchaseHolder& chestPurchase) {
    auto* popup = dynamic_cast<UIRewardCardPack*>(Require(MenuPopup::RewardCardPack));
    if (popup == nullptr)
        return;
    // The same split as in OpenChest: a pack opened while the popup is up continues in it, and
    // otherwise the queue runs an event.
    if (popup->GetNode().IsActiveSelf()) {
        popup->OpenCardPack(chestPurchase);
        return;
    }
    RunPrepared(std::make_shared<OpenCardPackQueueEvent>(*popup, chestPurchase), MenuPopup::RewardCardPack,
                true);
}

void UIMenuSceneNavigation::OpenDirect(MenuPopup which) {
    if (UIBasePopup* popup = Require(which))
        popup->OpenPopup();
}

// Shows the popup through its node alone, without the OpenPopup call that OpenDirect makes.
void UIMenuSceneNavigation::Activate(MenuPopup which) {
    if (UIBasePopup* popup = Require(which))
        popup->GetNode().SetActive(true);
}

void UIMenuSceneNavigation::Enqueue(MenuPopup which, EventPriority priority) {
    // The event is tied to the copy the cohort selects now and keeps it even if the variant
    // changes while it waits. Without an injected queue the request is dropped.
    if (UIBasePopup* popup = Require(which); popup != nullptr && _eventQueueSystem != nullptr)
        _eventQueueSystem->Enqueue(std::make_shared<OpenPopupQueueEvent>(*popup, priority));
}

void UIMenuSceneNavigation::Immediate(MenuPopup which) {
    if (UIBasePopup* popup = Require(which); popup != nullptr && _eventQueueSystem != nullptr)
        _eventQueueSystem->ExecuteImmediate(
            std::make_shared<OpenPopupQueueEvent>(*popup, EventPriority::Normal));
}

void UIMenuSceneNavigation::RunPrepared(const std::shared_ptr<IQueueEvent>& event, MenuPopup which,
                                        bool immediate) {
    // A null event means SetPopup has not built one, so Require is called for its warning alone.
    if (event == nullptr) {
        Require(which);
        return;
    }
    if (_eventQueueSystem == nullptr)
        return;
    if (immediate)
        _eventQueueSystem->ExecuteImmediate(event);
    else
        _eventQueueSystem->Enqueue(event);
}

void UIMenuSceneNavigation::ShowLevelUp() {
    // The queue keeps a running event in its list, so the open popup's own event would be refused: the
    // other one waits behind it.
    const UIBasePopup* popup = _control[Index(MenuPopup::PlayerLevelUp)];
    const bool open = popup != nullptr && popup->IsOpen();
    // The two events take turns. The first level-up queues _openLevelUpQueueEvent; another one
    // while that popup is open finds the event still in the queue and takes
    // _openNextLevelUpQueueEvent. Once that second event is the one running, the first is no
    // longer contained and can be queued again.
    const bool firstRuns = open && _eventQueueSystem != nullptr && _openLevelUpQueueEvent != nullptr &&
                           _eventQueueSystem->Contains(*_openLevelUpQueueEvent);
    RunPrepared(firstRuns ? _openNextLevelUpQueueEvent : _openLevelUpQueueEvent, MenuPopup::PlayerLevelUp,
                false);
}

void UIMenuSceneNavigation::ShowFeatureUnlock(FeatureItem& featureItem) {
    std::shared_ptr<IQueueEvent> event =
        _makeFeatureUnlockEvent ? _makeFeatureUnlockEvent(featureItem) : nullptr;
    // Null either because no popup came in through SetFeatureUnlockPopup or because its handle no
    // longer finds a live one.
    if (event == nullptr) {
        Require(MenuPopup::FeaturesUnlock);
        return;
    }
    if (_eventQueueSystem == nullptr)
        return;
    if (featureItem.Data().ForceEventQueueInFront())
        _eventQueueSystem->EnqueueFront(std::move(event));
    else
        _eventQueueSystem->Enqueue(std::move(event));
}
// Shares one stored event with the immediate variant, so repeated requests offer the queue the
// same object.
void UIMenuSceneNavigation::OpenDailyRewardPopup() {
    RunPrepared(_openDailyRewardQueueEvent, MenuPopup::DailyRewards, false);
}
void UIMenuSceneNavigation::OpenDailyRewardPopupImmediate() {
    RunPrepared(_openDailyRewardQueueEvent, MenuPopup::DailyRewards, true);
}
void UIMenuSceneNavigation::OpenPatrolRewardPopupImmediate() {
    RunPrepared(_openPatrolQueueEvent, MenuPopup::PatrolRewards, true);
}

namespace {

template <class TItem>
void OpenControl(UIBasePopup* popup, TItem& item) {
    // The cast tests whether the popup can show this kind of item. A null popup from Require casts
    // to null as well and ends here.
    auto* control = dynamic_cast<ICollectibleControlPopup<TItem>*>(popup);
    if (control == nullptr)
        return;
    control->SetItem(item);
    popup->GetNode().SetActive(true);
}

// Builds the event only when both sides fit: the data must be a TData and the popup must accept
// one. Hero data given to ShowUnitCardItemUnlock fails the first cast, so the caller gets null and
// queues nothing.
template <class TEvent, class TData>
std::shared_ptr<IQueueEvent> MakeUnlockEvent(UIBasePopup* popup, const BaseCollectibleItemData& data,
                                             UIMenuSceneNavigation::OnUnlockClosed onClosed) {
    const auto* typed = dynamic_cast<const TData*>(&data);
    auto* unlock = dynamic_cast<ICollectibleUnlockPopup<TData>*>(popup);
    if (typed == nullptr || unlock == nullptr)
        return nullptr;
    // popup cannot be null here, since a null pointer would have failed the cast to unlock.
    return std::make_shared<TEvent>(*popup, *unlock, *typed, std::move(onClosed));
}

}  // namespace

void UIMenuSceneNavigation::OpenHeroControlPopup(HeroItem& collectibleItem) {
    OpenControl(Require(MenuPopup::HeroControl), collectibleItem);
}

void UIMenuSceneNavigation::OpenUnitCardControlPopup(UnitCardItem& collectibleItem) {
    OpenControl(Require(MenuPopup::UnitCardControl), collectibleItem);
}

void UIMenuSceneNavigation::ShowHeroItemUnlock(const BaseCollectibleItemData& collectibleItemData,
                                               OnUnlockClosed onClosed) {
    auto event = MakeUnlockEvent<OpenHeroUnlockQueueEvent, HeroItemData>(
        Require(MenuPopup::HeroUnlock), collectibleItemData, std::move(onClosed));
    if (event != nullptr && _eventQueueSystem != nullptr)
        _eventQueueSystem->Enqueue(std::move(event));
}

void UIMenuSceneNavigation::ShowUnitCardItemUnlock(const BaseCollectibleItemData& collectibleItemData,
                                                   OnUnlockClosed onClosed) {
    auto event = MakeUnlockEvent<OpenUnitCardUnlockQueueEvent, UnitCardItemData>(
        Require(MenuPopup::UnitCardUnlock), collectibleItemData, std::move(onClosed));
    if (event != nullptr && _eventQueueSystem != nullptr)
        _eventQueueSystem->EnqueueFront(std::move(event));
}

void UIMenuSceneNavigation::ShowInlineUnitCardUnlock(const UnitCardItemData& unitCardItemData,
                                                     OnUnlockClosed onClosed) {
    UIBasePopup* popup = Require(MenuPopup::UnitCardUnlock);
    auto* unlock = dynamic_cast<ICollectibleUnlockPopup<UnitCardItemData>*>(popup);
    if (unlock == nullptr)
        return;
    // The card and callback go in before activation. No event is involved, so the screen appears
    // even while a reward overlay has the queue paused.
    unlock->SetItem(unitCardItemData, std::move(onClosed));
    popup->GetNode().SetActive(true);
}

void UIMenuSceneNavigation::OnRewardOverlayShown() {
    // The flag folds both overlays into one state. A repeated shown signal is ignored, so a single
    // Pause is matched by a single Resume.
    if (_isRewardOverlayShown)
        return;
    _isRewardOverlayShown = true;
    if (_eventQueueSystem != nullptr)
        _eventQueueSystem->Pause();
    if (_parts.menuHeader != nullptr)
        _parts.menuHeader->ShowResourcesOverlay(true);
}

void UIMenuSceneNavigation::OnRewardOverlayClosed() {
    if (!_isRewardOverlayShown)
        return;
    _isRewardOverlayShown = false;
    // The header returns to its normal look before the queue resumes, because a resumed queue may
    // open a popup, and the lifted counters would be drawn above it.
    if (_parts.menuHeader != nullptr)
        _parts.menuHeader->ShowResourcesOverlay(false);
    if (_eventQueueSystem != nullptr)
        _eventQueueSystem->Resume();
}

}  // namespace quorvane
