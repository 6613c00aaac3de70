/*
 * Turns a building's changes into short texts and shows them one by one above it. Initialize
 * subscribes to the building's stats, level and buffs; the handlers build a text and pass it to
 * Enqueue, and ProcessNext takes one text at a time, hands it to Show and schedules itself again
 * after the delay. Show borrows an item from the pool and returns it when its animation ends. The
 * queue, the processing flag and the count of running animations together tell whether the display
 * is busy, and others wait on that answer, so every path that ends work must leave all three
 * correct.
 */
#include "ui/board/ui_building_stat_change_display.h"

#include "battle/abilities/shared_ability.h"
#include "battle/buildings/base_building.h"
#include "battle/buildings/bonuses/fight_start_buff_tracker.h"
#include "battle/buildings/building_stat_display_collector.h"
#include "battle/units/shared_unit.h"
#include "core/formats/number_format.h"
#include "defs/buildings/base_building_data.h"
#include "defs/buildings/effect_modules.h"
#include "defs/stats/stat_descriptions.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_runner.h"
#include "engine/widgets/rect_transform.h"
#include "ui/board/building_overlay_canvas.h"
#include "ui/board/stat_change_item_pool.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace quorvane {
namespace {

// Only 0 and the tiniest subnormal values count as no change.
bool ApproximatelyZero(float delta) {
    const float magnitude = std::abs(delta);
    // For ordinary values the first limit is a millionth of the value itself and can't exceed it:
    // 0.001 is compared with 0.000000001 and counts as a change. Only the fixed subnormal limit
    // can make this true.
    return magnitude < std::max(1e-6f * magnitude, std::numeric_limits<float>::denorm_min() * 8);
}

template <class StatKey>
std::optional<std::string> StatText(const StatChangeEventArgs<StatKey>& change) {
    // Features are settled before the delta is looked at, so a feature is announced by its title
    // whatever its delta, and one without a title shows nothing.
    if (IsFeatureStat(change.StatType())) {
        const std::optional<std::string_view> title = GetFeatureTitle(change.StatType());
        if (!title)
            return std::nullopt;
        return "+ " + std::string(*title);
    }
    const float delta = change.Delta();
    if (ApproximatelyZero(delta))
        return std::nullopt;
    // An added amount is shown as it is. Every other change type is taken as a fraction and shown
    // in percent, so a delta of 0.15 is formatted as 15 with "+" before it and "%" after it.
    if (change.ChangeType() == StatChangeType::ADD)
        return change.Title() + ": " + (delta >= 0 ? "+" : "") + FormatStat(delta);
    const float percent = delta * 100;
    return change.Title() + ": " + (percent >= 0 ? "+" : "") + FormatStat(percent) + "%";
}

}  // namespace

UIBuildingStatChangeDisplay::~UIBuildingStatChangeDisplay() = default;

std::optional<std::string> UIBuildingStatChangeDisplay::UnitStatText(
    const StatChangeEventArgs<UnitStatType>& change) {
    return StatText(change);
}

std::optional<std::string> UIBuildingStatChangeDisplay::AbilityStatText(
    const StatChangeEventArgs<AbilityStatType>& change) {
    return StatText(change);
}

void UIBuildingStatChangeDisplay::OnCreated() {
    if (const auto* overlay = GetScene().Service<BuildingOverlayCanvas>()) {
        // A pool given earlier through Construct is kept; the overlay's own is only the fallback.
        if (_itemPool == nullptr)
            _itemPool = &overlay->ItemPool();
        _anchor = &overlay->AddPinned("UIBuildingStatChangeDisplay", GetNode(), _spawnOffset);
    }
}

void UIBuildingStatChangeDisplay::OnEnabled() {
    if (_anchor != nullptr)
        _anchor->SetActive(true);
}

// Only the anchor is hidden; the queue and the count of animations are left as they are.
void UIBuildingStatChangeDisplay::OnDisabled() {
    if (_anchor != nullptr)
        _anchor->SetActive(false);
}

void UIBuildingStatChangeDisplay::OnDestroyed() {
    // This runs before the anchor goes, so no pending call or subscription can start another text
    // on it.
    OnBeforeDestroy();
    // Texts still flying go with the anchor: the pool holds only idle ones.
    if (_anchor != nullptr)
        _anchor->Destroy();
    _anchor = nullptr;
}

void UIBuildingStatChangeDisplay::Initialize(BaseBuilding& building) {
    // Dropping the old subscriptions lets the display be bound again without announcing each
    // change twice.
    _connections.Clear();
    _building = &building;
    BuildingRuntime& runtime = building.Runtime();
    // Taking the current level as the starting point means that levels gained earlier aren't
    // announced.
    _lastLevelIndex = runtime.LevelIndex();
    _connections.Add(building.OnBeforeDestroy.Connect([this](BaseBuilding&) { OnBeforeDestroy(); }));
    _connections.Add(runtime.OnLevelChanged.Connect([this] { OnLevelChanged(); }));
    _connections.Add(
        runtime.TowerStats().OnStatChanged.Connect([this](const StatChangeEventArgs<UnitStatType>& change) {
            if (std::optional<std::string> text = UnitStatText(change))
                Enqueue(std::move(*text));
        }));
    _connections.Add(runtime.FightStartBuffTracker().OnBuffAdded.Connect(
        [this](BuildingRuntime&, const FightStartBuffTracker::Buff& buff) { Enqueue("+ " + buff.Title()); }));
    // Not every building has a shared unit or a main ability, so each is followed only if it
    // exists at this moment.
    if (SharedUnit* unit = runtime.SharedUnit())
        _connections.Add(
            unit->UnitStats().OnStatChanged.Connect([this](const StatChangeEventArgs<UnitStatType>& change) {
                if (std::optional<std::string> text = UnitStatText(change))
                    Enqueue(std::move(*text));
            }));
    if (SharedAbility* ability = runtime.GetAbility(AbilityTargetType::MAIN))
        _connections.Add(ability->AbilityStats().OnStatChanged.Connect(
            [this](const StatChangeEventArgs<AbilityStatType>& change) {
                if (std::optional<std::string> text = AbilityStatText(change))
                    Enqueue(std::move(*text));
            }));
}

