#pragma once
// The popup through which every bought or claimed card pack opens in the menu. It draws every pack of
// the purchase at once through the chest opening's rule (which credits what the draws are worth and
// reports one economy transaction), then plays the presentation: one pack and its card, or one pack
// after another and then a grid of everything received. A new card was kept as pending by its draw; it
// is announced only once the popup closes, one unlock screen after another in draw order, each card
// unlocked as its screen closes. A button buys further packs of the same kind without leaving.
//
// What was drawn was drawn: closing or skipping at any moment only cuts the show short.

#include "core/sound/sound_data.h"
#include "engine/base/handle.h"
#include "engine/scene/component.h"
#include "engine/tween/tween_handle.h"
#include "meta/economy/chest_opening.h"
#include "meta/event_queue/queue_event.h"
#include "ui/popups/ui_base_popup.h"
#include "ui/rewards/ui_reward_chest.h"

#include <glm/vec2.hpp>

#include <functional>
#include <vector>

namespace quorvane {

class CardPackVariantProvider;
class ContentSizeFitter;
class Grid;
class IShownCards;
class Node;
class RectTransform;
class UIButtonClick;
class UICardPackOpenAnimation;
class UICardRevealAnimation;
class UIPurchaseButton;
class UIUnitCardRewardElement;
struct CardPackFlowData;

// One pack and its card: the pack drops and splits, the card comes into view, and a copy shown as
// material turns over into it.
class UIRewardCardPackOpeningAnimation : public Component {
  public:
    struct Parts {
        UIUnitCardRewardElement& rewardElement;
        Node& rewardElementTransform;  // what the turn rotates
        UICardPackOpenAnimation& cardPackOpenAnimation;
        UICardRevealAnimation& cardRevealAnimation;
        SoundData flipSfx;
    };
    UIRewardCardPackOpeningAnimation(Parts parts, const IShownCards& cards) : _parts(parts), _cards(cards) {}

    void OpenCardPack(const ChestRewardDisplayItem& item, RarityType packRarity,
                      std::function<void()> onCompleted);
    void CloseCardPack(std::function<void()> onClosed);
    void ResetView();
    const CardPackFlowData& Flow() const;
    void OnDisabled() override { ResetView(); }

  private:
    void ShowReceivedItem();
    void OnRewardItemShown();
    void PlayFlipAnimation();
    void OnFlipHalfway();
    void InvokeOnCompleted();

    Parts _parts;
    const IShownCards& _cards;
    std::function<void()> _onCompleted;
    TweenHandle _delayForCompleted, _flip;
    ChestRewardItem _currentRewardItem;
    bool _showAsMaterial = false;
};

// Everything one opening received, popping into a grid one after another.
class UICardPackResultView : public Component {
  public:
    struct Parts {
        Node& grid;
        Grid& gridLayoutGroup;
        ContentSizeFitter& contentSizeFitter;
        glm::vec2 cellSize;
        glm::vec2 spacing;
        int columns = 1;
        float topPadding = 0, bottomPadding = 0;
        // A unit card reward element under the grid.
        std::function<UIUnitCardRewardElement&(Node& grid)> createElement;
    };
    UICardPackResultView(Parts parts, const IShownCards& cards) : _parts(std::move(parts)), _cards(cards) {}

    float AppearDelay() const { return _appearDelay; }
    float InitialDelay() const { return _initialDelay; }
    void Construct(const std::vector<ChestRewardDisplayItem>& items, std::function<void()> onAllShown);
    const std::vector<UIUnitCardRewardElement*>& Elements() const { return _resultElements; }
    // Whether the last grid was taller than its parent, and so anchored to the top.
    bool IsGrowMode() const { return _growMode; }
    static float ContentHeight(std::size_t count, int columns, float cellHeight, float spacing, float top,
                               float bottom);

  private:
    Parts _parts;
    const IShownCards& _cards;
    float _appearDelay = 0.2f;
    float _initialDelay = 0.1f;
    std::vector<UIUnitCardRewardElement*> _resultElements;
    bool _growMode = false;
};

class UIRewardCardPackAnimationOne : public Component, public IChestReveal {
  public:
    UIRewardCardPackAnimationOne(UIRewardCardPackOpeningAnimation& opening, Node& more, Node& carryOn)
        : _opening(opening), _moreTransform(more), _continueTransform(carryOn) {}

