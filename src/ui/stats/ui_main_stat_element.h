#pragma once
// The castle's stats as the menu shows them: one stat that counts to its new value after every
// recalculation of the stat sheet, and the total power of the player's stats. Both follow the sheet only
// while shown, and show whole numbers.

#include "defs/stats/stat_types.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "engine/tween/tween_handle.h"

namespace quorvane {

class Image;
class PlayerStatInfoCollection;
class PlayerStaticStatsRepository;
class StaticStatSystem;
class Text;

class UIMainStatElement : public Component {
  public:
    static constexpr float kCountSeconds = 0.25f;

    struct Parts {
        PlayerStatType type;
        Image& icon;
        Text& title;
        Text& value;
    };

    UIMainStatElement(Parts parts, StaticStatSystem& stats, const PlayerStatInfoCollection& infos)
        : _parts(parts), _stats(stats), _infos(infos) {}

    float CurrentValue() const { return _currentValue; }

    void OnEnabled() override;
    void OnDisabled() override;

  private:
    void OnRefreshed();
    void Show(float value);

    Parts _parts;
    StaticStatSystem& _stats;
    const PlayerStatInfoCollection& _infos;
    float _currentValue = 0;
    TweenHandle _count;
    Connection _refreshed;
};

class UIPlayerTotalPower : public Component {
  public:
    UIPlayerTotalPower(Text& value, PlayerStaticStatsRepository& playerStats)
        : _value(value), _playerStats(playerStats) {}

    void OnEnabled() override;
    void OnDisabled() override { _changed.Disconnect(); }

  private:
    void Show(float power);

    Text& _value;
    PlayerStaticStatsRepository& _playerStats;
    Connection _changed;
};

}  // namespace quorvane
