#pragma once
// The menu scene's navigator. Besides forwarding, it decides for every popup how it reaches the screen:
// directly (opened with no callback, or its node simply activated), queued (wrapped in a queue event and
// handed to the menu's event queue by priority or at its head), or at once (run outside the queue while
// the queue counts it as running). It picks a popup's cohort-B copy for players of that cohort, on every
// request, and holds the queue while a reward overlay is on screen.
//
// Popups are registered one at a time under their MenuPopup name, as their views are built; an operation
// whose popup has not been registered does nothing and logs a warning.

#include "meta/event_queue/queue_event.h"
#include "ui/menu/ui_base_scene_navigation.h"

#include "engine/base/event.h"
#include "engine/base/handle.h"
#include "ui/popups/unlock_queue_events.h"

#include <glm/vec2.hpp>

#include <array>
#include <functional>
#include <memory>
#include <string>

namespace quorvane {

class BaseCollectibleItemData;
class ChestData;
struct ChestPurchaseHolder;
class EventQueueSystem;
class FeatureItem;
class HeroItem;
class ICardPackCohort;
class IRewardOverlay;
class Node;
class RectTransform;
class TalentRuntime;
class UIBasePopup;
class UIMenuHeader;
class UINavigationController;
class UnitCardItem;
class UnitCardItemData;

enum class MenuPopup {
    StageInfo,
    PurchaseEnergy,
    HeroUnlock,
    UnitCardUnlock,
    HeroControl,
    UnitCardControl,
    ChestInfo,
    DailyRewards,
    PatrolRewards,
    AppReview,
    TalentDraw,
    TalentInfo,
    PurchaseArenaTicket,
    ArenaLeaderboard,
    ArenaPass,
    DailyStreakQuest,
    ActiveCardInfo,
    EndlessMode,
    PurchaseEndlessTicket,
    EndlessLeaderboard,
    EndlessPlacementReward,
    NotEnoughCoins,
    RewardChest,
    RewardCardPack,
    FeaturesUnlock,
    PlayerLevelUp,
    CollectibleItemUnlock,
    Count
};

class UIMenuSceneNavigation : public UIBaseSceneNavigation {
  public:
    struct Parts {
        Node* mainMenuPanel = nullptr;
        UINavigationController* menuNavigationController = nullptr;
        UIMenuHeader* menuHeader = nullptr;
    };

    explicit UIMenuSceneNavigation(Parts parts) : _parts(parts) {}
    ~UIMenuSceneNavigation() override;

    // Overlays may be null while the scene has none.
    void Inject(EventQueueSystem& eventQueueSystem, ICardPackCohort* cardPackVariantProvider,
                IRewardOverlay* uiRewardOverlay, IRewardOverlay* uiRewardOverlaySpecial);

    // The cohort-B copy is optional; without one every player sees the control copy.
    void SetPopup(MenuPopup which, UIBasePopup& popup);
    void SetCohortBPopup(MenuPopup which, UIBasePopup& popup);
    // The feature unlock popup, which is given its feature as it opens.
    template <class Popup>
    void SetFeatureUnlockPopup(Popup& popup) {
        SetPopup(MenuPopup::FeaturesUnlock, popup);
        _makeFeatureUnlockEvent =
            [popup = Handle<Popup>(&popup)](FeatureItem& feature) -> std::shared_ptr<IQueueEvent> {
            if (Popup* alive = popup.Get())
                return std::make_shared<OpenFeatureUnlockQueueEvent>(*alive, feature);
            return nullptr;
        };
    }
    // The copy this player sees now, or null when none is registered.
    UIBasePopup* ResolvePopup(MenuPopup which) const;

    UIMenuHeader* MenuHeader() const { return _parts.menuHeader; }
    UIBasePopup* NotEnoughCoinsPopup() const { return _control[Index(MenuPopup::NotEnoughCoins)]; }
    // The hero card screen's two copies as registered, and the four card popups this player sees now.
    UIBasePopup* ControlHeroControlPopup() const { return _control[Index(MenuPopup::HeroControl)]; }
    UIBasePopup* CohortBHeroControlPopup() const { return _cohortB[Index(MenuPopup::HeroControl)]; }
    UIBasePopup* HeroControlPopup() const { return ResolvePopup(MenuPopup::HeroControl); }
    UIBasePopup* HeroUnlockPopup() const { return ResolvePopup(MenuPopup::HeroUnlock); }
    UIBasePopup* UnitCardUnlockPopup() const { return ResolvePopup(MenuPopup::UnitCardUnlock); }
    UIBasePopup* UnitCardControlPopup() const { return ResolvePopup(MenuPopup::UnitCardControl); }

