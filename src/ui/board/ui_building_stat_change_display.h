#pragma once
// The floating texts over a building that announce its changes one after another: each stat change with
// its amount, each new feature and fight-start buff by its title, "LVL UP" for a power-up that rose a
// level, and what a resource building granted. Texts wait in a queue and appear a short pause apart in
// game time, each new one lifting those still rising above it; the round's processing waits until every
// building's display is idle again.

#include "battle/buildings/building_views.h"
#include "battle/run/board_processing.h"
#include "core/values/stat_change.h"
#include "defs/stats/stat_types.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"

#include <boost/describe/class.hpp>
#include "engine/tween/tween_handle.h"

#include <glm/vec3.hpp>

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace quorvane {

class BuildingRepository;
class StatChangeItemPool;
class UIBuildingStatChangeItem;

class UIBuildingStatChangeDisplay : public Component,
                                    public IBuildingStatChangeDisplay,
                                    public IStatChangeDisplay {
  public:
    static constexpr const char* LEVEL_UP_TEXT = "LVL UP";
    // How far each new text lifts the older ones still rising, in canvas units: the height of a text.
    static constexpr float LINE_SPACING = 48.0f;

    UIBuildingStatChangeDisplay() = default;
    UIBuildingStatChangeDisplay(glm::vec3 spawnOffset, float delayBetweenDisplays)
        : _spawnOffset(spawnOffset), _delayBetweenDisplays(delayBetweenDisplays) {}
    ~UIBuildingStatChangeDisplay() override;

    // Raised each time the display becomes idle again.
    Event<>& OnAllAnimationsComplete() override { return _allAnimationsComplete; }

    // Without a pool (or the scene's overlay layer) texts are queued and timed but not drawn.
    void Construct(StatChangeItemPool& itemPool) { _itemPool = &itemPool; }
    void Initialize(BaseBuilding& building) override;
    bool HasQueuedChanges() const override;
    void QueueResourceChange(const std::string& itemTitle, int amount) override;
    void EnqueueResourceChange(const std::string& title, int amount) { QueueResourceChange(title, amount); }

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    // The texts of stat changes, or none when a change shows nothing.
    static std::optional<std::string> UnitStatText(const StatChangeEventArgs<UnitStatType>& change);
    static std::optional<std::string> AbilityStatText(const StatChangeEventArgs<AbilityStatType>& change);

  private:
    void Enqueue(std::string text);
    void ProcessNext();
    void Show(const std::string& text);
    void OnBeforeDestroy();
    void OnLevelChanged();

    glm::vec3 _spawnOffset{0, 0, 0.9f};
    float _delayBetweenDisplays = 0.3f;
    StatChangeItemPool* _itemPool = nullptr;
    Node* _anchor = nullptr;
    BaseBuilding* _building = nullptr;
    std::deque<std::string> _changeQueue;
    // The texts on screen, oldest first.
    std::vector<UIBuildingStatChangeItem*> _shownItems;
    TweenHandle _processRoutine;
    int _activeAnimationsCount = 0;
    bool _isProcessing = false;
    int _lastLevelIndex = 0;
    Event<> _allAnimationsComplete;
    Connections _connections;
    BOOST_DESCRIBE_CLASS(UIBuildingStatChangeDisplay, (Component), (), (),
                         (_spawnOffset, _delayBetweenDisplays))
};

// The displays over a board's buildings that still have texts to show, which the round's processing waits
// out.
std::vector<IStatChangeDisplay*> StatChangeDisplaysWithQueuedChanges(const BuildingRepository& buildings);

}  // namespace quorvane
