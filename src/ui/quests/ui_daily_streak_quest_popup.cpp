/*
 * Drives the daily streak event's menu button, its alert mark and the popup that opens from it.
 * The popup is the hub: showing it connects to the quest system, picks the current day and builds
 * one row per quest, and hiding it drops both the connections and the rows. Day tabs call back
 * into SelectDay, while each row follows its own quest processor and sends claims straight to the
 * system. The system's events then come back as a light refresh of the existing rows or as a full
 * rebuild.
 */
#include "ui/quests/ui_daily_streak_quest_popup.h"

#include "core/formats/text_colors.h"
#include "engine/scene/node.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "meta/features/feature_item.h"
#include "meta/features/feature_unlock_system.h"
#include "meta/quests/daily_streak_quest_system.h"
#include "meta/quests/meta_quest_data.h"
#include "meta/quests/meta_quest_processor.h"
#include "ui/kit/ui_button_click.h"
#include "ui/menu/ui_menu_header.h"
#include "ui/menu/ui_menu_scene_navigation.h"
#include "ui/quests/ui_daily_streak_rewards_bar.h"
#include "ui/rewards/ui_reward_floating.h"

#include <fmt/format.h>

#include <algorithm>

namespace quorvane {

UIDailyStreakQuestButton::UIDailyStreakQuestButton(std::string featureGuid, UIButtonClick& buttonClick,
                                                   FeatureUnlockSystem& features,
                                                   UIMenuSceneNavigation& navigation)
    : _buttonClick(buttonClick),
      _navigation(navigation),
      _featureItem(features.GetFeatureItem(featureGuid)) {}

// Without a feature item nothing is connected, so the button ignores clicks and its visibility is
// left as it was.
void UIDailyStreakQuestButton::OnEnabled() {
    if (_featureItem == nullptr)
        return;
    _connections += _buttonClick.OnClick().Connect([this] { _navigation.OpenDailyStreakQuestPopup(); });
    _connections +=
        _featureItem->OnFeatureItemStatusChanged.Connect([this](const FeatureItem&) { ApplyVisibility(); });
    ApplyVisibility();
}

void UIDailyStreakQuestButton::ApplyVisibility() {
    // The button stays on its holder, which shows it exactly while the feature is unlocked.
    _buttonClick.GetNode().SetActive(_featureItem->IsUnlocked());
}

// Refreshes once after connecting, which catches claims and event changes that happened while the
// component was disabled.
void UIDailyStreakQuestAlert::OnEnabled() {
    _connections += _system.OnQuestCompleted.Connect([this] { Refresh(); });
    _connections += _system.OnMilestoneClaimed.Connect([this] { Refresh(); });
    _connections += _system.OnEventStateChanged.Connect([this] { Refresh(); });
    Refresh();
}

void UIDailyStreakQuestAlert::Refresh() {
    _alertMark.SetActive(_system.HasAnyClaimable());
}

// Stores what UpdateState and the click handler rely on; until it runs, UpdateState hides the tab
// because _system is null. Indexes count from zero and labels from one, so index 0 reads "1".
void UIDailyStreakDayButton::Initialize(UIDailyStreakQuestPopup& popup, int dayIndex,
                                        DailyStreakQuestSystem& system) {
    _popup = &popup;
    _dayIndex = dayIndex;
    _system = &system;
    _parts.dayLabel.SetText(std::to_string(dayIndex + 1));
}

void UIDailyStreakDayButton::OnEnabled() {
    _clicked = _parts.button.OnClick().Connect([this] {
        if (_isUnlocked && _popup != nullptr)
            _popup->SelectDay(_dayIndex);
    });
}

// The unlocked flag is stored first because both the click handler and RefreshAlert read it later.
// Tabs past the week's length are hidden: with seven tabs and a DayCount of 5, indexes 5 and 6
// disappear.
void UIDailyStreakDayButton::UpdateState(bool isUnlocked, bool isSelected) {
    _isUnlocked = isUnlocked;
    const bool inWeek = _system != nullptr && _dayIndex < _system->DayCount();
    GetNode().SetActive(inWeek);
    if (!inWeek)
        return;
    _parts.lockedState.SetActive(!isUnlocked);
    _parts.selectedState.SetActive(isSelected);
    _parts.button.SetActionable(isUnlocked);
    RefreshAlert();
}

void UIDailyStreakDayButton::RefreshAlert() {
    _parts.alertMark.SetActive(_system != nullptr && _isUnlocked && _system->HasDayClaimableQuest(_dayIndex));
}

void UIDailyStreakQuestItem::OnEnabled() {
    _clicked = _parts.claimButton.OnClick().Connect([this] { Claim(); });
}

void UIDailyStreakQuestItem::OnDisabled() {
    _clicked.Disconnect();
    _processorConnections.Clear();
}

// Can be called again for another quest: the old processor's connections go first, so it can no
// longer redraw this row. The row keeps a pointer to questData, which must therefore outlive the
// binding.
void UIDailyStreakQuestItem::Bind(const BaseMetaQuestData& questData, DailyStreakQuestSystem& system) {
    _processorConnections.Clear();
    _questData = &questData;
    _system = &system;
    _processor = system.GetProcessor(questData);
    // A claimed quest has no processor left; its row shows the quest's own target.
    _cachedTargetValue = _processor != nullptr ? _processor->TargetValue() : questData.Target();
    _parts.rewardsContainer.GetNode().SetActive(true);
    if (_processor != nullptr) {
        _processorConnections += _processor->OnProgressChanged.Connect([this](float) { UpdateDisplay(); });
        _processorConnections += _processor->OnCompleted.Connect([this] { UpdateDisplay(); });
    }
    BuildRewards();
    UpdateDisplay();
}

void UIDailyStreakQuestItem::BuildRewards() {
    Node& container = _parts.rewardsContainer.GetNode();
    // Counts down from the last child, so the indexes still to visit stay valid even if a
    // destroyed child leaves the container at once.
    for (int i = static_cast<int>(container.ChildCount()) - 1; i >= 0; --i)
        container.Child(static_cast<std::size_t>(i)).Destroy();
    // These pointers refer to the children just destroyed; Claim would otherwise read a dead
    // element.
    _rewardElements.clear();
    for (const auto& reward : ToRewards(_questData->Rewards()))
        _rewardElements.push_back(&_createReward(container, *reward));
}

void UIDailyStreakQuestItem::UpdateDisplay() {
    if (_system == nullptr || _questData == nullptr)
        return;
    // A claim ends the quest's processor; the row then counts as having none.
    if (_processor != nullptr && _system->GetProcessor(*_questData) != _processor) {
        _processor = nullptr;
        _processorConnections.Clear();
    }
    const bool claimed = _system->IsQuestCompleted(*_questData);
    const bool ready = _system->IsQuestReadyToClaim(*_questData);
    // Once the processor is gone, the target remembered by Bind keeps the row's numbers steady.
    const int target = _processor != nullptr ? _processor->TargetValue() : _cachedTargetValue;
    // Progress is capped at the target, so 7 of 5 reads (5/5). A claimed quest shows its full
    // target, and an unclaimed one without a processor shows 0.
    const int current =
        claimed ? target : std::min(_processor != nullptr ? _processor->CurrentValue() : 0, target);
    std::string currentText = std::to_string(current);
    if (!claimed && current < target)
        currentText = ToRedColor(currentText);
    _parts.descriptionText.SetText(fmt::format("{} ({}/{})", _questData->Description(), currentText, target));
    _parts.completedState.SetActive(claimed);
    _parts.claimableState.SetActive(ready);
    _parts.claimButton.GetNode().SetActive(ready);
}

int UIDailyStreakQuestItem::SortOrder() const {
    if (_system == nullptr || _questData == nullptr)
        return 1;
    if (_system->IsQuestReadyToClaim(*_questData))
        return 0;
    return _system->IsQuestCompleted(*_questData) ? 2 : 1;
}

// Checks readiness again at the click, so a press on a quest that is no longer ready does nothing.
// The rewards fly from the first reward's "Icon" child, else from that reward's element, else from
// the whole container. The source is set before ClaimQuest so that it is in place for whatever the
// claim triggers.
void UIDailyStreakQuestItem::Claim() {
    if (_system == nullptr || _questData == nullptr || !_system->IsQuestReadyToClaim(*_questData))
        return;
    RectTransform* source = _rewardElements.empty() ? &_parts.rewardsContainer : _rewardElements.front();
    if (Node* icon = _rewardElements.empty() ? nullptr : source->GetNode().Find("Icon"))
        source = icon->GetComponent<RectTransform>();
    _floating.SetSingleSourceContainer(source, source->Size().x);
    _system->ClaimQuest(*_questData);
}

// The base class is initialized before _parts, so closeButton and background are read before parts
// is moved from.
UIDailyStreakQuestPopup::UIDailyStreakQuestPopup(Parts parts, DailyStreakQuestSystem& system,
                                                 UIMenuHeader* header)
    : UIBasePopup(parts.closeButton, parts.background),
      _parts(std::move(parts)),
      _system(system),
      _header(header) {}

// Switches format at 24 total hours: 76 hours left gives "3d 4h", while 23 hours 59 minutes gives
// "23h 59m".
std::string UIDailyStreakQuestPopup::TimerText(TimeSpan timeLeft) {
    if (timeLeft.TotalHours() >= 24)
        return fmt::format("Event Ends: {}d {}h", timeLeft.Days(), timeLeft.Hours());
    return fmt::format("Event Ends: {}h {}m", timeLeft.Hours(), timeLeft.Minutes());
}

void UIDailyStreakQuestPopup::OnShow() {
    UIBasePopup::OnShow();
    if (!_isInitialized) {
        _isInitialized = true;
        for (std::size_t i = 0; i < _parts.dayButtons.size(); ++i)
            _parts.dayButtons[i]->Initialize(*this, static_cast<int>(i), _system);
    }
    if (_header != nullptr)
        _header->ShowResourcesOverlay(true);
    // Has to come before SelectDay, because Bind asks the system for each quest's processor while
    // the rows are built.
    _system.ActivateNewlyUnlockedProcessors();
    _connections += _system.OnQuestCompleted.Connect([this] { RefreshRows(); });
    _connections += _system.OnEventStateChanged.Connect([this] { OnEventStateChanged(); });
    _parts.rewardsBar.Initialize(_system);
    SelectDay(_system.CurrentDayIndex());
    // SelectDay returns early when the day is locked, so the tabs are refreshed here regardless.
    RefreshDayButtons();
    UpdateTimer();
}

// Undoes OnShow, so a reopened popup does not connect twice. Emptying the row list also matters:
// it lets SelectDay rebuild the same day on the next show.
void UIDailyStreakQuestPopup::OnHide() {
    UIBasePopup::OnHide();
    if (_header != nullptr)
        _header->ShowResourcesOverlay(false);
    _connections.Clear();
    _parts.rewardsBar.Dispose();
    DestroyRows();
}

void UIDailyStreakQuestPopup::Update(float) {
    UpdateTimer();
}

void UIDailyStreakQuestPopup::SelectDay(int dayIndex) {
    if (!_system.IsDayUnlocked(dayIndex))
        return;
    // Choosing the open day again keeps its rows and scroll position. An empty list passes
    // through, as on the first show, where _selectedDayIndex is already 0.
    if (dayIndex == _selectedDayIndex && !_questItems.empty())
        return;
    _selectedDayIndex = dayIndex;
    RefreshDayButtons();
    RebuildRows();
    ScrollToTop();
}

void UIDailyStreakQuestPopup::RefreshDayButtons() {
    for (std::size_t i = 0; i < _parts.dayButtons.size(); ++i) {
        const int day = static_cast<int>(i);
        _parts.dayButtons[i]->UpdateState(_system.IsDayUnlocked(day), day == _selectedDayIndex);
    }
}

// Null quests are skipped, so the row count can be lower than the day's quest count. Sorting
// happens only here, after each row is bound, since SortOrder needs the bound quest.
void UIDailyStreakQuestPopup::RebuildRows() {
    DestroyRows();
    for (const auto& quest : _system.GetQuestsForDay(_selectedDayIndex)) {
        if (quest == nullptr)
            continue;
        UIDailyStreakQuestItem& row = _parts.createRow(_parts.questListContainer.GetNode());
        row.Bind(*quest, _system);
        _questItems.push_back(&row);
    }
    SortRows();
}

void UIDailyStreakQuestPopup::SortRows() {
    // The stable sort keeps the system's order within a group: orders 1, 2, 0, 1 become 0, 1, 1, 2
    // with both 1s in their given sequence.
    std::stable_sort(_questItems.begin(), _questItems.end(),
                     [](const UIDailyStreakQuestItem* a, const UIDailyStreakQuestItem* b) {
                         return a->SortOrder() < b->SortOrder();
                     });
    for (std::size_t i = 0; i < _questItems.size(); ++i) {
        Node& row = _questItems[i]->GetNode();
        row.SetSiblingIndex(static_cast<int>(i));
        // Rows are placed by hand, stretched across the list and hung from its top edge. With
        // ROW_HEIGHT 190, the third row sits at -380, and four rows make the list 760 high.
        RectOf(*_questItems[i])
            .SetAnchors({0, 1}, {1, 1})
            .SetPivot({0.5f, 1})
            .SetSizeDelta({0, ROW_HEIGHT})
            .SetAnchoredPosition({0, -ROW_HEIGHT * static_cast<float>(i)});
    }
    _parts.questListContainer.SetSizeDelta(
        {_parts.questListContainer.SizeDelta().x, ROW_HEIGHT * static_cast<float>(_questItems.size())});
}

void UIDailyStreakQuestPopup::DestroyRows() {
    for (UIDailyStreakQuestItem* row : _questItems) {
        row->GetNode().SetActive(false);
        row->GetNode().Destroy();
    }
    _questItems.clear();
    // Also removes children of the list that are not tracked in _questItems.
    Node& list = _parts.questListContainer.GetNode();
    for (int i = static_cast<int>(list.ChildCount()) - 1; i >= 0; --i)
        list.Child(static_cast<std::size_t>(i)).Destroy();
}

// Updates rows in place without sorting, so a quest just claimed keeps its position until the next
// rebuild.
void UIDailyStreakQuestPopup::RefreshRows() {
    for (UIDailyStreakQuestItem* row : _questItems)
        row->UpdateDisplay();
    for (UIDailyStreakDayButton* day : _parts.dayButtons)
        day->RefreshAlert();
}

// Sets the day directly instead of calling SelectDay, which would return early if the index were
// unchanged and leave the old rows up. The index must be set first, as the tabs and rows are both
// built from it.
void UIDailyStreakQuestPopup::OnEventStateChanged() {
    _selectedDayIndex = _system.CurrentDayIndex();
    RefreshDayButtons();
    RebuildRows();
    UpdateTimer();
    ScrollToTop();
}

void UIDailyStreakQuestPopup::UpdateTimer() {
    _parts.timerText.SetText(TimerText(_system.GetTimeUntilEventEnd()));
}

void UIDailyStreakQuestPopup::ScrollToTop() {
    _parts.questScrollRect.SetNormalizedPosition({0, 1});
}

}  // namespace quorvane
