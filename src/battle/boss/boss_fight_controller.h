#pragma once
// The presentation of a boss fight: while any boss handed over by the enemy spawner lives, the boss music
// plays in place of the music before it and the boss bar shows the bosses' combined health against the sum
// of their maximums at hand-over. Bosses handed over during a fight join it. When the last one dies the
// earlier music returns, the bar hides and OnBossDefeated is raised.

#include "engine/base/event.h"
#include "engine/base/handle.h"

#include <span>
#include <vector>

namespace quorvane {

class BaseUnit;
class IBossHealthView;
struct SoundData;
struct SoundsConfig;

class BossFightController {
  public:
    // Either may be missing: no music switch, no bar.
    BossFightController(const SoundsConfig* soundsConfig, IBossHealthView* healthView);
    ~BossFightController();
    BossFightController(const BossFightController&) = delete;
    BossFightController& operator=(const BossFightController&) = delete;

    Event<> OnBossDefeated;

    void SetBosses(std::span<BaseUnit* const> bossUnits);

    bool IsBossFightActive() const { return !_bossUnits.empty(); }
    std::size_t BossCount() const { return _bossUnits.size(); }
    float MaxHealthPoints() const { return _maxHealthPoints; }
    float CurrentHealthPoints() const;

  private:
    struct TrackedBoss {
        Handle<BaseUnit> unit;
        Connection healthChanged;
        Connection died;
    };

    void Refresh() const;
    void OnBossDied();

    const SoundsConfig* _soundsConfig;
    IBossHealthView* _uiGameplaySceneNavigation;
    std::vector<TrackedBoss> _bossUnits;
    const SoundData* _previousSoundData = nullptr;
    float _maxHealthPoints = 0;
};

}  // namespace quorvane
