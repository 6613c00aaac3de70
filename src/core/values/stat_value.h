#pragma once
// One live stat of a battle object, shared by reference between its owner and everything that reads it.
// A change that is no change raises nothing, so listeners can redraw on every notice.

#include "engine/base/event.h"

#include <string>

namespace quorvane {

class StatValue {
  public:
    StatValue(float value, std::string title) : _value(value), _oldValue(value), _title(std::move(title)) {}
    StatValue(const StatValue&) = delete;
    StatValue& operator=(const StatValue&) = delete;

    float Value() const { return _value; }
    // The value before the last change.
    float OldValue() const { return _oldValue; }
    const std::string& Title() const { return _title; }

    void SetValue(float value);

    Event<StatValue&> OnValueChanged;

  private:
    float _value;
    float _oldValue;
    std::string _title;
};

}  // namespace quorvane