    // Directly.
    void OpenMainMenuPanel();
    void FocusArenaPage();
    // Focuses the shop page, then has it show the target: scrolled to when the shop was already shown,
    // placed at once otherwise. The page registers how it opens.
    using ShopPageOpener =
        std::function<void(RectTransform* target, bool isScrollToPosition, bool isAlignToTop)>;
    void SetShopPage(ShopPageOpener opener) { _openShopPage = std::move(opener); }
    void OpenShopPanel(RectTransform* target, bool isAlignToTop);
    // Opens the talent information popup, then shows the talent in it.
    void OpenTalentInfoPopup(const TalentRuntime& talent);
    void OpenPurchaseEnergyPopup() { Activate(MenuPopup::PurchaseEnergy); }
    void OpenPurchaseArenaTicketPopup() { Activate(MenuPopup::PurchaseArenaTicket); }
    void OpenArenaLeaderboardPopup() { OpenDirect(MenuPopup::ArenaLeaderboard); }
    void OpenArenaPassPopup() { OpenDirect(MenuPopup::ArenaPass); }
    void OpenDailyStreakQuestPopup() { OpenDirect(MenuPopup::DailyStreakQuest); }
    void OpenPurchaseEndlessTicketPopup() { OpenDirect(MenuPopup::PurchaseEndlessTicket); }
    void OpenEndlessLeaderboardPopup() { OpenDirect(MenuPopup::EndlessLeaderboard); }
    // The drop rates of the chest.
    void OpenChestInfoPopup(const ChestData& chestData);
    // Bound to the card, then shown.
    void OpenHeroControlPopup(HeroItem& collectibleItem);
    void OpenUnitCardControlPopup(UnitCardItem& collectibleItem);

    // Queued.
    void OpenEndlessModePopup() { Enqueue(MenuPopup::EndlessMode, EventPriority::Normal); }
    void OpenEndlessPlacementRewardPopup() {
        Enqueue(MenuPopup::EndlessPlacementReward, EventPriority::Normal);
    }
    void OpenActiveCardInfoPopup() { Enqueue(MenuPopup::ActiveCardInfo, EventPriority::Normal); }
    void OpenAppReviewPopup() { Enqueue(MenuPopup::AppReview, EventPriority::Low); }
    void OpenDailyRewardPopup();
    // While the level-up popup is open, one more waits behind it: a level reward may level up again.
    void ShowLevelUp();
    // At the head of the queue when the feature forces the front, otherwise by priority.
    void ShowFeatureUnlock(FeatureItem& featureItem);
    // The unlock screens; onClosed receives the card's guid. A hero waits behind everything else (LOW);
    // a unit card goes to the head of the queue. Data of another kind shows nothing.
    using OnUnlockClosed = std::function<void(const std::string& guid)>;
    void ShowHeroItemUnlock(const BaseCollectibleItemData& collectibleItemData, OnUnlockClosed onClosed);
    void ShowUnitCardItemUnlock(const BaseCollectibleItemData& collectibleItemData, OnUnlockClosed onClosed);
    // Directly, outside the queue: the unit card's unlock screen bound to the card, then shown.
    void ShowInlineUnitCardUnlock(const UnitCardItemData& unitCardItemData, OnUnlockClosed onClosed);

    // At once.
    // The target is the canvas position the drawn talent lands on.
    void OpenTalentDrawPopupImmediate(const TalentRuntime& talent, glm::vec2 targetPosition,
                                      std::function<void()> onLandingCompleted);
    void OpenStageChestPanel() { Immediate(MenuPopup::StageInfo); }
    void OpenEndlessModePopupImmediate() { Immediate(MenuPopup::EndlessMode); }
    void OpenDailyRewardPopupImmediate();
    void OpenPatrolRewardPopupImmediate();
    // A chest that was paid for, in the card-pack popup for a card pack and the chest popup otherwise; a
    // popup already on screen takes the next opening itself.
    void OpenChest(const ChestPurchaseHolder& chestPurchase);
    void OpenCardPack(const ChestPurchaseHolder& chestPurchase);

    bool IsRewardOverlayShown() const { return _isRewardOverlayShown; }

  private:
    static constexpr std::size_t Index(MenuPopup which) { return static_cast<std::size_t>(which); }
    ShopPageOpener _openShopPage;
    UIBasePopup* Require(MenuPopup which) const;
    void OpenDirect(MenuPopup which);
    void Activate(MenuPopup which);
    void Enqueue(MenuPopup which, EventPriority priority);
    void Immediate(MenuPopup which);
    void RunPrepared(const std::shared_ptr<IQueueEvent>& event, MenuPopup which, bool immediate);
    void OnRewardOverlayShown();
    void OnRewardOverlayClosed();

    Parts _parts;
    EventQueueSystem* _eventQueueSystem = nullptr;
    ICardPackCohort* _cardPackVariantProvider = nullptr;
    std::array<UIBasePopup*, static_cast<std::size_t>(MenuPopup::Count)> _control{};
    std::array<UIBasePopup*, static_cast<std::size_t>(MenuPopup::Count)> _cohortB{};
    bool _isRewardOverlayShown = false;
    // Single events, reused, so that the queue's duplicate check keeps one of each waiting at most.
    std::shared_ptr<IQueueEvent> _openLevelUpQueueEvent, _openDailyRewardQueueEvent, _openPatrolQueueEvent;
    std::shared_ptr<IQueueEvent> _openNextLevelUpQueueEvent;
    std::function<std::shared_ptr<IQueueEvent>(FeatureItem&)> _makeFeatureUnlockEvent;
    Connections _overlayConnections;
};

}  // namespace quorvane
