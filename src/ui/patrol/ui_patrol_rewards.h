/*
 * Declares components that own neither their widgets nor their systems: they take them at
 * construction, mostly as references, which must outlive the component, while optional ones come
 * as pointers. The systems hold the patrol's state; kept here are the connections, which live from
 * enable or show to disable or hide, and a little state about what is on screen.
 */
#pragma once
// The patrol in the menu: the floating button that opens the popup while the feature is unlocked, the
// badge of claimable rewards, the popup with the patrol's time, the hourly rates, what a claim would give
// and the claim button, and the quick patrol's button and uses left.

#include "engine/base/date_time.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "ui/features/ui_feature_floating_button.h"
#include "ui/popups/ui_base_popup.h"

#include <functional>
#include <string>
#include <vector>

namespace quorvane {

class Image;
class IRewardOverlay;
class Node;
class PatrolRewardsSystem;
class PlayerLevelSystem;
class QuickPatrolSystem;
class RectTransform;
class Reward;
class Text;
class UIButtonClick;
class UIMenuSceneNavigation;
class UIRewardFloating;
class UIRewardsFactory;
class VantorAnalyticsEvents;

// "05:07:09", "123:00:00": whole hours of at least two digits, then minutes and seconds.
std::string FormatPatrolTime(TimeSpan duration);

class UIPatrolRewardsAlert : public Component {
  public:
    UIPatrolRewardsAlert(Node& alertMark, PatrolRewardsSystem& patrolRewardsSystem)
        : _alertMark(alertMark), _patrolRewardsSystem(patrolRewardsSystem) {}
    void OnEnabled() override;
    void OnDisabled() override { _statusChanged.Disconnect(); }

  private:
    Node& _alertMark;
    PatrolRewardsSystem& _patrolRewardsSystem;
    Connection _statusChanged;
};

// Supplies the analytics name and the click's action, and leaves the rest to its base.
class UIPatrolRewardsButton final : public UIFeatureFloatingButton {
  public:
    UIPatrolRewardsButton(Parts parts, FeatureItem* featureItem, VantorAnalyticsEvents* analytics,
                          UIMenuSceneNavigation& navigation);
};

// Passive: Construct fills it once, and a changed rate gets a new element, as the popup destroys
// the old ones on each rebuild.
class UIRewardPerHourElement : public Component {
  public:
    UIRewardPerHourElement(Image& itemIcon, Text& itemValue) : _itemIcon(itemIcon), _itemValue(itemValue) {}
    void Construct(const Reward& reward);

  private:
    Image& _itemIcon;
    Text& _itemValue;
};

class UIQuickPatrolButton : public Component {
  public:
    struct Parts {
        UIButtonClick& buttonClick;
        // Gives way to cooldownContainer while every slot is on cooldown, unless use is unlimited.
        Node& buttonObject;
        Image* background = nullptr;
        std::string activeSprite;
        std::string inactiveSprite;
        Text& priceText;
        Image& energyIcon;
        Text& energyCostText;
        Node& rewardedVideoMark;
        Node& skipItMark;
        Node& cooldownContainer;
        Text& cooldownText;
        // Either may be missing; the text is looked at only when the container is there.
        Node* availableCountContainer = nullptr;
        Text* availableCountText = nullptr;
    };
    UIQuickPatrolButton(Parts parts, QuickPatrolSystem& quickPatrolSystem, VantorAnalyticsEvents* analytics)
        : _parts(std::move(parts)),
          _quickPatrolSystem(quickPatrolSystem),
          _vantorAnalyticsEvents(analytics) {}

    void OnEnabled() override;
    void OnDisabled() override;

  private:
    void Refresh();
    void OnClick();

    Parts _parts;
    QuickPatrolSystem& _quickPatrolSystem;
    VantorAnalyticsEvents* _vantorAnalyticsEvents;
    // True while the connections below are in place; the two change together, or the next enable
    // would skip connecting.
    bool _isSubscribed = false;
    Connections _connections;
    // A purchase answered after the button is gone finds this expired.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

class UIQuickPatrolAvailableCount : public Component {
  public:
    UIQuickPatrolAvailableCount(Node& container, Text& countText, QuickPatrolSystem& quickPatrolSystem)
        : _container(container), _countText(countText), _quickPatrolSystem(quickPatrolSystem) {}
    void OnEnabled() override;
    void OnDisabled() override { _statusChanged.Disconnect(); }

  private:
    void Refresh();

    Node& _container;
    Text& _countText;
    QuickPatrolSystem& _quickPatrolSystem;
    Connection _statusChanged;
};

class UIPatrolRewardsPopup final : public UIBasePopup {
  public:
    struct Parts {
        UIButtonClick& closeButton;
        Image* background;
        UIButtonClick& claimButton;
        Image& claimButtonImage;
        std::string claimButtonActiveSprite;
        std::string claimButtonInactiveSprite;
        Text& passTimeValue;
        Node& emptyMark;
        RectTransform& rewardsPerHourContainer;
        // Called once per shown rate with an index from 0. The new element has to be a child of
        // the given parent, since a rebuild removes old elements by destroying that node's
        // children.
        std::function<UIRewardPerHourElement&(Node& parent, int index)> uiRewardPerHourElement;
        int maxRewardsPerHour = 2;
        RectTransform& rewardsResultContainer;
        Text& quickPatrolHint;
        // The hours go in at {0}; a replacement must be a valid fmt format that takes one
        // argument.
        std::string quickPatrolHintFormat = "Collect {0}h rewards via Quick Patrol";
    };
    struct Systems {
        PatrolRewardsSystem& patrol;
        QuickPatrolSystem& quickPatrol;
        PlayerLevelSystem* playerLevel;
        UIRewardFloating* floating;
        const UIRewardsFactory& rewardsFactory;
        IRewardOverlay& rewardOverlay;
    };
    // The base class is built first, so it reads closeButton and background before parts is moved
    // from.
    UIPatrolRewardsPopup(Parts parts, Systems systems)
        : UIBasePopup(parts.closeButton, parts.background), _parts(std::move(parts)), _systems(systems) {}

    // As of the last RefreshResults; 0 before the first show.
    std::size_t RewardElementCount() const { return _rewardElements.size(); }

  protected:
    void OnShow() override;
    void OnHide() override;

  private:
    void RefreshRates();
    void RefreshResults();
    void RefreshTime();
    void OnTimeChanged();
    void Claim();
    void OnOverlayClaimed();

    Parts _parts;
    Systems _systems;
    // Not owned: the nodes sit in the result container and are destroyed at the next
    // RefreshResults, which empties this list first.
    std::vector<Node*> _rewardElements;
    // No real minute is -1, so the first time event after construction rebuilds the results.
    int _lastTimePassMinute = -1;
    // Set by Claim and cleared by the next overlay event, so claims made elsewhere don't close the
    // popup.
    bool _closeOnOverlayClaimed = false;
    Connections _connections;
};

}  // namespace quorvane