    void ResetView() override;
    void OpenChest(const std::vector<ChestRewardDisplayItem>& items) override;
    void SetPackRarity(RarityType rarity) { _packRarity = rarity; }
    void OpenCardPack(const ChestRewardDisplayItem& item, RarityType packRarity);
    void OnDisabled() override { ResetView(); }

  private:
    void ShowMoreDrawControls();

    UIRewardCardPackOpeningAnimation& _opening;
    Node& _moreTransform;
    Node& _continueTransform;
    RarityType _packRarity = RarityType::RARE;
};

class UIRewardCardPackAnimationMultiple : public Component, public IChestReveal {
  public:
    struct Parts {
        UIButtonClick& skipButton;
        UIButtonClick& nextButton;
        UICardPackResultView& resultView;
        Node& moreTransform;
        Node& continueTransform;
        Node& resultTransform;
        Node* tutorialTipContainer = nullptr;
        UIRewardCardPackOpeningAnimation& opening;
    };
    explicit UIRewardCardPackAnimationMultiple(Parts parts) : _parts(parts) {}

    void ResetView() override;
    void OpenChest(const std::vector<ChestRewardDisplayItem>& items) override;
    void SetPackRarity(RarityType rarity) { _packRarity = rarity; }
    void OpenCardPack(const std::vector<ChestRewardDisplayItem>& items, RarityType packRarity);
    // The shop tutorial's draw step: the next grid shows the tip once.
    void EnableTutorialTip() { _showTutorialTip = true; }
    void ShowAllReceivedItems();

    void OnEnabled() override;
    void OnDisabled() override;

    int PacksNotStarted() const { return _itemCount; }

  private:
    void StartAnimation();
    void ResetDrawView();
    void NextDrawCheck();
    void OnCardPackClosed();
    void ShowTapToContinue();

    Parts _parts;
    std::vector<ChestRewardDisplayItem> _displayItems;
    RarityType _packRarity = RarityType::RARE;
    int _itemCount = 0;
    TweenHandle _autoAdvanceTween;
    bool _showTutorialTip = false;
    Connections _buttons;
};

class UIRewardCardPack : public UIChestOpeningPopup {
  public:
    struct Parts {
        UIButtonClick& closeButton;
        Image* background = nullptr;
        UIPurchaseButton* secondaryPurchaseButton = nullptr;
        UIRewardCardPackAnimationOne& one;
        UIRewardCardPackAnimationMultiple& multiple;
    };
    // Without a cohort source the player counts as outside cohort A.
    UIRewardCardPack(Parts parts, ChestCards& cards, InventorySystem& inventory, EconomyAnalytics& analytics,
                     IUnitCardUnlockScreens& unlockScreens, const CardPackVariantProvider* cohort = nullptr)
        : UIChestOpeningPopup(parts.closeButton, parts.background, parts.secondaryPurchaseButton, cards,
                              inventory, analytics, unlockScreens, cohort),
          _parts(parts) {}

    void SetCardPack(const ChestData& chest);
    // Also while the popup is up: the show starts again with the new draws.
    void OpenCardPack(const ChestPurchaseHolder& holder);
    void RefreshPurchaseButtons() { RefreshSecondaryPurchase(); }

    RarityType CardPackRarity() const { return _cardPackRarity; }

  protected:
    void Prepare(const ChestData& chest) override { SetCardPack(chest); }
    void Open(const ChestPurchaseHolder& purchase) override { OpenCardPack(purchase); }

  private:
    Parts _parts;
    RarityType _cardPackRarity = RarityType::RARE;
};

class OpenCardPackQueueEvent : public OpenChestPopupQueueEvent {
  public:
    OpenCardPackQueueEvent(UIRewardCardPack& popup, ChestPurchaseHolder chestPurchase)
        : OpenChestPopupQueueEvent(popup, std::move(chestPurchase)) {}
};

}  // namespace quorvane