bool UIBuildingStatChangeDisplay::HasQueuedChanges() const {
    // The processing flag stays up for one delay after the last text, and an animation may outlast
    // that delay, so an empty queue alone doesn't mean idle.
    return !_changeQueue.empty() || _isProcessing || _activeAnimationsCount > 0;
}

void UIBuildingStatChangeDisplay::QueueResourceChange(const std::string& itemTitle, int amount) {
    // Only the plus sign is added by hand, since a negative number prints its own minus: 5 of
    // "Wood" gives "Wood: +5" and -2 gives "Wood: -2". Zero is not announced.
    if (amount != 0)
        Enqueue(fmt::format("{0}: {1}{2}", itemTitle, amount > 0 ? "+" : "", amount));
}

void UIBuildingStatChangeDisplay::OnLevelChanged() {
    const int level = _building->Runtime().LevelIndex();
    // _lastLevelIndex holds the highest level seen since Initialize. A drop doesn't lower it, so
    // climbing back to a level already reached announces nothing.
    if (level <= _lastLevelIndex)
        return;
    _lastLevelIndex = level;
    if (_building->BuildingData().BuildingType() == BuildingType::POWER_UP)
        Enqueue(LEVEL_UP_TEXT);
}

void UIBuildingStatChangeDisplay::Enqueue(std::string text) {
    _changeQueue.push_back(std::move(text));
    // While a text's delay is running, the scheduled ProcessNext will pick this one up; calling it
    // here would skip the pause.
    if (!_isProcessing)
        ProcessNext();
}

void UIBuildingStatChangeDisplay::ProcessNext() {
    // The delayed call that led here has done its work, so its handle is let go.
    _processRoutine = nullptr;
    if (_changeQueue.empty()) {
        _isProcessing = false;
        // The last animation may still be running, in which case its end callback in Show raises
        // the event instead.
        if (!HasQueuedChanges())
            _allAnimationsComplete();
        return;
    }
    _isProcessing = true;
    const std::string text = std::move(_changeQueue.front());
    _changeQueue.pop_front();
    Show(text);
    auto* tweens = GetScene().Service<TweenRunner>();
    // Without a tween runner nothing would call ProcessNext again, and a flag left up would make
    // the display look busy for good.
    if (tweens == nullptr) {
        _changeQueue.clear();
        _isProcessing = false;
        return;
    }
    _processRoutine = tweens->DelayedCall(
        _delayBetweenDisplays, [this] { ProcessNext(); }, false, this);
}

void UIBuildingStatChangeDisplay::Show(const std::string& text) {
    // Leaving before the count is raised matters: no animation will run to lower it again.
    if (_itemPool == nullptr || _anchor == nullptr)
        return;
    UIBuildingStatChangeItem* item = _itemPool->Get();
    Node& node = item->GetNode();
    // Under the anchor the text follows the building and is hidden or destroyed together with it.
    node.SetParent(_anchor);
    node.SetLocalRotation(glm::quat(1, 0, 0, 0));
    ++_activeAnimationsCount;
    // Every text rises along the same slowing curve, so an older one would be caught up by the next:
    // each new text pushes those above it a line higher.
    for (UIBuildingStatChangeItem* shown : _shownItems)
        shown->Lift(LINE_SPACING);
    // Added after the loop so that the new text isn't lifted itself. With three texts up, the
    // oldest has been lifted twice, by 96 units in all, the second once by 48 and the newest not
    // at all.
    _shownItems.push_back(item);
    item->SetStatChange(text);
    item->RunAnimation(glm::vec3(0.0f), [this, item] {
        // The item leaves the list before it returns to the pool; otherwise a later Show would
        // lift an item that is idle or in use elsewhere.
        std::erase(_shownItems, item);
        _itemPool->Release(item);
        // OnBeforeDestroy sets the count to 0 outright, so the floor keeps a callback arriving
        // after that from making it negative.
        _activeAnimationsCount = std::max(0, _activeAnimationsCount - 1);
        if (!HasQueuedChanges())
            _allAnimationsComplete();
    });
}

// Reached from the building's own event and from OnDestroyed, so it may run twice; the second run
// finds nothing left to clear. The delayed call captures this object and must be killed here.
// Waiters are not notified, as _allAnimationsComplete isn't raised.
void UIBuildingStatChangeDisplay::OnBeforeDestroy() {
    _processRoutine.Kill();
    _changeQueue.clear();
    _isProcessing = false;
    _activeAnimationsCount = 0;
    _shownItems.clear();
    _connections.Clear();
}

// The two display interfaces are separate bases, so the dynamic_cast crosses from one to the other
// through the object's real type. The returned pointers don't own the displays.
std::vector<IStatChangeDisplay*> StatChangeDisplaysWithQueuedChanges(const BuildingRepository& buildings) {
    std::vector<IStatChangeDisplay*> displays;
    for (IBuildingStatChangeDisplay* display :
         BuildingStatDisplayCollector::CollectDisplaysWithPendingChanges(buildings))
        // Another kind of display has no end to wait for.
        if (auto* awaited = dynamic_cast<IStatChangeDisplay*>(display))
            displays.push_back(awaited);
    return displays;
}

}  // namespace quorvane
