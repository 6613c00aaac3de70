/*
 * Three components watch one DailyRewardsSystem: the alert mark, a day slot and the popup. None
 * keeps a copy of the day, the week or the cooldown; they read the system again when they are
 * turned on and when it signals a change. Their connections last from enabling to disabling, or
 * from show to hide, and the system must outlive them. The popup is the one that changes state, by
 * claiming; the others follow through the system's events.
 */
#pragma once
// The daily login rewards in the menu: the floating button that opens the popup while the feature is
// unlocked, the badge of a claimable day, the popup with its seven day slots, the claim and the
// double-claim buttons, and the countdown to the next day while the day's reward is claimed.

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "ui/features/ui_feature_floating_button.h"
#include "ui/popups/ui_base_popup.h"

#include <functional>
#include <string>
#include <vector>

namespace quorvane {

class DailyRewardsSystem;
class FeatureItem;
class FeatureItemData;
class Image;
class IRewardOverlay;
class Node;
class RectTransform;
class Text;
class UIButtonClick;
class UIMenuSceneNavigation;
class UIRewardFloating;
class UIRewardedVideoButton;
class UIRewardsFactory;
class VantorAnalyticsEvents;

class UIDailyRewardsAlert : public Component {
  public:
    UIDailyRewardsAlert(Node& alertMark, DailyRewardsSystem& dailyRewardsSystem)
        : _alertMark(alertMark), _dailyRewardsSystem(dailyRewardsSystem) {}
    void OnEnabled() override;
    void OnDisabled() override { _statusChanged.Disconnect(); }

  private:
    void Refresh();

    Node& _alertMark;
    DailyRewardsSystem& _dailyRewardsSystem;
    Connection _statusChanged;
};

// Adds no state or behaviour beyond its base; the constructor fixes the base's name and click
// action.
class UIDailyRewardsButton final : public UIFeatureFloatingButton {
  public:
    UIDailyRewardsButton(Parts parts, FeatureItem* featureItem, VantorAnalyticsEvents* analytics,
                         UIMenuSceneNavigation& navigation);
};

class UIDailyRewardSlot : public Component {
  public:
    struct Parts {
        // Zero-based, and compared directly with the system's current day.
        int slotIndex;
        Text& dayValue;
        RectTransform& rewardContainer;
        RectTransform& sourceContainer;
        Node& backgroundRewardedDay;
        Node& markRewardedDay;
        Node& markCurrentDay;
        Node& backgroundReadyDay;
        // Applies to elements that have a UIRewardElement component; others keep their background.
        bool hideBackground = true;
    };
    UIDailyRewardSlot(Parts parts, DailyRewardsSystem& system, UIRewardFloating* floating,
                      const UIRewardsFactory& rewardsFactory)
        : _parts(parts), _system(system), _floating(floating), _rewardsFactory(rewardsFactory) {}

    int SlotIndex() const { return _parts.slotIndex; }
    std::size_t RewardElementCount() const { return _rewardElements.size(); }

    void OnEnabled() override;
    void OnDisabled() override;

  private:
    void BuildRewards();
    void ClearRewards();
    void RefreshState(bool isCooldown);

    Parts _parts;
    DailyRewardsSystem& _system;
    // May be null; then the ready slot registers no source for floating rewards.
    UIRewardFloating* _floating;
    const UIRewardsFactory& _rewardsFactory;
    // Nodes this slot created and must destroy; empty while it is disabled.
    std::vector<Node*> _rewardElements;
    Connections _connections;
};

class UIDailyRewardsPopup final : public UIBasePopup {
  public:
    struct Parts {
        UIButtonClick& closeButton;
        // A pointer, unlike the other parts, and handed to the base popup along with the close
        // button.
        Image* background;
        Node& buttonsContainer;
        UIButtonClick& claimButton;
        // The node around the double button, switched off on a day with a hero.
        Node& doubleRewardButtonObject;
        UIRewardedVideoButton& doubleRewardButton;
        Node& cooldownContainer;
        Text& cooldownText;
        // This and `regularDay7Slot` stand in for each other: SetupView turns on exactly one of
        // them.
        Node& firstWeekSpecialDay;
        Node& regularDay7Slot;
    };
    UIDailyRewardsPopup(Parts parts, DailyRewardsSystem& system, IRewardOverlay& rewardOverlay);

  protected:
    void OnShow() override;
    void OnHide() override;

  private:
    void SetupView();
    void RefreshCooldownView(bool isCooldown);
    void RefreshCooldownText();
    void Claim();
    void OnDoubleRewardCompleted(bool success);

    Parts _parts;
    DailyRewardsSystem& _system;
    IRewardOverlay& _rewardOverlay;
    Connections _connections;
};

}  // namespace quorvane
