#pragma once
// The menu's window onto the daily streak event: the home page's button, shown once the feature is
// unlocked, with a mark while anything can be claimed; and the popup with a tab per day of the current
// week, the chosen day's quests with their progress and claim buttons, the points bar and the time left.
// Everything is read from DailyStreakQuestSystem; the views react to its events and forward claims.

#include "engine/base/date_time.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "ui/popups/ui_base_popup.h"

#include <functional>
#include <string>
#include <vector>

namespace quorvane {

class BaseMetaQuestData;
class BaseMetaQuestProcessor;
class DailyStreakQuestSystem;
class FeatureItem;
class FeatureUnlockSystem;
class Node;
class RectTransform;
class Reward;
class ScrollView;
class Text;
class UIButtonClick;
class UIDailyStreakQuestPopup;
class UIDailyStreakRewardsBar;
class UIMenuHeader;
class UIMenuSceneNavigation;
class UIRewardFloating;

class UIDailyStreakQuestButton : public Component {
  public:
    UIDailyStreakQuestButton(std::string featureGuid, UIButtonClick& buttonClick,
                             FeatureUnlockSystem& features, UIMenuSceneNavigation& navigation);

    void OnEnabled() override;
    void OnDisabled() override { _connections.Clear(); }

  private:
    void ApplyVisibility();

    UIButtonClick& _buttonClick;
    UIMenuSceneNavigation& _navigation;
    FeatureItem* _featureItem = nullptr;
    Node* _visual = nullptr;
    Connections _connections;
};

// Visible exactly while something of the event can be claimed; progress alone does not refresh it.
class UIDailyStreakQuestAlert : public Component {
  public:
    UIDailyStreakQuestAlert(Node& alertMark, DailyStreakQuestSystem& system)
        : _alertMark(alertMark), _system(system) {}

    void OnEnabled() override;
    void OnDisabled() override { _connections.Clear(); }

  private:
    void Refresh();

    Node& _alertMark;
    DailyStreakQuestSystem& _system;
    Connections _connections;
};

class UIDailyStreakDayButton : public Component {
  public:
    struct Parts {
        UIButtonClick& button;
        Text& dayLabel;
        Node& lockedState;
        Node& selectedState;
        Node& alertMark;
    };

    explicit UIDailyStreakDayButton(Parts parts) : _parts(parts) {}

    void Initialize(UIDailyStreakQuestPopup& popup, int dayIndex, DailyStreakQuestSystem& system);
    void UpdateState(bool isUnlocked, bool isSelected);
    void RefreshAlert();

    void OnEnabled() override;
    void OnDisabled() override { _clicked.Disconnect(); }

  private:
    Parts _parts;
    UIDailyStreakQuestPopup* _popup = nullptr;
    DailyStreakQuestSystem* _system = nullptr;
    int _dayIndex = 0;
    bool _isUnlocked = false;
    Connection _clicked;
};

class UIDailyStreakQuestItem : public Component {
  public:
    struct Parts {
        Text& descriptionText;
        RectTransform& rewardsContainer;
        UIButtonClick& claimButton;
        Node& completedState;
        Node& claimableState;
    };
    using CreateReward = std::function<RectTransform&(Node& parent, const Reward& reward)>;

    UIDailyStreakQuestItem(Parts parts, CreateReward createReward, UIRewardFloating& floating)
        : _parts(parts), _createReward(std::move(createReward)), _floating(floating) {}

    void Bind(const BaseMetaQuestData& questData, DailyStreakQuestSystem& system);
    void UpdateDisplay();
    void RefreshDisplay() { UpdateDisplay(); }
    // Ready to claim first, then in progress, then claimed.
    int SortOrder() const;
    const BaseMetaQuestData* QuestData() const { return _questData; }

    void OnEnabled() override;
    void OnDisabled() override;

  private:
    void BuildRewards();
    void Claim();

    Parts _parts;
    CreateReward _createReward;
    UIRewardFloating& _floating;
    DailyStreakQuestSystem* _system = nullptr;
    const BaseMetaQuestData* _questData = nullptr;
    BaseMetaQuestProcessor* _processor = nullptr;
    int _cachedTargetValue = 1;
    std::vector<RectTransform*> _rewardElements;
    Connections _processorConnections;
    Connection _clicked;
};

class UIDailyStreakQuestPopup : public UIBasePopup {
  public:
    struct Parts {
        UIButtonClick& closeButton;
        Image* background;
        Text& timerText;
        std::vector<UIDailyStreakDayButton*> dayButtons;  // enough for the longest week
        // Makes a quest row inside the list.
        std::function<UIDailyStreakQuestItem&(Node& list)> createRow;
        RectTransform& questListContainer;
        ScrollView& questScrollRect;
        UIDailyStreakRewardsBar& rewardsBar;
    };
    static constexpr float ROW_HEIGHT = 190;

    UIDailyStreakQuestPopup(Parts parts, DailyStreakQuestSystem& system, UIMenuHeader* header);

    void SelectDay(int dayIndex);
    int SelectedDayIndex() const { return _selectedDayIndex; }
    const std::vector<UIDailyStreakQuestItem*>& QuestItems() const { return _questItems; }
    // "Event Ends: 3d 4h", or in the last day "Event Ends: 5h 12m".
    static std::string TimerText(TimeSpan timeLeft);

    void Update(float deltaTime) override;

  protected:
    void OnShow() override;
    void OnHide() override;

  private:
    void RefreshDayButtons();
    void RebuildRows();
    void SortRows();
    void DestroyRows();
    void RefreshRows();
    void OnEventStateChanged();
    void UpdateTimer();
    void ScrollToTop();

    Parts _parts;
    DailyStreakQuestSystem& _system;
    UIMenuHeader* _header;
    std::vector<UIDailyStreakQuestItem*> _questItems;
    int _selectedDayIndex = 0;
    bool _isInitialized = false;
    Connections _connections;
};

}  // namespace quorvane
