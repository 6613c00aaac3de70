#pragma once
// One reported change of a stat, built by the battle and shown by views ("+5 ATK"). The key is any of the
// stat enumerations of the definitions, so the record is made over the key's type.

#include <string>
#include <utility>

namespace quorvane {

enum class StatChangeType : int { ADD = 0, ADD_PERCENT = 1, MULTIPLY = 2 };

template <class StatKey>
class StatChangeEventArgs {
  public:
    StatChangeEventArgs(StatKey statType, std::string title, float delta, StatChangeType changeType)
        : _statType(statType), _title(std::move(title)), _delta(delta), _changeType(changeType) {}

    const StatKey& StatType() const { return _statType; }
    const std::string& Title() const { return _title; }
    float Delta() const { return _delta; }
    StatChangeType ChangeType() const { return _changeType; }

  private:
    StatKey _statType;
    std::string _title;
    float _delta;
    StatChangeType _changeType;
};

}  // namespace quorvane
